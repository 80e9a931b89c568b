#pragma once
// The 8 x 8 bitmap font (font 0) for printable ASCII 32 to 126.

#include <array>
#include <cstdint>

namespace vellamor {

// Rows top to bottom; bit 7 is the leftmost pixel. Characters outside 32-126 are blank.
const std::array<std::uint8_t, 8>& bitmap_glyph(unsigned char ch);

}  // namespace vellamor
