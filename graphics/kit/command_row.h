#pragma once
// The bottom row of the character menu's command box (y 320), where the
// save prompt, "Saving. . .", "Printing. . .", "Are you sure?" and the
// reason of a failed save or print appear in turn.

#include <string_view>

#include "platform/colours.h"
#include "platform/graphics.h"

namespace vellamor {

constexpr int command_box_colour = colours::magenta;

// Fills the row inside the box with the box colour, removing whatever it shows.
void clear_command_row(GraphicsLayer& g);

// Clears the row and shows a short note in white, small font size 5.
void show_command_note(GraphicsLayer& g, std::string_view note);

}  // namespace vellamor
