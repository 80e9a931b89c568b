/*
 * Checks the text console by writing through a window and reading the cells back by screen column
 * and row, both counted from 1. The sink test also follows bells and text on their way out of the
 * console.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>

namespace vellamor {
namespace {

std::string row_text(const Console& c, int row, int from, int to) {
    std::string s;
    for (int x = from; x <= to; ++x) s += static_cast<char>(c.cell(x, row).ch);
    return s;
}

TEST(Console, WindowPositionsAreRelativeAndClearUsesTheBackground) {
    Console c;
    c.window(10, 5, 20, 8);
    c.text_background(4);
    c.clear();
    EXPECT_EQ(c.cell(10, 5).bg, 4);
    EXPECT_EQ(c.cell(20, 8).bg, 4);
    EXPECT_EQ(c.cell(9, 5).bg, 0);
    EXPECT_EQ(c.cell(21, 8).bg, 0);
    // Column 2, row 3 of a window whose corner is (10, 5) is screen cell (10 + 1, 5 + 2) = (11,
    // 7).
    c.go_to(2, 3);
    c.text_colour(15);
    c.write("ab");
    EXPECT_EQ(c.cell(11, 7).ch, 'a');
    EXPECT_EQ(c.cell(12, 7).fg, 15);
    EXPECT_EQ(c.cell(12, 7).bg, 4);
    // A position outside the window is ignored.
    c.go_to(30, 1);
    // The cursor is reported in screen columns: 11 plus the two letters written gives 13.
    EXPECT_EQ(c.cursor_column(), 13);
}

TEST(Console, WritingPastTheRightEdgeWrapsAndTheBottomScrolls) {
    Console c;
    c.window(1, 1, 4, 2);
    c.write("abcdefgh");  // fills both rows, then the last write scrolls
    EXPECT_EQ(row_text(c, 1, 1, 4), "efgh");
    EXPECT_EQ(row_text(c, 2, 1, 4), "    ");
    c.window(1, 10, 80, 11);
    c.write("x");
    c.write_line_end();
    c.write("y");
    EXPECT_EQ(c.cell(1, 10).ch, 'x');
    EXPECT_EQ(c.cell(1, 11).ch, 'y');
}

TEST(Console, IntegersAreRightAlignedInTheirWidth) {
    Console c;
    struct Case {
        int value, width;
        const char* shown;
    };
    // A number wider than its field is shown whole, as 100 in width 2; width 0 adds no padding.
    for (const Case& k : {Case{7, 2, " 7"}, Case{18, 2, "18"}, Case{100, 2, "100"},
                          Case{-1, 3, " -1"}, Case{45, 0, "45"}}) {
        c.window(1, 1, 80, 25);
        c.clear();
        c.write_int(k.value, k.width);
        EXPECT_EQ(row_text(c, 1, 1, static_cast<int>(std::string(k.shown).size())), k.shown);
    }
}

TEST(Console, BellCountsAndReachesTheSink) {
    struct Sink : ConsoleSink {
        int bells = 0;
        std::string text;
        void bell() override { ++bells; }
        void text_written(std::string_view t) override { text += t; }
    } sink;
    Console c;
    c.set_sink(&sink);
    c.bell();
    c.write("\a");
    c.write("ERROR");
    EXPECT_EQ(c.bell_count(), 2);
    EXPECT_EQ(sink.bells, 2);
    EXPECT_EQ(sink.text, "\aERROR");
    // The bell character takes no cell, so the E lands in the first one.
    EXPECT_EQ(c.cell(1, 1).ch, 'E');
}

}  // namespace
}  // namespace vellamor
