#pragma once
// The character's name, typed into 26 cells on the creation screen.

#include <string>

#include "graphics/kit/creation_screen.h"
#include "platform/platform.h"

namespace vellamor {

constexpr int name_cells = 26;

constexpr Box name_box{200, 260, 480, 302};
// Black inside the red box; the typed characters stand in it.
constexpr Box name_field{205, 280, 475, 298};
constexpr PlacedText name_prompt{
    {207, 262}, "Enter this character's name:", creation_text, name_box};

// Cell c (1-26), one character every 10 pixels.
constexpr Point name_cell_at(int cell) {
    return {200 + 10 * cell, 278};
}

// Where the name stays once the box is gone.
constexpr PlacedText name_label{{50, 58}, "Name:", creation_text, creation_panel};
constexpr Point name_at{100, 58};

// Draws the name box, reads keys until Enter and erases the box; then shows
// "Name:" and the name at the top of the panel. Returns the name, 0 to 25
// characters in code page 437. Control codes, code 127 and extended keys
// are refused, so nothing that could break the record's name line is kept.
std::string enter_name(GraphicsPlatform& p);

}  // namespace vellamor
