// The text edition's main menu: its screen, its keys and its arrow highlight.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "tests/support/golden.h"
#include "tests/support/text_shell_dump.h"
#include "text/text_screens.h"

namespace vellamor {
namespace {

using screen_dump::cells_coloured;
using screen_dump::cells_text;

// Drives the main menu with queued keys on a headless platform, then reads the console's cells to
// see what a user would see. The tests judge run_main_menu by two results: the choice it returns
// and the screen it leaves behind. expect_highlight is the shared check of the arrow. It relies on
// these labels standing in menu order, because entry numbers start at 1 and pick the label at
// entry - 1. Each queue finishes with a key that ends the menu.
constexpr std::array<const char*, 3> labels{"General Information", "Create a Character",
                                            "Glossary"};

// The entry's row as the user sees it: "-> " and the label in red on blue
// when highlighted, three blanks and the label in white otherwise.
void expect_entry(const Console& c, int entry, bool highlighted) {
    // Both prefixes are three characters wide, so the label starts at column 29 in either state
    // and the same cells are checked. An arrow left behind on an entry that lost the highlight
    // therefore fails the text check.
    const std::string text = std::string(highlighted ? "-> " : "   ") + labels[entry - 1];
    // Entries stand on every second row: 1, 2 and 3 give rows 8, 10 and 12.
    const int row = 6 + 2 * entry;
    const int length = static_cast<int>(text.size());
    EXPECT_EQ(cells_text(c, 26, row, length), text) << "entry " << entry;
    EXPECT_TRUE(cells_coloured(c, 26, row, length, highlighted ? 4 : 15, 1)) << "entry " << entry;
}

void expect_highlight(const Console& c, int entry) {
    // Looks at all three entries, so two highlighted rows at once fail just as none does.
    for (int e = 1; e <= 3; ++e) expect_entry(c, e, e == entry);
}

TEST(TextMenu, Screen) {
    HeadlessPlatform h;
    h.input.key(key::enter);
    h.run([](Platform& p) { text::run_main_menu(p); });

    EXPECT_EQ(
        testing::compare_with_golden(h.console, testing::text_golden_folder(), "shell-main-menu"),
        "");
    EXPECT_TRUE(cells_coloured(h.console, 3, 2, 17, 8, 7));    // "Press F1 for Help"
    EXPECT_TRUE(cells_coloured(h.console, 59, 3, 17, 14, 2));  // "Press ESC to Exit"
    // The credit is placed on the screen, in the credit box's fourth column.
    EXPECT_EQ(cells_text(h.console, 16, 20, 8), "Vellamor");
    // The colours are checked over 44 cells, columns 16 to 59, though the text check covers only
    // the first 8.
    EXPECT_TRUE(cells_coloured(h.console, 16, 20, 44, 3, 4));
    expect_highlight(h.console, 1);
}

struct KeyCase {
    const char* name;
    std::vector<int> keys;  // 0 and a scan code for an extended key
    MenuChoice choice;
    int highlighted;  // when the menu returns
};

TEST(TextMenu, KeysMoveTheHighlightAndChoose) {
    const int up = scan::up, down = scan::down, home = scan::home, end = scan::end;
    // From entry 1, three Downs go 2, 3, 1, and a single Up goes straight to 3. The rows with 0
    // before 27 or '2' (50) pin down that a second code with such a value acts like the plain key.
    const std::vector<KeyCase> cases{
        {"Enter on the first entry", {key::enter}, MenuChoice::GeneralInformation, 1},
        {"Down", {0, down, key::enter}, MenuChoice::CreateCharacter, 2},
        {"Down twice", {0, down, 0, down, key::enter}, MenuChoice::Glossary, 3},
        {"Down wraps to the first",
         {0, down, 0, down, 0, down, key::enter},
         MenuChoice::GeneralInformation,
         1},
        {"Up wraps to the last", {0, up, key::enter}, MenuChoice::Glossary, 3},
        {"8 as Up", {'8', key::enter}, MenuChoice::Glossary, 3},
        {"~ as Up", {'~', key::enter}, MenuChoice::Glossary, 3},
        {"2 as Down", {'2', key::enter}, MenuChoice::CreateCharacter, 2},
        {"` as Down", {'`', '`', key::enter}, MenuChoice::Glossary, 3},
        {"End", {0, end, key::enter}, MenuChoice::Glossary, 3},
        {"End on the last entry", {0, end, 0, end, key::enter}, MenuChoice::Glossary, 3},
        {"Home", {0, end, 0, home, key::enter}, MenuChoice::GeneralInformation, 1},
        {"Home on the first entry", {0, home, key::enter}, MenuChoice::GeneralInformation, 1},
        {"1 and 3 select nothing", {'1', '3', key::enter}, MenuChoice::GeneralInformation, 1},
        {"F1 on any entry", {0, down, 0, scan::f1}, MenuChoice::Help, 2},
        {"ESC on any entry", {0, up, key::escape}, MenuChoice::Exit, 3},
        {"0 then 27 acts as ESC", {0, key::escape}, MenuChoice::Exit, 1},
        {"0 then 50 acts as Down", {0, '2', key::enter}, MenuChoice::CreateCharacter, 2},
        {"Left and Right change nothing",
         {0, scan::left, 0, scan::right, key::enter},
         MenuChoice::GeneralInformation,
         1},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh platform per case keeps the keys and screen of one case out of the next.
        HeadlessPlatform h;
        for (int k : c.keys) h.input.key(k);
        MenuChoice choice{};
        h.run([&](Platform& p) { choice = text::run_main_menu(p); });
        EXPECT_EQ(choice, c.choice);
        // Shows that the menu did not return early. For '1' and '3' this is the deciding check:
        // had '1' chosen its entry at once, choice and highlight would still match, but two keys
        // would be left.
        EXPECT_EQ(h.input.keys_left(), 0u);
        expect_highlight(h.console, c.highlighted);
    }
}

TEST(TextMenu, MovesLeaveTheScreenAsFirstDrawn) {
    HeadlessPlatform first;
    first.input.key(key::enter);
    first.run([](Platform& p) { text::run_main_menu(p); });

    HeadlessPlatform moved;
    // The highlight goes 2, 3, 2, 3 and back to 1. Home has to come last, because the comparison
    // includes the arrow and the first run ends on entry 1.
    for (int scan_code : {scan::down, scan::down, scan::up, scan::end, scan::home})
        moved.input.extended(scan_code);
    moved.input.key(key::enter);
    moved.run([](Platform& p) { text::run_main_menu(p); });

    for (int row = 1; row <= Console::rows; ++row)
        for (int column = 1; column <= Console::columns; ++column)
            ASSERT_TRUE(screen_dump::looks_same(moved.console.cell(column, row),
                                                first.console.cell(column, row)))
                << "(" << column << ", " << row << ")";
}

TEST(TextMenu, EveryVisitStartsOnTheFirstEntry) {
    HeadlessPlatform h;
    // Down and the first Enter serve the first visit, the last Enter the second. A remembered
    // highlight would make the second visit return CreateCharacter again.
    h.input.extended(scan::down).key(key::enter).key(key::enter);
    std::vector<MenuChoice> choices;
    h.run([&](Platform& p) {
        choices.push_back(text::run_main_menu(p));
        choices.push_back(text::run_main_menu(p));
    });
    EXPECT_EQ(choices, (std::vector<MenuChoice>{MenuChoice::CreateCharacter,
                                                MenuChoice::GeneralInformation}));
}

}  // namespace
}  // namespace vellamor
