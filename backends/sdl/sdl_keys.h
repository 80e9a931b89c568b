#pragma once
// How the keys of a modern keyboard become the PC's key codes: a character
// code 1-255, or 0 followed by a scan code for a key without a character.

#include <SDL.h>

namespace vellamor {

// The scan code that follows a 0 for a function, cursor or editing key,
// the keypad's keys with NumLock off among them; -1 for other keys.
int extended_scan_code(const SDL_Keysym& key);

// The character code of a key whose code is not taken from its text: Enter,
// Escape, Backspace, Tab, the keypad's digits with NumLock on, and Ctrl
// with a letter (1-26). -1 for every other key.
int key_character_code(const SDL_Keysym& key);

// Whether a key is one of the keypad's digits or its decimal point, whose
// code comes from its key event, never from a text event.
bool is_keypad_character(SDL_Scancode key);

// The character a keypad key types with NumLock on, so that the text event
// that may follow its key event can be dropped; 0 for other keys.
char keypad_text(SDL_Scancode key);

}  // namespace vellamor
