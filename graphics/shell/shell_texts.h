#pragma once
// The texts of the shell screens with their places, in drawing order. They
// live here rather than in each screen's file so that the tests can hold
// every text against the box it must stay inside.

#include <array>

#include "graphics/kit/screen_kit.h"
#include "rules/rule_set.h"
#include "rules/version.h"

namespace vellamor {

constexpr TextStyle bitmap_text{font::default8x8, 1};
constexpr TextStyle hint_text{font::triplex, 1};
constexpr TextStyle body_text{font::small, 5};
constexpr TextStyle credit_text{font::small, 6};
constexpr TextStyle caption_text{font::small, 7};
constexpr TextStyle heading_text{font::sans_serif, 2};

// The title: every text in drawing order with its colour; the white and blue
// strokes of a word a pixel apart make its relief. The lower half's lines
// each own a band of the screen, so that they stay clear of each other.
struct TitleText {
    PlacedText placed;
    int colour;
};
constexpr TextStyle title_gothic{font::gothic, 7};
constexpr TextStyle title_ampersand{font::gothic, 15};
constexpr TextStyle title_large{font::sans_serif, 5};
constexpr Box title_name_band{-1, 140, GraphicsLayer::width, 220};
constexpr Box title_version_band{-1, 200, GraphicsLayer::width, 238};
constexpr Box title_edition_band{-1, 232, GraphicsLayer::width, 270};
constexpr std::array<TitleText, 15> title_texts{{
    {{{216, 15}, "Dungeons", title_gothic, whole_screen}, 15},
    {{{239, 62}, "Dragons", title_gothic, whole_screen}, 15},
    {{{215, 15}, "Dungeons", title_gothic, whole_screen}, 1},
    {{{238, 62}, "Dragons", title_gothic, whole_screen}, 1},
    {{{159, 14}, "&", title_ampersand, whole_screen}, 1},
    {{{161, 15}, "&", title_ampersand, whole_screen}, 15},
    {{{160, 14}, "&", title_ampersand, whole_screen}, 15},
    {{{162, 15}, "&", title_ampersand, whole_screen}, 1},
    {{{125, 150}, "Character Generator", title_large, title_name_band}, 14},
    {{{124, 18}, "Advanced", heading_text, whole_screen}, 1},
    {{{126, 20}, "Advanced", heading_text, whole_screen}, 1},
    {{{125, 19}, "Advanced", heading_text, whole_screen}, 15},
    {{{270, 220}, "Version " VELLAMOR_GRAPHICS_VERSION, heading_text, title_version_band}, 4},
    {{{250, 240}, "(EGA Graphics)", heading_text, title_edition_band}, 4},
    {{{361, 126}, "2nd Edition", heading_text, whole_screen}, 14},
}};
constexpr TitleText title_edition_face{{{360, 125}, "2nd Edition", heading_text, whole_screen}, 4};

// The main menu's boxes and texts. The labels carry two dark grey layers
// one and two pixels to their right.
constexpr Box main_menu_box{195, 70, 445, 250};
constexpr Box menu_credit_box{70, 280, 570, 320};
constexpr Box help_hint_box{9, 9, 186, 43};
constexpr Box exit_hint_box{470, 19, 596, 53};
constexpr PlacedText help_hint{{18, 12}, "Press F1 for Help", hint_text, help_hint_box};
constexpr PlacedText exit_hint{{482, 23}, "ESC to Exit", hint_text, exit_hint_box};
constexpr std::array<PlacedText, 3> menu_labels{{
    {{215, 80}, "General Information", heading_text, main_menu_box},
    {{215, 115}, "Create a Character", heading_text, main_menu_box},
    {{215, 150}, "Glossary", heading_text, main_menu_box},
}};

// The page frame of the information and help screens.
constexpr Box body_box{40, 50, 540, 305};
constexpr Box page_caption_box{2, 2, 152, 40};
constexpr Box page_credit_box{370, 15, 607, 92};
// The credit box, drawn after the body box, covers its top right corner
// down to its shadow's last row; the body lines beside it end before it.
constexpr Box body_beside_credit{40, 50, 370, 305};
constexpr PlacedText information_caption{{16, 9}, "Information", caption_text, page_caption_box};
constexpr PlacedText help_caption{{16, 9}, "Help Screen", caption_text, page_caption_box};
constexpr Point frame_credit_layer{2, 1};

// The exit screen's two boxes.
constexpr Box exit_upper_box{80, 40, 337, 117};
constexpr Box exit_lower_box{90, 160, 360, 256};

// The title screen's author credit, 8 x 8 font size 1.
constexpr std::array<PlacedText, 2> title_credit{{
    {{310, 270}, "Written by", bitmap_text, whole_screen},
    {{277, 284}, VELLAMOR_AUTHOR, bitmap_text, whole_screen},
}};

// The main menu's one-line credit, under three dark grey layers; one for
// each rule set, the book set saying that it is on.
constexpr std::array<PlacedText, rule_set_count> menu_credits{{
    {{78, 290},
     "Vellamor Version " VELLAMOR_GRAPHICS_VERSION " by " VELLAMOR_AUTHOR,
     credit_text,
     menu_credit_box},
    {{78, 290},
     "Vellamor Version " VELLAMOR_GRAPHICS_VERSION " by " VELLAMOR_AUTHOR " - rules: book",
     credit_text,
     menu_credit_box},
}};
constexpr std::array<Point, 3> menu_credit_layers{{{4, 3}, {3, 2}, {1, 0}}};

// The page frame's credit, white over a dark grey layer two pixels right and one down.
constexpr std::array<PlacedText, 3> frame_credit{{
    {{383, 20}, "Vellamor Version " VELLAMOR_GRAPHICS_VERSION, credit_text, page_credit_box},
    {{383, 43}, "Copyright (C) 2026", credit_text, page_credit_box},
    {{383, 66}, "by " VELLAMOR_AUTHOR, credit_text, page_credit_box},
}};

// The information body: two paragraphs of seven and nine lines, 15 pixels
// apart; a paragraph's first line is indented by three blanks and starts at
// x 58. The first three lines stand beside the credit box and end before it.
constexpr std::array<PlacedText, 16> information_body{{
    {{58, 58}, "   Vellamor creates characters for the Advanced", body_text, body_beside_credit},
    {{55, 73}, "Dungeons & Dragons game, following the rules of", body_text, body_beside_credit},
    {{55, 88}, "the 2nd Edition Player's Handbook.  It offers", body_text, body_beside_credit},
    {{55, 103},
     "many more options for your character than the first edition,",
     body_text,
     body_box},
    {{55, 118},
     "and it is simple to use: the arrow keys (8, 2, 4, 6) and the",
     body_text,
     body_box},
    {{55, 133},
     "Enter key select the options on every menu, and ESC takes you",
     body_text,
     body_box},
    {{55, 148}, "back to the screen before.", body_text, body_box},
    {{58, 163}, "   This version was written afresh as an improved generator", body_text, body_box},
    {{55, 178}, "that follows the 2nd Edition rules throughout, from the", body_text, body_box},
    {{55, 193}, "rolling of the ability scores to the saving throws,", body_text, body_box},
    {{55, 208},
     "proficiencies, money and hit points.  It also has a glossary",
     body_text,
     body_box},
    {{55, 223}, "of the terms used in the game, and more options are planned", body_text, body_box},
    {{55, 238}, "for the versions to come.  Vellamor is written in C++ and", body_text, body_box},
    {{55, 253}, built_with.information[0], body_text, body_box},
    {{55, 268}, built_with.information[1], body_text, body_box},
    {{55, 283}, built_with.information[2], body_text, body_box},
}};

// The help body.
constexpr std::array<PlacedText, 11> help_body{{
    {{58, 58}, "   On the  Main Menu,  use  the  arrow", body_text, body_beside_credit},
    {{55, 73}, "keys to highlight your choice and select", body_text, body_beside_credit},
    {{55, 88}, "it by pressing the Enter key.", body_text, body_beside_credit},
    {{55, 108},
     "General Information - This  just  tells  you some information",
     body_text,
     body_box},
    {{58, 123}, "   about Vellamor.", body_text, body_box},
    {{55, 138},
     "Create Character - This   will   let   you  create  your own",
     body_text,
     body_box},
    {{58, 153}, "   character.  Hit ESC to go back to the previous option.", body_text, body_box},
    {{55, 168},
     "Glossary - This contains some of the terms used in  Advanced",
     body_text,
     body_box},
    {{58, 183}, "   Dungeons and Dragons.", body_text, body_box},
    {{55, 198},
     "Exit - This option will exit you back to  DOS.  You can press",
     body_text,
     body_box},
    {{58, 213}, "   ESC to exit, or you can press the corresponding number.", body_text, body_box},
}};

// The exit screen: three credit lines in the upper box and the
// acknowledgement of the tools in the lower box.
constexpr std::array<PlacedText, 6> exit_texts{{
    {{90, 50}, "Vellamor - Version " VELLAMOR_GRAPHICS_VERSION, credit_text, exit_upper_box},
    {{90, 68}, "Copyright (C) 2026", credit_text, exit_upper_box},
    {{125, 86}, "by " VELLAMOR_AUTHOR, credit_text, exit_upper_box},
    {{106, 170}, built_with.exit_box[0], credit_text, exit_lower_box},
    {{102, 195}, built_with.exit_box[1], credit_text, exit_lower_box},
    {{106, 220}, built_with.exit_box[2], credit_text, exit_lower_box},
}};

}  // namespace vellamor
