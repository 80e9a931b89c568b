// The title, information, help and exit screens of the text edition: their
// boxes, shadows, texts and colours at the cells, and how they wait.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/headless/headless_platform.h"
#include "tests/support/golden.h"
#include "tests/support/text_shell_dump.h"
#include "text/text_screens.h"

namespace vellamor {
namespace {

using screen_dump::cells_coloured;
using screen_dump::cells_text;

// Runs each standing screen of the text edition on a headless platform and checks both what it
// draws and how long it stays. The drawing tests compare the whole console with a golden screen,
// then pass a few TextAt samples to expect_texts for exact cells and colours. The timing tests
// queue keys at set moments and read the platform's clock, its count of reads and the keys left
// over. The number given to each show function is its pause in milliseconds.
struct TextAt {
    int column, row;
    std::string_view text;
    int fg, bg;
};

void expect_texts(const Console& c, std::initializer_list<TextAt> texts) {
    for (const TextAt& t : texts) {
        // The length counts leading and inner blanks, so those cells must have the right text and
        // colours too.
        const int length = static_cast<int>(t.text.size());
        EXPECT_EQ(cells_text(c, t.column, t.row, length), t.text);
        EXPECT_TRUE(cells_coloured(c, t.column, t.row, length, t.fg, t.bg))
            << "colours of \"" << t.text << "\" at (" << t.column << ", " << t.row << ")";
    }
}

TEST(TextTitle, DrawsThreeShadowedBoxesOnCyan) {
    HeadlessPlatform h;
    h.input.key('x');
    h.run([](Platform& p) { text::show_title(p, 2000); });

    EXPECT_EQ(testing::compare_with_golden(h.console, testing::text_golden_folder(), "shell-title"),
              "");
    // The background tells the three boxes apart: 4 for the upper one, 5 for the middle one and 1
    // for the lower one.
    expect_texts(h.console, {{36, 5, "Advanced", 15, 4},
                             {30, 6, "Dungeons and Dragons", 1, 4},
                             {34, 7, "2nd Edition!", 12, 4},
                             {31, 12, "Character Generator", 14, 5},
                             {35, 17, "Version 4.0", 12, 1},
                             {29, 19, "by the Vellamor project", 4, 1}});
}

TEST(TextTitle, ReactsToTheFirstKeyAtOnceThenPauses) {
    HeadlessPlatform h;
    // The pause counts from the key, not from the start: 700 + 2000 gives 2700. The second key, at
    // 900, falls inside the pause and must stay queued.
    h.input.at(700).key(key::enter).at(900).key('x');
    h.run([](Platform& p) { text::show_title(p, 2000); });

    EXPECT_EQ(h.input.now_ms(), 2700);
    EXPECT_EQ(h.input.reads(), 1);
    EXPECT_EQ(h.input.keys_left(), 1u);  // typed during the pause, left for the menu
}

// The colours of the frame that the information and help pages share.
TEST(TextPages, InformationPage) {
    HeadlessPlatform h;
    h.input.key('x');
    h.run([](Platform& p) { text::show_information(p, 2000); });

    EXPECT_EQ(
        testing::compare_with_golden(h.console, testing::text_golden_folder(), "shell-information"),
        "");
    // Samples that begin with three blanks start at the paragraph's indent, so a lost indent shows
    // up as a text mismatch at column 5.
    expect_texts(h.console, {{3, 2, "Information", 15, 4},
                             {51, 3, "Vellamor Version 4.0", 15, 5},
                             {51, 4, "Copyright (c) 2026", 15, 5},
                             {51, 5, "by the Vellamor project", 15, 5},
                             {5, 5, "   Vellamor creates", 11, 1},
                             {5, 13, "   This version", 11, 1},
                             {32, 25, "Press a key. . .", 9, 3}});
}

TEST(TextPages, HelpPageHasTheGivenTextsInTheSameFrame) {
    HeadlessPlatform h;
    h.input.key('x');
    h.run([](Platform& p) { text::show_help(p, 2000); });

    EXPECT_EQ(testing::compare_with_golden(h.console, testing::text_golden_folder(), "shell-help"),
              "");
    // The title at (3, 2) and the prompt at (32, 25) repeat the positions and colours expected of
    // the information page, which ties the two frames together.
    expect_texts(h.console,
                 {{3, 2, "Help Screen", 15, 4},
                  {5, 9, "General Information - This  just  tells you some information", 11, 1},
                  {5, 16, "   ESC to exit, or you can press the corresponding number.", 11, 1},
                  {32, 25, "Press a key. . .", 9, 3}});
}

TEST(TextPages, ReactToTheFirstKeyAtOnceThenPause) {
    for (const auto show : {text::show_information, text::show_help}) {
        // Each page needs its own platform, since 2300 (300 + 2000) holds only for a clock that
        // starts at 0.
        HeadlessPlatform h;
        // An extended key ends the wait with its first code; the second is left.
        h.input.at(300).extended(scan::f1);
        h.run([show](Platform& p) { show(p, 2000); });

        EXPECT_EQ(h.input.now_ms(), 2300);
        EXPECT_EQ(h.input.reads(), 1);
        EXPECT_EQ(h.input.keys_left(), 1u);
    }
}

TEST(TextExit, StandsFourSecondsAndEndsWithStatusZeroWithoutReadingAKey) {
    HeadlessPlatform h;
    // Typed while the screen stands, this key would shorten the wait or raise the read count if
    // the exit screen looked at the keyboard.
    h.input.at(1000).key(key::enter);
    const auto end = h.run([](Platform& p) { text::show_exit(p, 4000); });

    // Must be an ASSERT: the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->status, 0);
    EXPECT_EQ(h.input.now_ms(), 4000);
    EXPECT_EQ(h.input.reads(), 0);
    EXPECT_EQ(h.input.keys_left(), 1u);

    EXPECT_EQ(testing::compare_with_golden(h.console, testing::text_golden_folder(), "shell-exit"),
              "");
    expect_texts(h.console, {{10, 6, "  Vellamor - Version 4.0", 11, 1},
                             {15, 13, "  Written in C++ and built", 11, 1},
                             {15, 17, "  screens drawn with ncurses.", 11, 1}});
}

}  // namespace
}  // namespace vellamor
