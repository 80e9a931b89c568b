/*
 * Feeds single keys to main_menu_key and checks the returned outcome together with the menu's
 * current entry, which the call changes in place. The three tests divide the keys into those that
 * move the highlight, those that choose a screen and those that do nothing.
 */
#include "ui/main_menu.h"

#include <gtest/gtest.h>

namespace vellamor {
namespace {

constexpr KeyPress ext(int scan_code) {
    return {scan_code, true};
}
constexpr KeyPress chr(int code) {
    return {code, false};
}

TEST(MainMenu, KeysMoveTheHighlightRoundTheEntries) {
    struct Case {
        int from;
        KeyPress key;
        int to;
    };
    // The three entries count from 1 and their ends are joined: down from 3 gives 1, and up from 1
    // gives 3.
    const Case cases[] = {
        {1, ext(scan::down), 2},
        {3, ext(scan::down), 1},
        {1, ext(scan::up), 3},
        {2, ext(scan::up), 1},
        {2, ext(scan::home), 1},
        {1, ext(scan::end), 3},
        {1, chr('2'), 2},
        {1, chr('`'), 2},
        {1, chr('8'), 3},
        {3, chr('~'), 2},
        // An extended key the menu does not know reads as the character of
        // its code: scan code 50 is the code of "2".
        {1, ext(50), 2},
    };
    for (const Case& c : cases) {
        MainMenu menu{c.from};
        const MainMenuOutcome o = main_menu_key(menu, c.key);
        EXPECT_EQ(o.action, MainMenuAction::moved) << c.from << " " << c.key.code;
        EXPECT_EQ(o.from, c.from);
        EXPECT_EQ(menu.current, c.to) << c.from << " " << c.key.code;
    }
}

TEST(MainMenu, EnterF1AndEscapeChoose) {
    struct Case {
        int at;
        KeyPress key;
        MenuChoice choice;
    };
    // Enter's choice depends on the highlighted entry. F1 and Escape are pressed on entries 2 and
    // 3, whose own choices are others.
    const Case cases[] = {
        {1, chr(key::enter), MenuChoice::GeneralInformation},
        {2, chr(key::enter), MenuChoice::CreateCharacter},
        {3, chr(key::enter), MenuChoice::Glossary},
        {2, ext(scan::f1), MenuChoice::Help},
        {3, chr(key::escape), MenuChoice::Exit},
    };
    for (const Case& c : cases) {
        MainMenu menu{c.at};
        const MainMenuOutcome o = main_menu_key(menu, c.key);
        EXPECT_EQ(o.action, MainMenuAction::chosen);
        EXPECT_EQ(o.choice, c.choice) << c.at << " " << c.key.code;
        EXPECT_EQ(menu.current, c.at);
    }
}

TEST(MainMenu, OtherKeysLeaveItAsItIs) {
    // P has code 80, the down arrow's scan code on a PC keyboard, so it shows that a plain
    // character is not read as a scan code.
    for (const KeyPress k : {chr('x'), chr('P'), ext(scan::page_down), ext(scan::f2)}) {
        MainMenu menu{2};
        EXPECT_EQ(main_menu_key(menu, k).action, MainMenuAction::none) << k.code;
        EXPECT_EQ(menu.current, 2);
    }
}

}  // namespace
}  // namespace vellamor
