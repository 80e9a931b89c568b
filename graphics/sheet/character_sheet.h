#pragma once
// The character sheet screen with its command box.

#include "platform/platform.h"

namespace vellamor {

// Reads the record from "QELTEMP.DAT" (deleting it), re-enters the graphics
// mode and draws the sheet. Reads no keys; the sheet stays on the screen and
// the drawing colour is left at 12.
void show_character_sheet(Platform& p);

}  // namespace vellamor
