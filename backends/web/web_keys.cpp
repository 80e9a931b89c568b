#include "backends/web/web_keys.h"

#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace vellamor {

namespace {

struct NamedKey {
    std::string_view name;
    int code;
};

// Keys without a character, by their KeyboardEvent key name. Of the
// function keys only F1 (help) is the program's: F5 reloads, F11 fills the
// screen and F12 opens the developer tools, and the others stay the
// browser's too.
constexpr std::array<NamedKey, 11> extended_keys{{
    {"F1", scan::f1},
    {"Home", scan::home},
    {"ArrowUp", scan::up},
    {"PageUp", scan::page_up},
    {"ArrowLeft", scan::left},
    {"ArrowRight", scan::right},
    {"End", scan::end},
    {"ArrowDown", scan::down},
    {"PageDown", scan::page_down},
    {"Insert", scan::insert},
    {"Delete", scan::del},
}};

// Keys whose character code does not come from their text, by their
// physical code. Tab is not among them: it moves the browser's focus.
constexpr std::array<NamedKey, 4> control_keys{{
    {"Enter", key::enter},
    {"NumpadEnter", key::enter},
    {"Escape", key::escape},
    {"Backspace", key::backspace},
}};

// The same keys by their key name, for the soft keyboards and input methods
// that give no physical code.
constexpr std::array<NamedKey, 3> control_key_names{{
    {"Enter", key::enter},
    {"Escape", key::escape},
    {"Backspace", key::backspace},
}};

// The keypad types its digits and point whatever the NumLock state, which a
// modern desktop keeps out of the player's sight: the menus take 8 and 2 for
// Up and Down, as in the desktop window.
constexpr std::array<NamedKey, 11> keypad_keys{{
    {"Numpad0", '0'},
    {"Numpad1", '1'},
    {"Numpad2", '2'},
    {"Numpad3", '3'},
    {"Numpad4", '4'},
    {"Numpad5", '5'},
    {"Numpad6", '6'},
    {"Numpad7", '7'},
    {"Numpad8", '8'},
    {"Numpad9", '9'},
    {"NumpadDecimal", '.'},
}};

template <std::size_t N>
int look_up(const std::array<NamedKey, N>& table, std::string_view name) {
    for (const NamedKey& k : table)
        if (k.name == name) return k.code;
    return -1;
}

// The one code point of a key's text, or -1 when the text is longer (named
// keys such as "Shift" or "Dead").
char32_t single_code_point(std::string_view text) {
    if (text.empty()) return static_cast<char32_t>(-1);
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    int length = 1;
    char32_t cp = s[0];
    if (cp >= 0xF0) {
        cp &= 0x07;
        length = 4;
    } else if (cp >= 0xE0) {
        cp &= 0x0F;
        length = 3;
    } else if (cp >= 0xC0) {
        cp &= 0x1F;
        length = 2;
    } else if (cp >= 0x80)
        return static_cast<char32_t>(-1);
    if (static_cast<int>(text.size()) != length) return static_cast<char32_t>(-1);
    for (int i = 1; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80) return static_cast<char32_t>(-1);
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    return cp;
}

PcKeyCodes one(int code) {
    return {1, {code, 0}};
}

}  // namespace

PcKeyCodes pc_key_codes(std::string_view code, std::string_view key, bool ctrl, bool alt,
                        bool meta) {
    if (ctrl || alt || meta) return {};
    if (const int c = look_up(keypad_keys, code); c >= 0) return one(c);
    if (const int c = look_up(control_keys, code); c >= 0) return one(c);
    if (code.empty())
        if (const int c = look_up(control_key_names, key); c >= 0) return one(c);
    if (const int s = look_up(extended_keys, key); s >= 0) return {2, {0, s}};
    const char32_t cp = single_code_point(key);
    if (cp == static_cast<char32_t>(-1)) return {};
    const int c = unicode_to_cp437(cp);
    if (c < 32) return {};
    return one(c);
}

}  // namespace vellamor
