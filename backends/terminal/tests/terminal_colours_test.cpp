// The PC's colours and characters as the terminal shows them, and the last
// screen left on the terminal after the run.
#include "backends/terminal/terminal_colours.h"

#include <gtest/gtest.h>

#include <string>

namespace vellamor {
namespace {

// Checks how PC colour numbers and character codes map to terminal ones, then how a whole Console
// turns into text with escape sequences. The first two tests call the mapping functions directly,
// while the last two write to a Console and compare the resulting bytes at a given colour depth.
// No state is shared between the tests.
TEST(TerminalColours, MapsThePcColoursAtEachDepth) {
    // One PC colour with its expected number at each depth. Light blue is 9 = 8 + 1: blue's 1
    // becomes 4, giving 12 with sixteen colours, but only 4 plus bold with eight.
    struct ColourCase {
        int pc;
        int sixteen, eight, xterm256;
        bool bold_at_eight;
    };
    // The terminal counts red and blue the other way round.
    for (const ColourCase& c : {ColourCase{0, 0, 0, 16, false},    // black
                                ColourCase{1, 4, 4, 19, false},    // blue
                                ColourCase{3, 6, 6, 37, false},    // cyan
                                ColourCase{4, 1, 1, 124, false},   // red
                                ColourCase{6, 3, 3, 130, false},   // brown
                                ColourCase{7, 7, 7, 248, false},   // light grey
                                ColourCase{8, 8, 0, 240, true},    // dark grey
                                ColourCase{9, 12, 4, 63, true},    // light blue
                                ColourCase{12, 9, 1, 203, true},   // light red
                                ColourCase{14, 11, 3, 227, true},  // yellow
                                ColourCase{15, 15, 7, 231, true}}) {
        SCOPED_TRACE(c.pc);
        EXPECT_EQ(terminal_colour(c.pc, ColourDepth::sixteen), c.sixteen);
        EXPECT_EQ(terminal_colour(c.pc, ColourDepth::eight), c.eight);
        EXPECT_EQ(terminal_colour(c.pc, ColourDepth::xterm256), c.xterm256);
        EXPECT_EQ(bright_by_bold(c.pc, ColourDepth::eight), c.bold_at_eight);
        // With sixteen colours the bright ones have numbers of their own, 8 to 15, so bold must
        // not be added.
        EXPECT_FALSE(bright_by_bold(c.pc, ColourDepth::sixteen));
    }
}

TEST(TerminalColours, GlyphsInUnicodeAndAsAsciiStandIns) {
    EXPECT_EQ(terminal_glyph(219, true), U'\u2588');
    EXPECT_EQ(terminal_glyph(196, true), U'\u2500');
    EXPECT_EQ(terminal_glyph('A', true), U'A');
    EXPECT_EQ(terminal_glyph(0, true), U' ');
    EXPECT_EQ(terminal_glyph(219, false), U'#');
    EXPECT_EQ(terminal_glyph(196, false), U'-');
    EXPECT_EQ(terminal_glyph(179, false), U'|');
    EXPECT_EQ(terminal_glyph(218, false), U'+');
    EXPECT_EQ(terminal_glyph(130, false), U'?');
    EXPECT_EQ(terminal_glyph('A', false), U'A');
}

TEST(TerminalColours, LastScreenAsColouredText) {
    Console c;
    c.text_background(1);
    c.text_colour(11);
    c.write("Hi");
    c.text_colour(0);
    c.write_char(219);

    const std::string text = console_as_terminal_text(c, ColourDepth::sixteen, true);
    // Each run of equal colours opens with 0, which resets the one before. Light cyan 11 becomes
    // 14, written as 90 + 6 = 96, and blue ground as 40 + 4 = 44. Three cells are written, leaving
    // 80 - 3 = 77 blanks.
    const std::string first_row =
        "\x1b[0;96;44mHi\x1b[0;30;44m\u2588\x1b[0;37;40m" + std::string(77, ' ') + "\x1b[0m\r\n";
    const std::string home_and_clear = "\x1b[0m\x1b[H\x1b[2J";
    const std::size_t start = home_and_clear.size();
    ASSERT_EQ(text.substr(0, start), home_and_clear);
    EXPECT_EQ(text.substr(start, first_row.size()), first_row);

    // No line end after the last row: it would scroll a terminal of 25 rows.
    const std::string blank_row = "\x1b[0;37;40m" + std::string(80, ' ') + "\x1b[0m";
    // The first row already counts its own line end, so 24 blank rows add only 23, two bytes each.
    EXPECT_EQ(text.size(), start + first_row.size() + 24 * blank_row.size() + 23 * 2);
    EXPECT_EQ(text.substr(text.size() - blank_row.size() - 2), "\r\n" + blank_row);

    const std::string at_eight = console_as_terminal_text(c, ColourDepth::eight, false);
    // Bold stands in for brightness here, and the 0 opening the next run keeps it off the black
    // block.
    const std::string bold_cyan = "\x1b[0;1;36;44mHi\x1b[0;30;44m#";
    EXPECT_EQ(at_eight.substr(start, bold_cyan.size()), bold_cyan);
    const std::string at_256 = console_as_terminal_text(c, ColourDepth::xterm256, true);
    const std::string palette_cyan = "\x1b[0;38;5;87;48;5;19mHi";
    EXPECT_EQ(at_256.substr(start, palette_cyan.size()), palette_cyan);
}

TEST(TerminalColours, LastScreenWithoutColoursShowsOnlyTheHighlightReversed) {
    Console c;
    c.text_background(4);
    c.text_colour(15);
    c.write("ab");
    c.highlight(true);
    c.write("Elf");
    c.highlight(false);
    c.write("c");
    const std::string text = console_as_terminal_text(c, ColourDepth::none, true);
    // Six cells are written, so 80 - 6 = 74 blanks follow.
    const std::string first_row = "ab\x1b[7mElf\x1b[0mc" + std::string(74, ' ') + "\r\n";
    const std::string home_and_clear = "\x1b[0m\x1b[H\x1b[2J";
    EXPECT_EQ(text.substr(home_and_clear.size(), first_row.size()), first_row);
    // The search starts at the second row, so even a closing reset at the end would fail it.
    EXPECT_EQ(text.find("\x1b[", home_and_clear.size() + first_row.size()), std::string::npos);
}

}  // namespace
}  // namespace vellamor
