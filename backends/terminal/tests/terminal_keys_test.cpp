// Terminal input decoded into the PC keyboard's codes.
#include <gtest/gtest.h>

#include <vector>

// Feeds single terminal inputs, either curses key numbers or characters, to decode_terminal_key
// and compares the PC codes that come back. A table holds the cases, with small helpers building
// the expected keys, and one loop runs them all. The macro has to be defined before curses.h is
// included, because the header reads it at that point to decide whether to declare its
// wide-character interface.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "backends/terminal/terminal_keys.h"
#include "platform/keyboard.h"

namespace vellamor {
namespace {

// The flag is needed because the two kinds of code overlap: curses numbers KEY_UP 259, which is
// also the character U+0103.
struct KeyCase {
    const char* name;
    bool function_key;
    std::uint32_t code;
    PcKey expected;
};

PcKey one(int code) {
    return {1, {code, 0}};
}
// Two codes, a zero and then the scan code. This is why Ctrl-@ is expected as 0, 3 and not as a
// lone 0, which would read as the start of an extended key.
PcKey extended(int scan_code) {
    return {2, {0, scan_code}};
}
constexpr PcKey nothing{};

TEST(TerminalKeys, DecodesIntoPcCodes) {
    const std::vector<KeyCase> cases{
        {"Up", true, KEY_UP, extended(scan::up)},
        {"Down", true, KEY_DOWN, extended(scan::down)},
        {"Left", true, KEY_LEFT, extended(scan::left)},
        {"Right", true, KEY_RIGHT, extended(scan::right)},
        {"PgUp", true, KEY_PPAGE, extended(scan::page_up)},
        {"PgDn", true, KEY_NPAGE, extended(scan::page_down)},
        {"Home", true, KEY_HOME, extended(scan::home)},
        {"End", true, KEY_END, extended(scan::end)},
        {"keypad Home", true, KEY_A1, extended(scan::home)},
        {"keypad PgDn", true, KEY_C3, extended(scan::page_down)},
        {"Insert", true, KEY_IC, extended(scan::insert)},
        {"Delete", true, KEY_DC, extended(scan::del)},
        {"F1", true, KEY_F(1), extended(scan::f1)},
        {"F10", true, KEY_F(10), extended(scan::f10)},
        {"F11", true, KEY_F(11), extended(scan::f11)},
        {"F12", true, KEY_F(12), extended(scan::f12)},
        {"Shift-F1", true, KEY_F(13), extended(84)},
        {"keypad Enter", true, KEY_ENTER, one(key::enter)},
        {"Backspace key", true, KEY_BACKSPACE, one(key::backspace)},
        {"a key the PC has not", true, KEY_MOUSE, nothing},
        {"Return", false, '\r', one(key::enter)},
        {"line feed", false, '\n', one(key::enter)},
        {"DEL", false, 127, one(key::backspace)},
        {"Ctrl-H", false, 8, one(key::backspace)},
        {"Escape", false, 27, one(key::escape)},
        {"a letter", false, 'q', one('q')},
        {"a digit", false, '8', one('8')},
        {"tilde", false, '~', one('~')},
        {"grave", false, '`', one('`')},
        {"Ctrl-@ as the PC gives it", false, 0, extended(3)},
        {"e acute in code page 437", false, 0xE9, one(130)},
        {"pound sign", false, 0xA3, one(156)},
        {"a character the code page has not", false, 0x20AC, nothing},
        {"a character outside the basic plane", false, 0x1F600, nothing},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PcKey got = decode_terminal_key(c.function_key, c.code);
        // Compared separately so that a failure shows directly how many codes came back.
        EXPECT_EQ(got.count, c.expected.count);
        EXPECT_EQ(got, c.expected);
    }
}

}  // namespace
}  // namespace vellamor
