#pragma once
// Keys as the creation screens read them: an extended key's 0 and its scan
// code come back as one press, so that a scan code never passes for a
// character (the Down arrow's 80 is also the code of "P").

#include "platform/keyboard.h"

namespace vellamor {

struct KeyPress {
    int code = 0;           // the character code, or the scan code of an extended key
    bool extended = false;  // an extended key (arrows, function keys)

    bool is(int character) const { return !extended && code == character; }
};

inline KeyPress read_whole_key(Keyboard& keyboard) {
    const int code = keyboard.read_key();
    if (code != 0) return {code, false};
    return {keyboard.read_key(), true};
}

// The menu stepping keys: -1 for Up (the Up arrow, "8", "~"), +1 for Down
// (the Down arrow, "2", "`"), 0 for any other key.
inline int menu_step(const KeyPress& k) {
    if (k.extended) return k.code == scan::up ? -1 : k.code == scan::down ? 1 : 0;
    if (k.code == '8' || k.code == '~') return -1;
    if (k.code == '2' || k.code == '`') return 1;
    return 0;
}

// A letter command in capital or small form.
inline bool is_letter(const KeyPress& k, char capital) {
    return !k.extended && (k.code == capital || k.code == capital + ('a' - 'A'));
}

}  // namespace vellamor
