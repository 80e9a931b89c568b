#pragma once
// The modules the text edition's creation chain calls, each a screen of its
// own that hands the character on through the interchange files.

#include <string>

#include "platform/colours.h"
#include "platform/platform.h"
#include "rules/records.h"
#include "rules/rule_set.h"
#include "ui/creation_flow.h"

namespace vellamor::text {

// The alignment choice. Reads "QELTEMP" (the request); when an alignment
// is chosen, writes the reply into "QELTEMP" (chosen); Escape writes
// nothing (back).
StepOutcome details_step(Platform& p, RuleSet rules = RuleSet::classic);

// The version box's shadow on row 7, columns 50 to 66, which the class
// menu's box covers; leaves the full screen window set.
void restore_version_shadow(Console& c);

// Reads (and deletes) "QELTEMP.DAT" and draws the character sheet with its
// command box; leaves the console's window on the command box, light red on
// magenta.
void show_character_sheet(Platform& p);

// Reads (and deletes) "QELTEMP.DAT", asks for a file name in the command box
// and writes NAME.DAT, NAME.CHR and NAME.PDF. Returns 0, or the io_error code of a
// failed save, whose reason is then shown in the box's bottom row.
int save_character(Platform& p, RuleSet rules = RuleSet::classic);

// Reads (and deletes) "QELTEMP.DAT" and prints the sheet. Returns 0, or the
// printer's io_error code, whose reason is then shown in the box's bottom row.
int print_sheet(Platform& p);

// The command box that the sheet leaves: its window and its bottom row,
// where the save prompt, "Printing. . .", "Are you sure?" and failure
// reasons stand.
constexpr int command_left = 57, command_top = 17, command_right = 78, command_bottom = 23;
constexpr int command_row = command_bottom - command_top + 1;
constexpr int command_background = colours::magenta;  // magenta
constexpr int command_colour = colours::light_red;    // light red

// Sets the command box's window and its colours.
void enter_command_box(Console& c);
// Clears the bottom row from its second column to the box's right edge in
// the current background, without the scroll that writing the box's last
// cell would cause; leaves the command box's window set.
void clear_command_row(Console& c);
// A failure's reason in the bottom row, then the box's colours again.
void show_command_failure(Console& c, const std::string& reason);
// Reads (and deletes) "QELTEMP.DAT" for printing or saving, then sets the
// command box with its bottom row cleared, where their texts stand.
CharacterRecord take_record_into_command_box(Platform& p);

}  // namespace vellamor::text
