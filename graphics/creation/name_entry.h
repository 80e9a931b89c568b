#pragma once
// The character's name, typed into 26 cells on the creation screen.

#include <string>

#include "platform/platform.h"

namespace vellamor {

constexpr int name_cells = 26;

// Draws the name box, reads keys until Enter and erases the box; then shows
// "Name:" and the name at the top of the panel. Returns the name, 0 to 25
// characters in code page 437. Control codes, code 127 and extended keys
// are refused, so nothing that could break the record's name line is kept.
std::string enter_name(Platform& p);

}  // namespace vellamor
