#include "backends/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace vellamor {
namespace {

SDL_Keysym keysym(SDL_Scancode scancode, Uint16 mod = KMOD_NONE, SDL_Keycode sym = SDLK_UNKNOWN) {
    SDL_Keysym k{};
    k.scancode = scancode;
    k.sym = sym;
    k.mod = mod;
    return k;
}

// The keypad types its digits whatever the NumLock state, and the text
// event that may follow is dropped, so a key never counts twice.
TEST(SdlKeys, KeypadTypesDigitsWhateverNumLock) {
    constexpr std::pair<SDL_Scancode, int> cases[] = {
        {SDL_SCANCODE_KP_1, '1'}, {SDL_SCANCODE_KP_2, '2'},      {SDL_SCANCODE_KP_3, '3'},
        {SDL_SCANCODE_KP_4, '4'}, {SDL_SCANCODE_KP_5, '5'},      {SDL_SCANCODE_KP_6, '6'},
        {SDL_SCANCODE_KP_7, '7'}, {SDL_SCANCODE_KP_8, '8'},      {SDL_SCANCODE_KP_9, '9'},
        {SDL_SCANCODE_KP_0, '0'}, {SDL_SCANCODE_KP_PERIOD, '.'},
    };
    for (const auto& [key, digit] : cases) {
        SCOPED_TRACE(static_cast<char>(digit));
        for (Uint16 mod : {KMOD_NONE, KMOD_NUM}) {
            EXPECT_EQ(key_character_code(keysym(key, mod)), digit);
            EXPECT_EQ(extended_scan_code(keysym(key, mod)), -1);
        }
        EXPECT_EQ(keypad_text(key), digit);
    }
}

TEST(SdlKeys, ControlKeysAndTheCursorBlock) {
    EXPECT_EQ(key_character_code(keysym(SDL_SCANCODE_KP_ENTER)), key::enter);
    EXPECT_EQ(key_character_code(keysym(SDL_SCANCODE_RETURN, KMOD_NUM)), key::enter);
    EXPECT_EQ(key_character_code(keysym(SDL_SCANCODE_ESCAPE)), key::escape);
    EXPECT_EQ(key_character_code(keysym(SDL_SCANCODE_BACKSPACE)), key::backspace);
    EXPECT_EQ(key_character_code(keysym(SDL_SCANCODE_C, KMOD_LCTRL, SDLK_c)), 3);
    EXPECT_EQ(key_character_code(keysym(SDL_SCANCODE_C, KMOD_NONE, SDLK_c)), -1);  // from its text
    EXPECT_EQ(keypad_text(SDL_SCANCODE_8), '\0');
    // The cursor keys beside the keypad do not depend on NumLock.
    for (Uint16 mod : {KMOD_NONE, KMOD_NUM}) {
        EXPECT_EQ(extended_scan_code(keysym(SDL_SCANCODE_UP, mod)), scan::up);
        EXPECT_EQ(extended_scan_code(keysym(SDL_SCANCODE_PAGEDOWN, mod)), scan::page_down);
        EXPECT_EQ(extended_scan_code(keysym(SDL_SCANCODE_F1, mod)), scan::f1);
    }
    EXPECT_EQ(extended_scan_code(keysym(SDL_SCANCODE_A)), -1);
}

}  // namespace
}  // namespace vellamor
