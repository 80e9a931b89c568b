#pragma once
// How the keys of a modern keyboard become the PC's key codes: a character
// code 1-255, or 0 followed by a scan code for a key without a character.

#include <SDL.h>

namespace vellamor {

// The scan code that follows a 0 for a function, cursor or editing key; -1 for other keys.
int extended_scan_code(SDL_Scancode key);

// The character code of a key whose code is not taken from its text: Enter,
// Escape, Backspace, Tab, the keypad's digits whatever NumLock says, and
// Ctrl with a letter (1-26). -1 for every other key.
int key_character_code(const SDL_Keysym& key);

// Whether a key gives its code through key_character_code and also a text
// event of the same character, which must then be dropped.
bool is_keypad_character(SDL_Scancode key);

}  // namespace vellamor
