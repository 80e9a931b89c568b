// The title, information, help and exit screens of the text edition: their
// boxes, shadows, texts and colours at the cells, and how they wait.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/headless/headless_platform.h"
#include "tests/support/text_shell_dump.h"
#include "text/text_screens.h"

namespace vellamor {
namespace {

using screen_dump::cells_coloured;
using screen_dump::cells_text;
using screen_dump::screen_colours;
using screen_dump::screen_text;

// A dump written as a raw string that opens with a line end.
std::string golden(const char* dump) {
    return std::string(dump + 1);
}

struct TextAt {
    int column, row;
    std::string_view text;
    int fg, bg;
};

void expect_texts(const Console& c, std::initializer_list<TextAt> texts) {
    for (const TextAt& t : texts) {
        const int length = static_cast<int>(t.text.size());
        EXPECT_EQ(cells_text(c, t.column, t.row, length), t.text);
        EXPECT_TRUE(cells_coloured(c, t.column, t.row, length, t.fg, t.bg))
            << "colours of \"" << t.text << "\" at (" << t.column << ", " << t.row << ")";
    }
}

TEST(TextTitle, DrawsThreeShadowedBoxesOnCyan) {
    HeadlessPlatform h(false);
    h.input.key('x');
    h.run([](Platform& p) { text::show_title(p, 2000); });

    EXPECT_EQ(screen_text(h.console), golden(R"(




                                   Advanced         █
                             Dungeons and Dragons   █
                                 2nd Edition!       █
                                                    █
                            █████████████████████████


                              Character Generator  █
                                                   █
                             ███████████████████████


                                  Version 4.0        █
                                                     █
                            by the Vellamor project  █
                                                     █
                           ███████████████████████████




)"));
    EXPECT_EQ(screen_colours(h.console), golden(R"(
33333333333333333333333333333333333333333333333333333333333333333333333333333333
33333333333333333333333333333333333333333333333333333333333333333333333333333333
33333333333333333333333333333333333333333333333333333333333333333333333333333333
33333333333333333333333333344444444444444444444444443333333333333333333333333333
33333333333333333333333333344444444444444444444444440333333333333333333333333333
33333333333333333333333333344444444444444444444444440333333333333333333333333333
33333333333333333333333333344444444444444444444444440333333333333333333333333333
33333333333333333333333333344444444444444444444444440333333333333333333333333333
33333333333333333333333333330000000000000000000000000333333333333333333333333333
33333333333333333333333333333333333333333333333333333333333333333333333333333333
33333333333333333333333333335555555555555555555555533333333333333333333333333333
33333333333333333333333333335555555555555555555555503333333333333333333333333333
33333333333333333333333333335555555555555555555555503333333333333333333333333333
33333333333333333333333333333000000000000000000000003333333333333333333333333333
33333333333333333333333333333333333333333333333333333333333333333333333333333333
33333333333333333333333333111111111111111111111111111333333333333333333333333333
33333333333333333333333333111111111111111111111111111033333333333333333333333333
33333333333333333333333333111111111111111111111111111033333333333333333333333333
33333333333333333333333333111111111111111111111111111033333333333333333333333333
33333333333333333333333333111111111111111111111111111033333333333333333333333333
33333333333333333333333333300000000000000000000000000033333333333333333333333333
33333333333333333333333333333333333333333333333333333333333333333333333333333333
33333333333333333333333333333333333333333333333333333333333333333333333333333333
33333333333333333333333333333333333333333333333333333333333333333333333333333333
33333333333333333333333333333333333333333333333333333333333333333333333333333333
)"));
    expect_texts(h.console, {{36, 5, "Advanced", 15, 4},
                             {30, 6, "Dungeons and Dragons", 1, 4},
                             {34, 7, "2nd Edition!", 12, 4},
                             {31, 12, "Character Generator", 14, 5},
                             {35, 17, "Version 4.0", 12, 1},
                             {29, 19, "by the Vellamor project", 4, 1}});
}

TEST(TextTitle, ReactsToTheFirstKeyAtOnceThenPauses) {
    HeadlessPlatform h(false);
    h.input.at(700).key(key::enter).at(900).key('x');
    h.run([](Platform& p) { text::show_title(p, 2000); });

    EXPECT_EQ(h.input.now_ms(), 2700);
    EXPECT_EQ(h.input.reads(), 1);
    EXPECT_EQ(h.input.keys_left(), 1u);  // typed during the pause, left for the menu
}

// The colours of the frame that the information and help pages share.
constexpr const char* page_frame_colours = R"(
44444444444444433333333333333333333333333333333333333333333333333333333333333333
44444444444444403333333333333333333333333333333355555555555555555555555555533333
44444444444444403333333333333333333333333333333355555555555555555555555555503333
30000000000000001111111111111111111111111111111155555555555555555555555555503333
33111111111111111111111111111111111111111111111155555555555555555555555555503333
33111111111111111111111111111111111111111111111155555555555555555555555555503333
33111111111111111111111111111111111111111111111110000000000000000000000000003333
33111111111111111111111111111111111111111111111111111111111111111103333333333333
33111111111111111111111111111111111111111111111111111111111111111103333333333333
33111111111111111111111111111111111111111111111111111111111111111103333333333333
33111111111111111111111111111111111111111111111111111111111111111103333333333333
33111111111111111111111111111111111111111111111111111111111111111103333333333333
33111111111111111111111111111111111111111111111111111111111111111103333333333333
33111111111111111111111111111111111111111111111111111111111111111103333333333333
33111111111111111111111111111111111111111111111111111111111111111103333333333333
33111111111111111111111111111111111111111111111111111111111111111103333333333333
33111111111111111111111111111111111111111111111111111111111111111103333333333333
33111111111111111111111111111111111111111111111111111111111111111103333333333333
33111111111111111111111111111111111111111111111111111111111111111103333333333333
33111111111111111111111111111111111111111111111111111111111111111103333333333333
33111111111111111111111111111111111111111111111111111111111111111103333333333333
33111111111111111111111111111111111111111111111111111111111111111103333333333333
33300000000000000000000000000000000000000000000000000000000000000003333333333333
33333333333333333333333333333333333333333333333333333333333333333333333333333333
33333333333333333333333333333333333333333333333333333333333333333333333333333333
)";

TEST(TextPages, InformationPage) {
    HeadlessPlatform h(false);
    h.input.key('x');
    h.run([](Platform& p) { text::show_information(p, 2000); });

    EXPECT_EQ(screen_text(h.console), golden(R"(

  Information  █
               █                                  Vellamor Version 4.0     █
 ███████████████                                  Copyright (c) 2026       █
       Vellamor creates characters for the        by the Vellamor project  █
    Advanced Dungeons & Dragons game, following                            █
    the 2nd Edition Player's Handbook. It offers ███████████████████████████
    many more options for your character than the first edition   █
    did, and it is simple to use: the arrow keys (or 8, 2, 4 and  █
    6) highlight the options of each menu, and the Enter key      █
    selects the highlighted option.                               █
                                                                  █
       This version of Vellamor was written afresh as an          █
    improved generator. It follows the 2nd Edition rules          █
    for abilities, races, classes, alignments and saving          █
    throws, and it has a glossary that explains many of the       █
    terms used in the game. More options are planned for later    █
    versions. This text edition is written in C++, compiled       █
    with the GNU C++ compiler, and draws its screens in the       █
    terminal with the ncurses library. Characters can be saved    █
    to files or printed from the character sheet.                 █
                                                                  █
   ████████████████████████████████████████████████████████████████

                               Press a key. . .
)"));
    EXPECT_EQ(screen_colours(h.console), golden(page_frame_colours));
    expect_texts(h.console, {{3, 2, "Information", 15, 4},
                             {51, 3, "Vellamor Version 4.0", 15, 5},
                             {51, 4, "Copyright (c) 2026", 15, 5},
                             {51, 5, "by the Vellamor project", 15, 5},
                             {5, 5, "   Vellamor creates", 11, 1},
                             {5, 13, "   This version", 11, 1},
                             {32, 25, "Press a key. . .", 9, 3}});
}

TEST(TextPages, HelpPageHasTheGivenTextsInTheSameFrame) {
    HeadlessPlatform h(false);
    h.input.key('x');
    h.run([](Platform& p) { text::show_help(p, 2000); });

    EXPECT_EQ(screen_text(h.console), golden(R"(

  Help Screen  █
               █                                  Vellamor Version 4.0     █
 ███████████████                                  Copyright (c) 2026       █
       On the  Main Menu,  use  the arrow keys    by the Vellamor project  █
    to  highlight your choice and select it by                             █
    pressing the Enter key.                      ███████████████████████████
                                                                  █
    General Information - This  just  tells you some information  █
       about Vellamor.                                            █
    Create Character - This   will   let   you  create  your own  █
       character.  Hit ESC to go back to the previous option.     █
    Glossary - This contains some of the terms used in  Advanced  █
       Dungeons and Dragons.                                      █
    Exit - This option will exit you back to DOS.  You can press  █
       ESC to exit, or you can press the corresponding number.    █
                                                                  █
                                                                  █
                                                                  █
                                                                  █
                                                                  █
                                                                  █
   ████████████████████████████████████████████████████████████████

                               Press a key. . .
)"));
    EXPECT_EQ(screen_colours(h.console), golden(page_frame_colours));
    expect_texts(h.console,
                 {{3, 2, "Help Screen", 15, 4},
                  {5, 9, "General Information - This  just  tells you some information", 11, 1},
                  {5, 16, "   ESC to exit, or you can press the corresponding number.", 11, 1},
                  {32, 25, "Press a key. . .", 9, 3}});
}

TEST(TextPages, ReactToTheFirstKeyAtOnceThenPause) {
    for (const auto show : {text::show_information, text::show_help}) {
        HeadlessPlatform h(false);
        // An extended key ends the wait with its first code; the second is left.
        h.input.at(300).extended(scan::f1);
        h.run([show](Platform& p) { show(p, 2000); });

        EXPECT_EQ(h.input.now_ms(), 2300);
        EXPECT_EQ(h.input.reads(), 1);
        EXPECT_EQ(h.input.keys_left(), 1u);
    }
}

TEST(TextExit, StandsFourSecondsAndEndsWithStatusZeroWithoutReadingAKey) {
    HeadlessPlatform h(false);
    h.input.at(1000).key(key::enter);
    const auto end = h.run([](Platform& p) { text::show_exit(p, 4000); });

    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->status, 0);
    EXPECT_EQ(h.input.now_ms(), 4000);
    EXPECT_EQ(h.input.reads(), 0);
    EXPECT_EQ(h.input.keys_left(), 1u);

    EXPECT_EQ(screen_text(h.console), golden(R"(





           Vellamor - Version 4.0     █
           Copyright (c) 2026         █
           by the Vellamor project    █
                                      █
          █████████████████████████████


                Written in C++ and built     █
                                             █
                with the GNU C++ compiler;   █
                                             █
                screens drawn with ncurses.  █
                                             █
               ███████████████████████████████






)"));
    EXPECT_EQ(screen_colours(h.console), golden(R"(
77777777777777777777777777777777777777777777777777777777777777777777777777777777
77777777777777777777777777777777777777777777777777777777777777777777777777777777
77777777777777777777777777777777777777777777777777777777777777777777777777777777
77777777777777777777777777777777777777777777777777777777777777777777777777777777
77777777711111111111111111111111111111777777777777777777777777777777777777777777
77777777711111111111111111111111111111077777777777777777777777777777777777777777
77777777711111111111111111111111111111077777777777777777777777777777777777777777
77777777711111111111111111111111111111077777777777777777777777777777777777777777
77777777711111111111111111111111111111077777777777777777777777777777777777777777
77777777770000000000000000000000000000077777777777777777777777777777777777777777
77777777777777777777777777777777777777777777777777777777777777777777777777777777
77777777777777111111111111111111111111111111177777777777777777777777777777777777
77777777777777111111111111111111111111111111107777777777777777777777777777777777
77777777777777111111111111111111111111111111107777777777777777777777777777777777
77777777777777111111111111111111111111111111107777777777777777777777777777777777
77777777777777111111111111111111111111111111107777777777777777777777777777777777
77777777777777111111111111111111111111111111107777777777777777777777777777777777
77777777777777111111111111111111111111111111107777777777777777777777777777777777
77777777777777700000000000000000000000000000007777777777777777777777777777777777
77777777777777777777777777777777777777777777777777777777777777777777777777777777
77777777777777777777777777777777777777777777777777777777777777777777777777777777
77777777777777777777777777777777777777777777777777777777777777777777777777777777
77777777777777777777777777777777777777777777777777777777777777777777777777777777
77777777777777777777777777777777777777777777777777777777777777777777777777777777
77777777777777777777777777777777777777777777777777777777777777777777777777777777
)"));
    expect_texts(h.console, {{10, 6, "  Vellamor - Version 4.0", 11, 1},
                             {15, 13, "  Written in C++ and built", 11, 1},
                             {15, 17, "  screens drawn with ncurses.", 11, 1}});
}

}  // namespace
}  // namespace vellamor
