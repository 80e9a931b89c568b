#pragma once
// Terminal input as the PC keyboard gives it: a key with a character is one
// code page 437 code; a cursor, page or function key is 0 and its scan code.

#include <array>
#include <cstdint>

namespace vellamor {

struct PcKey {
    int count = 0;  // 0 (nothing the program can use), 1 or 2 codes
    std::array<int, 2> codes{};
    bool operator==(const PcKey&) const = default;
};

// `function_key`: `code` is a curses key code (KEY_UP, KEY_F(1), ...), as
// get_wch reports with KEY_CODE_YES; else `code` is a character (Unicode).
PcKey decode_terminal_key(bool function_key, std::uint32_t code);

}  // namespace vellamor
