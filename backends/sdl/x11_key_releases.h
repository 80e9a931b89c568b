#pragma once
// Under X11 the window asks for no key releases. SDL looks through every
// event still queued for each release it handles (to tell a held key's
// repeats from real presses), so a burst of queued keys cost time growing
// with the square of their number. The program reads only presses; the
// modifiers a press was made with come from the press itself.

#include <SDL.h>

namespace vellamor {

// Stops key releases to the window (X11 only; elsewhere nothing changes)
// and has SDL hand on the window system's own events.
void stop_key_releases(SDL_Window* window);

// For the window system's own event: when it is a key press, sets `mod`
// to the modifiers held with it and returns true.
bool key_press_modifiers(const SDL_Event& event, Uint16& mod);

}  // namespace vellamor
