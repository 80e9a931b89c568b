// The text edition's information and help pages: one frame of caption,
// body and credit boxes on cyan, a body text and a prompt.
#include <array>
#include <string_view>

#include "platform/colours.h"
#include "rules/version.h"
#include "text/cell_kit.h"
#include "text/text_screens.h"

namespace vellamor::text {
namespace {

// Lines of the body window, from its first row; a paragraph opens with
// three blanks. The first three rows run beside the credit box and its
// shadow, which cover the body window from its column 45 (46 on the third
// row) on, so they stop short of them.
constexpr std::array<std::string_view, 17> information_lines{{
    "   Vellamor creates characters for the",
    "Advanced Dungeons & Dragons game, following",
    "the 2nd Edition Player's Handbook. It offers",
    "many more options for your character than the first edition",
    "did, and it is simple to use: the arrow keys (or 8, 2, 4 and",
    "6) highlight the options of each menu, and the Enter key",
    "selects the highlighted option.",
    "",
    "   This version of Vellamor was written afresh as an",
    "improved generator. It follows the 2nd Edition rules",
    "for abilities, races, classes, alignments and saving",
    "throws, and it has a glossary that explains many of the",
    "terms used in the game. More options are planned for later",
    "versions. This text edition is written in C++, compiled",
    "with the GNU C++ compiler, and draws its screens in the",
    "terminal with the ncurses library. Characters can be saved",
    "to files or printed from the character sheet.",
}};

// The double and triple blanks inside the lines belong to the texts.
constexpr std::array<std::string_view, 12> help_lines{{
    "   On the  Main Menu,  use  the arrow keys",
    "to  highlight your choice and select it by",
    "pressing the Enter key.",
    "",
    "General Information - This  just  tells you some information",
    "   about Vellamor.",
    "Create Character - This   will   let   you  create  your own",
    "   character.  Hit ESC to go back to the previous option.",
    "Glossary - This contains some of the terms used in  Advanced",
    "   Dungeons and Dragons.",
    "Exit - This option will exit you back to DOS.  You can press",
    "   ESC to exit, or you can press the corresponding number.",
}};

template <std::size_t N>
void show_page(Platform& p, std::string_view caption, const std::array<std::string_view, N>& body,
               int pause_ms) {
    Console& c = p.console;
    draw_cell_box(c, 1, 1, 80, 25, colours::cyan);

    draw_cell_box(c, 1, 1, 15, 3, colours::red);
    draw_cell_box(c, 3, 4, 66, 22, colours::blue);
    draw_cell_box(c, 49, 2, 75, 6, colours::magenta);

    draw_box_shadow(c, 49, 2, 75, 6);
    draw_box_shadow(c, 1, 1, 15, 3);
    // Rows 5 and 6 of the body's shadow column lie under the credit box.
    draw_cell_shadow(c, 67, 7, 23, 23, 4, 67);

    write_at(c, 3, 2, caption, colours::white, colours::red);
    write_at(c, 51, 3, "Vellamor Version " VELLAMOR_TEXT_VERSION, colours::white, colours::magenta);
    write_at(c, 51, 4, "Copyright (c) 2026", colours::white, colours::magenta);
    write_at(c, 51, 5, "by " VELLAMOR_AUTHOR, colours::white, colours::magenta);

    c.window(5, 5, 66, 22);
    // Each line is placed on its own row: a line that fills the window's
    // width would otherwise push the next one a row further down.
    for (std::size_t i = 0; i < body.size(); ++i) {
        write_at(c, 1, static_cast<int>(i) + 1, body[i], colours::light_cyan, colours::blue);
    }

    c.window(1, 1, 80, 25);
    write_at(c, 32, 25, "Press a key. . .", colours::light_blue, colours::cyan);

    p.keyboard.read_key();
    p.clock.delay_ms(pause_ms);
}

}  // namespace

void show_information(Platform& p, int pause_ms) {
    show_page(p, "Information", information_lines, pause_ms);
}

void show_help(Platform& p, int pause_ms) {
    show_page(p, "Help Screen", help_lines, pause_ms);
}

}  // namespace vellamor::text
