// The text edition's glossary browser: its screen, its keys, the cyan
// highlight bar and the definition lines under the header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "rules/glossary_table.h"
#include "tests/support/golden.h"
#include "tests/support/text_shell_dump.h"
#include "text/text_screens.h"

namespace vellamor {
namespace {

using screen_dump::cells_coloured;
using screen_dump::cells_text;

// Screen cell of a term: the glossary window starts at (4, 2), its lists at
// window columns 2 and 33.
int term_column(int row) {
    // The window's column 1 is screen column 4, so list column 2 becomes 4 + 2 - 1 = 5 and column
    // 33 becomes 36.
    return row <= 17 ? 5 : 36;
}
int term_row(int row) {
    // Both lists start on screen row 2: term 17 is at the bottom of the left one on row 18, and
    // term 18 is back on row 2 in the right one.
    return 1 + (row <= 17 ? row : row - 17);
}

// Gives the number of the last line that is not all blanks, so a blank line between two filled
// ones still counts. A definition with no text gives 0.
int lines_used(int page, int row) {
    int used = 0;
    for (int line = 1; line <= definition_lines; ++line)
        if (glossary_definition(page, row, line).find_first_not_of(' ') != std::string::npos)
            used = line;
    return used;
}

// The page's terms white on blue, the highlighted one white on cyan, and its
// definition in full under the header; nothing else in cyan.
void expect_selection(const Console& c, int page, int highlighted) {
    for (int row = 1; row <= glossary_rows; ++row) {
        const std::string_view term = glossary_term(page, row, Edition::text);
        EXPECT_EQ(cells_text(c, term_column(row), term_row(row), term_width), term);
        EXPECT_TRUE(cells_coloured(c, term_column(row), term_row(row), term_width, 15,
                                   row == highlighted ? 3 : 1))
            << "page " << page << " row " << row;
    }
    // Counting cyan cells catches a bar left behind at an earlier term. The scan stops at column
    // 66 because the help text from column 69 on has a cyan background of its own.
    int cyan = 0;
    for (int row = 2; row <= 18; ++row)
        for (int column = 4; column <= 66; ++column) cyan += c.cell(column, row).bg == 3;
    EXPECT_EQ(cyan, term_width);
    // All the lines are compared, blank ones included, so text remaining from a longer definition
    // fails here.
    for (int line = 1; line <= definition_lines; ++line) {
        EXPECT_EQ(cells_text(c, 4, 19 + line, definition_width),
                  glossary_definition(page, highlighted, line));
        EXPECT_TRUE(cells_coloured(c, 4, 19 + line, definition_width, 15, 1));
    }
}

// Runs one visit to the browser on a fresh platform. Keys are raw codes, so an extended key is
// given as 0 followed by its scan code. Esc is added at the end because the browser returns on it,
// and the last screen stays readable afterwards.
struct Visit {
    HeadlessPlatform h;
    explicit Visit(const std::vector<int>& keys) {
        for (int k : keys) h.input.key(k);
        h.input.key(key::escape);
        h.run([](Platform& p) { text::browse_glossary(p); });
    }
};

TEST(TextGlossary, Screen) {
    Visit v({});
    EXPECT_EQ(testing::compare_with_golden(v.h.console, testing::text_golden_folder(),
                                           "glossary-first-term"),
              "");
    expect_selection(v.h.console, 1, 1);

    // The header: a line character, "Definitions", 49 more, white on red.
    EXPECT_EQ(v.h.console.cell(4, 19).ch, 196);
    EXPECT_EQ(cells_text(v.h.console, 5, 19, 11), "Definitions");
    // The line character is code 196, above 127, so it needs the cast to fit a char string.
    EXPECT_EQ(cells_text(v.h.console, 16, 19, 49), std::string(49, static_cast<char>(196)));
    EXPECT_EQ(v.h.console.cell(65, 19).ch, ' ');
    // 1 + 11 + 49 = 61 cells, columns 4 to 64, which is why column 65 is already blank.
    EXPECT_TRUE(cells_coloured(v.h.console, 4, 19, 61, 15, 4));

    EXPECT_TRUE(cells_coloured(v.h.console, 69, 3, 8, 9, 3));   // "Glossary"
    EXPECT_TRUE(cells_coloured(v.h.console, 69, 6, 11, 1, 3));  // "2nd Edition"
    EXPECT_TRUE(cells_coloured(v.h.console, 69, 12, 9, 8, 3));  // "Press ESC"
    EXPECT_TRUE(cells_coloured(v.h.console, 69, 18, 5, 8, 3));  // "keys."
}

// page and row say where the highlight must end, and bells is the total for the visit.
struct KeyCase {
    const char* name;
    std::vector<int> keys;
    int page, row, bells;
};

TEST(TextGlossary, KeysMoveTheHighlightAndTurnThePages) {
    const int up = scan::up, down = scan::down, pgup = scan::page_up, pgdn = scan::page_down;
    // Puts n Down presses before the given keys. From row 1, 17 presses reach row 18, the first of
    // the right list.
    const auto downs_then = [&](int n, std::vector<int> more) {
        std::vector<int> keys;
        for (int i = 0; i < n; ++i) keys.insert(keys.end(), {0, down});
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    };

    // Where a key should do nothing, most cases first move off row 1, so that a wrong jump back to
    // the start would show. In the case with '2' and '`' as Down and '8' and '~' as Up, the rows
    // run 2, 3, 4, 3, 2, 3.
    const std::vector<KeyCase> cases{
        {"Down", {0, down}, 1, 2, 0},
        {"Up on row 1 goes to the bottom of the right list", {0, up}, 1, 34, 0},
        {"Down on row 34 goes to row 1", {0, up, 0, down}, 1, 1, 0},
        {"Down on row 17 goes to the top of the right list", downs_then(17, {}), 1, 18, 0},
        {"Up on row 18 goes to the bottom of the left list", downs_then(17, {0, up}), 1, 17, 0},
        {"8, ~, 2 and ` as Up and Down", {'2', '`', '`', '8', '~', '2'}, 1, 3, 0},
        {"PgDn highlights row 1 of the next page", {0, down, 0, down, 0, pgdn}, 2, 1, 0},
        {"PgUp highlights row 1 of the page before", {0, pgdn, 0, down, 0, pgup}, 1, 1, 0},
        {"PgUp on page 1 only rings", {0, down, 0, pgup}, 1, 2, 1},
        {"PgDn on page 3 only rings", {0, pgdn, 0, pgdn, 0, up, 0, pgdn}, 3, 34, 1},
        {"F1, Home, End, Left and Right change nothing",
         {0, down, 0, scan::f1, 0, scan::home, 0, scan::end, 0, scan::left, 0, scan::right},
         1,
         2,
         0},
        {"Other keys change nothing", {'x', key::enter, '4', '6'}, 1, 1, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Visit v(c.keys);
        expect_selection(v.h.console, c.page, c.row);
        EXPECT_EQ(v.h.console.bell_count(), c.bells);
        // No key may be left over, which proves that none before the final Esc closed the browser.
        EXPECT_EQ(v.h.input.keys_left(), 0u);
    }
}

TEST(TextGlossary, TheTwoLongerTermsFillTheirBarExactly) {
    struct LongTerm {
        int page, row;
        const char* text;
    };
    for (const LongTerm& t : {LongTerm{1, 8, "Bend Bars/lift gates roll"},
                              LongTerm{2, 15, "Magical defense adjustment"}}) {
        // Turning a page lands on its row 1, so only row - 1 Down presses follow. Page 2, row 15
        // takes one PgDn and 14 Downs.
        std::vector<int> keys;
        for (int p = 1; p < t.page; ++p) keys.insert(keys.end(), {0, scan::page_down});
        for (int r = 1; r < t.row; ++r) keys.insert(keys.end(), {0, scan::down});
        Visit v(keys);
        SCOPED_TRACE(t.text);
        expect_selection(v.h.console, t.page, t.row);
        const int row = term_row(t.row);
        // rfind with position 0 is a starts-with test. It is needed because the first term has 25
        // characters and leaves one blank in the 26 cells, while the second fills them all.
        EXPECT_EQ(cells_text(v.h.console, 5, row, 26).rfind(t.text, 0), 0u);
        EXPECT_EQ(v.h.console.cell(4, row).bg, 4);  // the red frame on both sides
        EXPECT_EQ(v.h.console.cell(31, row).bg, 4);
    }
}

TEST(TextGlossary, AShorterDefinitionLeavesTheRowsBelowBlank) {
    // A four-line definition followed on its page by a one-line one.
    int page = 0, row = 0;
    // page doubles as the "not found" mark: it stays 0 until a match sets it, and that also stops
    // both loops. r ends one short of glossary_rows so that r + 1 is still a row of the same page.
    for (int pg = 1; pg <= glossary_pages && page == 0; ++pg)
        for (int r = 1; r < glossary_rows && page == 0; ++r)
            if (lines_used(pg, r) == 4 && lines_used(pg, r + 1) == 1) page = pg, row = r;
    ASSERT_NE(page, 0) << "the table has no four-line definition before a one-line one";

    std::vector<int> keys;
    for (int p = 1; p < page; ++p) keys.insert(keys.end(), {0, scan::page_down});
    for (int r = 1; r < row; ++r) keys.insert(keys.end(), {0, scan::down});
    Visit before(keys);
    EXPECT_NE(cells_text(before.h.console, 4, 23, 61), std::string(61, ' '));

    // The second visit replays the whole path plus one Down, so the long definition is drawn just
    // before the short one on the same screen.
    keys.insert(keys.end(), {0, scan::down});
    Visit after(keys);
    expect_selection(after.h.console, page, row + 1);
    for (int screen_row = 21; screen_row <= 23; ++screen_row)
        EXPECT_EQ(cells_text(after.h.console, 4, screen_row, 61), std::string(61, ' '));
}

TEST(TextGlossary, EscReturnsAndEveryVisitStartsOnPageOneRowOne) {
    HeadlessPlatform h;
    // The first visit leaves page 2, row 2 highlighted, and the second gets nothing but Esc. The
    // screen checked at the end is therefore the second visit's starting state, which must not
    // carry over the earlier position.
    h.input.extended(scan::page_down).extended(scan::down).key(key::escape).key(key::escape);
    const auto end = h.run([](Platform& p) {
        text::browse_glossary(p);
        text::browse_glossary(p);
    });
    EXPECT_FALSE(end.has_value());
    EXPECT_EQ(h.input.keys_left(), 0u);
    expect_selection(h.console, 1, 1);
}

}  // namespace
}  // namespace vellamor
