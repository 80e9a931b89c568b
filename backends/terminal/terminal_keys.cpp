/*
 * Maps one key, given as a curses key code or as a character, to the one or two codes a PC program
 * reads. Terminal::start runs every curses key code through it and registers the byte sequences of
 * those that give a result, so an empty result leaves a key out of the decoder.
 */
#include "backends/terminal/terminal_keys.h"

#include <curses.h>

#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace vellamor {
namespace {

struct ExtendedKey {
    int curses_code;
    int scan_code;
};

// Shifted function keys come as F13-F24 from most terminals; the PC gives
// them scan codes 84-93, 135 and 136. Keypad 5 is 76, Shift-Tab 0 and 15;
// Find and Select are what a VT220 keypad sends for Home and End.
constexpr std::array<ExtendedKey, 42> extended_keys{{
    {KEY_UP, scan::up},
    {KEY_DOWN, scan::down},
    {KEY_LEFT, scan::left},
    {KEY_RIGHT, scan::right},
    {KEY_HOME, scan::home},
    {KEY_END, scan::end},
    {KEY_PPAGE, scan::page_up},
    {KEY_NPAGE, scan::page_down},
    {KEY_IC, scan::insert},
    {KEY_DC, scan::del},
    {KEY_A1, scan::home},
    {KEY_A3, scan::page_up},
    {KEY_B2, 76},
    {KEY_C1, scan::end},
    {KEY_C3, scan::page_down},
    {KEY_BTAB, 15},
    {KEY_F(1), scan::f1},
    {KEY_F(2), scan::f2},
    {KEY_F(3), scan::f3},
    {KEY_F(4), scan::f4},
    {KEY_F(5), scan::f5},
    {KEY_F(6), scan::f6},
    {KEY_F(7), scan::f7},
    {KEY_F(8), scan::f8},
    {KEY_F(9), scan::f9},
    {KEY_F(10), scan::f10},
    {KEY_F(11), scan::f11},
    {KEY_F(12), scan::f12},
    {KEY_F(13), 84},
    {KEY_F(14), 85},
    {KEY_F(15), 86},
    {KEY_F(16), 87},
    {KEY_F(17), 88},
    {KEY_F(18), 89},
    {KEY_F(19), 90},
    {KEY_F(20), 91},
    {KEY_F(21), 92},
    {KEY_F(22), 93},
    {KEY_F(23), 135},
    {KEY_F(24), 136},
    {KEY_FIND, scan::home},
    {KEY_SELECT, scan::end},
}};

PcKey one(int code) {
    return {1, {code, 0}};
}
// The leading 0 tells the reader that a scan code follows, so the two codes must stay together and
// in this order.
PcKey extended(int scan_code) {
    return {2, {0, scan_code}};
}

}  // namespace

PcKey decode_terminal_key(bool function_key, std::uint32_t code) {
    if (function_key) {
        const int c = static_cast<int>(code);
        // Enter and Backspace are character keys on the PC, so they give one code and have no
        // place in the scan code table.
        if (c == KEY_ENTER) return one(key::enter);
        if (c == KEY_BACKSPACE) return one(key::backspace);
        for (const ExtendedKey& k : extended_keys)
            if (k.curses_code == c) return extended(k.scan_code);
        return {};
    }
    switch (code) {
        case 0:
            return extended(3);  // Ctrl-@, as the PC gives it
        case '\n':
        // Terminal::start calls nonl(), so Enter arrives as a carriage return and is not turned
        // into a newline; both are taken.
        case '\r':
            return one(key::enter);
        case 8:
        case 127:
            return one(key::backspace);
        default:
            break;
    }
    const int cp437 = unicode_to_cp437(static_cast<char32_t>(code));
    // A plain 0 must not get through as a character, since it would read as the start of an
    // extended key.
    if (cp437 <= 0) return {};
    return one(cp437);
}

}  // namespace vellamor
