#pragma once
// The choice of sex on the creation screen.

#include "rules/character.h"
#include "platform/platform.h"

namespace vellamor {

// Draws "Sex:" and the two-entry menu and reads keys. Enter erases the box
// and shows the chosen name at (385,125); returns 1 or 2. Escape erases the
// box and "Sex:" and returns 0.
int choose_sex(Platform& p);

}  // namespace vellamor
