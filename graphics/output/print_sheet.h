#pragma once
// Printing from the character menu.

#include "platform/platform.h"
#include "ui/character_menu.h"

namespace vellamor {

// Reads the record from "QELTEMP.DAT" (deleting it), shows "Printing. . ."
// while the 27 lines go to the printer and removes it. A printer failure
// shows its reason in the command box's bottom row and returns failed.
CommandResult print_sheet(GraphicsPlatform& p);

}  // namespace vellamor
