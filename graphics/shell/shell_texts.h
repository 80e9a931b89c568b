#pragma once
// The texts of the shell screens with their places, in drawing order. They
// live here rather than in each screen's file so that the tests can hold
// every text against the box it must stay inside.

#include <array>

#include "rules/rule_set.h"
#include "rules/version.h"
#include "graphics/kit/screen_kit.h"

namespace vellamor {

// The title screen's author credit, 8 x 8 font size 1.
constexpr std::array<PlacedText, 2> title_credit{{
    {{310, 270}, "Written by"},
    {{277, 284}, "the Vellamor project"},
}};

// The main menu's one-line credit, small font size 6, inside the red box (70, 280)-(570, 320).
constexpr const char* menu_credit = "Vellamor Version " VELLAMOR_GRAPHICS_VERSION " by the Vellamor project";
// The same line for each rule set: the book set says that it is on.
constexpr std::array<const char*, rule_set_count> menu_credits{
    menu_credit,
    "Vellamor Version " VELLAMOR_GRAPHICS_VERSION " by the Vellamor project - rules: book",
};

// The page frame's credit box (370, 15)-(607, 92), small font size 6, white layer.
constexpr std::array<PlacedText, 3> frame_credit{{
    {{383, 20}, "Vellamor Version " VELLAMOR_GRAPHICS_VERSION},
    {{383, 43}, "Copyright (C) 2026"},
    {{383, 66}, "by the Vellamor project"},
}};

// The information body: two paragraphs of seven and nine lines, 15 pixels
// apart; a paragraph's first line is indented by three blanks and starts at
// x 58. The first three lines stand beside the credit box and end before it.
constexpr std::array<PlacedText, 16> information_body{{
    {{58, 58}, "   Vellamor creates characters for the Advanced"},
    {{55, 73}, "Dungeons & Dragons game, following the rules of"},
    {{55, 88}, "the 2nd Edition Player's Handbook.  It offers"},
    {{55, 103}, "many more options for your character than the first edition,"},
    {{55, 118}, "and it is simple to use: the arrow keys (8, 2, 4, 6) and the"},
    {{55, 133}, "Enter key select the options on every menu, and ESC takes you"},
    {{55, 148}, "back to the screen before."},
    {{58, 163}, "   This version was written afresh as an improved generator"},
    {{55, 178}, "that follows the 2nd Edition rules throughout, from the"},
    {{55, 193}, "rolling of the ability scores to the saving throws,"},
    {{55, 208}, "proficiencies, money and hit points.  It also has a glossary"},
    {{55, 223}, "of the terms used in the game, and more options are planned"},
    {{55, 238}, "for the versions to come.  Vellamor is written in C++ and"},
    {{55, 253}, built_with.information[0]},
    {{55, 268}, built_with.information[1]},
    {{55, 283}, built_with.information[2]},
}};

// The help body.
constexpr std::array<PlacedText, 11> help_body{{
    {{58, 58}, "   On the  Main Menu,  use  the  arrow"},
    {{55, 73}, "keys to highlight your choice and select"},
    {{55, 88}, "it by pressing the Enter key."},
    {{55, 108}, "General Information - This  just  tells  you some information"},
    {{58, 123}, "   about Vellamor."},
    {{55, 138}, "Create Character - This   will   let   you  create  your own"},
    {{58, 153}, "   character.  Hit ESC to go back to the previous option."},
    {{55, 168}, "Glossary - This contains some of the terms used in  Advanced"},
    {{58, 183}, "   Dungeons and Dragons."},
    {{55, 198}, "Exit - This option will exit you back to  DOS.  You can press"},
    {{58, 213}, "   ESC to exit, or you can press the corresponding number."},
}};

// The exit screen: three credit lines in the upper box (80, 40)-(337, 117)
// and the acknowledgement of the tools in the lower box (90, 160)-(360, 256),
// small font size 6.
constexpr std::array<PlacedText, 6> exit_texts{{
    {{90, 50}, "Vellamor - Version " VELLAMOR_GRAPHICS_VERSION},
    {{90, 68}, "Copyright (C) 2026"},
    {{125, 86}, "by the Vellamor project"},
    {{106, 170}, built_with.exit_box[0]},
    {{102, 195}, built_with.exit_box[1]},
    {{106, 220}, built_with.exit_box[2]},
}};

}  // namespace vellamor
