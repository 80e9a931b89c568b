#pragma once
// Key reading for the text edition's creation chain: an extended key is
// always read whole (its 0 and its scan code), so that a scan code never
// passes for a typed character.

#include "platform/keyboard.h"

namespace vellamor::text {

struct CreationKey {
    int code = 0;           // the character code, or the scan code of an extended key
    bool extended = false;  // an extended key (arrows, function keys)
};

inline CreationKey read_creation_key(Keyboard& keyboard) {
    const int code = keyboard.read_key();
    if (code == 0) return {keyboard.read_key(), true};
    return {code, false};
}

// The menus' Up: the Up arrow, "8" or "~"; Down: the Down arrow, "2" or "`".
inline bool is_menu_up(CreationKey k) {
    return k.extended ? k.code == scan::up : (k.code == '8' || k.code == '~');
}
inline bool is_menu_down(CreationKey k) {
    return k.extended ? k.code == scan::down : (k.code == '2' || k.code == '`');
}
inline bool is_plain(CreationKey k, int code) { return !k.extended && k.code == code; }
// A letter command in capital or small letters.
inline bool is_letter(CreationKey k, char capital) {
    return !k.extended && (k.code == capital || k.code == capital - 'A' + 'a');
}

}  // namespace vellamor::text
