// The browser's key events give the PC codes the desktop window gives.
#include "backends/web/web_keys.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace vellamor {
namespace {

struct KeyCase {
    const char* code;
    const char* key;
    std::vector<int> expected;
};

TEST(WebKeys, KeyEventsGiveThePcCodes) {
    const KeyCase cases[] = {
        {"ArrowUp", "ArrowUp", {0, scan::up}},
        {"ArrowDown", "ArrowDown", {0, scan::down}},
        {"Home", "Home", {0, scan::home}},
        {"End", "End", {0, scan::end}},
        {"PageUp", "PageUp", {0, scan::page_up}},
        {"PageDown", "PageDown", {0, scan::page_down}},
        {"F1", "F1", {0, scan::f1}},
        {"Escape", "Escape", {key::escape}},
        {"Enter", "Enter", {key::enter}},
        {"NumpadEnter", "Enter", {key::enter}},
        {"Backspace", "Backspace", {key::backspace}},
        {"KeyS", "s", {'s'}},
        {"KeyS", "S", {'S'}},
        {"Digit5", "5", {'5'}},
        {"Space", " ", {' '}},
        {"Backquote", "`", {'`'}},
        // The keypad types its digits whatever NumLock says: 8 and 2 move in the menus.
        {"Numpad8", "8", {'8'}},
        {"Numpad8", "ArrowUp", {'8'}},
        {"Numpad2", "ArrowDown", {'2'}},
        {"NumpadDecimal", "Delete", {'.'}},
        // Letters beyond ASCII become their code page 437 bytes; others are dropped.
        {"KeyE", "\xC3\xA9", {0x82}},
        {"KeyE", "\xE2\x82\xAC", {}},
        // Keys without a character or code of their own are the browser's.
        {"ShiftLeft", "Shift", {}},
        {"Quote", "Dead", {}},
        {"CapsLock", "CapsLock", {}},
        // Tab moves the focus, and the function keys but help are the browser's.
        {"Tab", "Tab", {}},
        {"F5", "F5", {}},
        {"F11", "F11", {}},
        {"F12", "F12", {}},
        // Soft keyboards may give the key's name without a physical code.
        {"", "Enter", {key::enter}},
        {"", "Escape", {key::escape}},
        {"", "Backspace", {key::backspace}},
        {"", "a", {'a'}},
        {"", "Unidentified", {}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " / " + c.key);
        const PcKeyCodes got = pc_key_codes(c.code, c.key, false, false, false);
        EXPECT_EQ(std::vector<int>(got.codes.begin(), got.codes.begin() + got.count), c.expected);
    }
}

TEST(WebKeys, KeysWithCtrlAltOrMetaStayWithTheBrowser) {
    EXPECT_EQ(pc_key_codes("KeyR", "r", true, false, false).count, 0);               // reload
    EXPECT_EQ(pc_key_codes("KeyP", "p", false, false, true).count, 0);               // print
    EXPECT_EQ(pc_key_codes("ArrowLeft", "ArrowLeft", false, true, false).count, 0);  // back
}

}  // namespace
}  // namespace vellamor
