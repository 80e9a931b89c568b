#pragma once
// Keys as the screens read them: an extended key's 0 and its scan code come
// back as one press, so that a scan code never passes for a character (the
// Down arrow's 80 is also the code of "P"). Both editions' menus step by the
// same keys.

#include <array>

#include "platform/keyboard.h"

namespace vellamor {

struct KeyPress {
    int code = 0;           // the character code, or the scan code of an extended key
    bool extended = false;  // an extended key (arrows, function keys)

    constexpr bool is(int character) const { return !extended && code == character; }
};

inline KeyPress read_whole_key(Keyboard& keyboard) {
    const int code = keyboard.read_key();
    if (code != 0) return {code, false};
    return {keyboard.read_key(), true};
}

// The characters that step every menu besides the arrows: "8" and "~" up,
// "2" and "`" down.
struct MenuStepCharacter {
    int code;
    int step;
};
constexpr std::array<MenuStepCharacter, 4> menu_step_characters{{
    {'8', -1},
    {'~', -1},
    {'2', +1},
    {'`', +1},
}};

// -1 for a character that steps up, +1 for one that steps down, else 0.
constexpr int character_step(int code) {
    for (const MenuStepCharacter& c : menu_step_characters)
        if (c.code == code) return c.step;
    return 0;
}

// -1 for Up (the Up arrow or an up character), +1 for Down, 0 for any other key.
constexpr int menu_step(const KeyPress& k) {
    if (k.extended) return k.code == scan::up ? -1 : k.code == scan::down ? 1 : 0;
    return character_step(k.code);
}

// A letter command in capital or small form.
constexpr bool is_letter(const KeyPress& k, char capital) {
    return !k.extended && (k.code == capital || k.code == capital + ('a' - 'A'));
}

}  // namespace vellamor
