#include "backends/sdl/sdl_keys.h"

#include <array>

#include "platform/keyboard.h"

namespace vellamor {

namespace {

struct ScanMapping {
    SDL_Scancode key;
    int scan_code;
};

constexpr std::array<ScanMapping, 22> extended_keys{{
    {SDL_SCANCODE_F1, scan::f1},          {SDL_SCANCODE_F2, scan::f2},
    {SDL_SCANCODE_F3, scan::f3},          {SDL_SCANCODE_F4, scan::f4},
    {SDL_SCANCODE_F5, scan::f5},          {SDL_SCANCODE_F6, scan::f6},
    {SDL_SCANCODE_F7, scan::f7},          {SDL_SCANCODE_F8, scan::f8},
    {SDL_SCANCODE_F9, scan::f9},          {SDL_SCANCODE_F10, scan::f10},
    {SDL_SCANCODE_F11, scan::f11},        {SDL_SCANCODE_F12, scan::f12},
    {SDL_SCANCODE_HOME, scan::home},      {SDL_SCANCODE_UP, scan::up},
    {SDL_SCANCODE_PAGEUP, scan::page_up}, {SDL_SCANCODE_LEFT, scan::left},
    {SDL_SCANCODE_RIGHT, scan::right},    {SDL_SCANCODE_END, scan::end},
    {SDL_SCANCODE_DOWN, scan::down},      {SDL_SCANCODE_PAGEDOWN, scan::page_down},
    {SDL_SCANCODE_INSERT, scan::insert},  {SDL_SCANCODE_DELETE, scan::del},
}};

// The keypad in scan-code order: 1-9, 0, then the decimal point. It types
// these whatever the NumLock state, which a modern desktop keeps out of the
// user's sight: the menus take 8 and 2 for Up and Down.
constexpr std::array<char, 11> keypad_characters{'1', '2', '3', '4', '5', '6',
                                                 '7', '8', '9', '0', '.'};

std::size_t keypad_place(SDL_Scancode key) {
    return static_cast<std::size_t>(key - SDL_SCANCODE_KP_1);
}

}  // namespace

int extended_scan_code(const SDL_Keysym& key) {
    if (is_keypad_character(key.scancode)) return -1;
    for (const ScanMapping& m : extended_keys)
        if (m.key == key.scancode) return m.scan_code;
    return -1;
}

bool is_keypad_character(SDL_Scancode key) {
    return key >= SDL_SCANCODE_KP_1 && key <= SDL_SCANCODE_KP_PERIOD;
}

char keypad_text(SDL_Scancode key) {
    return is_keypad_character(key) ? keypad_characters[keypad_place(key)] : '\0';
}

int key_character_code(const SDL_Keysym& key) {
    if (is_keypad_character(key.scancode)) return keypad_characters[keypad_place(key.scancode)];
    switch (key.scancode) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return key::enter;
        case SDL_SCANCODE_ESCAPE:
            return key::escape;
        case SDL_SCANCODE_BACKSPACE:
            return key::backspace;
        case SDL_SCANCODE_TAB:
            return 9;
        default:
            break;
    }
    // Ctrl with a letter gives no text event; the PC gives its control code.
    const bool ctrl = (key.mod & KMOD_CTRL) != 0 && (key.mod & KMOD_ALT) == 0;
    if (ctrl && key.sym >= SDLK_a && key.sym <= SDLK_z) return key.sym - SDLK_a + 1;
    return -1;
}

}  // namespace vellamor
