#pragma once
// What the terminal type (TERM) allows, read from its terminfo entry before
// the screen is taken.

#include <string>

namespace vellamor {

struct TerminalType {
    bool found = false;          // TERM names a type the terminfo database has
    bool places_cursor = false;  // it can move the cursor, so a screen can be drawn
    // What gives the terminal back when the run must end at once: attributes
    // off, the cursor shown, the keypad and the normal screen back.
    std::string restore;
};

// Reads the entry for TERM on standard output's terminal.
TerminalType look_up_terminal_type();

}  // namespace vellamor
