#pragma once
// The name entry of both editions' creation screens: a field of cells (26
// in the graphics edition, 29 in the text edition) into which the name is
// typed. A character typed into a cell before the last is kept and the
// cursor moves on; one typed into the last cell only shows there, so the
// name keeps one character fewer than the field has cells. Backspace takes
// the last character back (a bell on the first cell), Enter ends the entry.
// Control codes, code 127 and extended keys are not taken: nothing may
// break the record's name line.

#include <string>

#include "ui/menu_keys.h"

namespace vellamor {

struct NameEntry {
    explicit NameEntry(int field_cells) : cells(field_cells) {}

    int cells;
    std::string name;      // the characters kept
    int cell = 1;          // where the next character goes
    char last_cell = ' ';  // what shows in the last cell
};

enum class NameAction {
    none,        // a key the entry does not take
    kept,        // `ch` shown in `cell` and kept; the cursor moved on
    shown,       // `ch` shown in the last cell over `replaced`, not kept
    taken_back,  // `ch` taken back from `cell`, which is blank again
    refused,     // Backspace on the first cell: a bell
    done,        // Enter
};

struct NameOutcome {
    NameAction action = NameAction::none;
    int cell = 0;
    char ch = ' ';
    char replaced = ' ';  // for `shown`: what the last cell showed before
};

NameOutcome name_key(NameEntry& entry, KeyPress k);

}  // namespace vellamor
