#include "backends/terminal/terminal_type.h"

#include <unistd.h>

#include <cstring>

// Alone in this file: term.h names its capabilities as macros (columns, lines, ...).
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

namespace vellamor {
namespace {

// A string capability without its padding ("$<5>"); empty where the type has none.
std::string capability(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
    std::string out;
    for (const char* p = value; *p != 0; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            if (const char* close = std::strchr(p, '>'); close != nullptr) {
                p = close;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

}  // namespace

TerminalType look_up_terminal_type() {
    TerminalType type;
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return type;
    type.found = true;
    // A printing terminal ("hc") cannot show a screen even where it could move.
    type.places_cursor = !capability("cup").empty() && tigetflag("hc") <= 0;
    type.restore =
        capability("sgr0") + capability("cnorm") + capability("rmkx") + capability("rmcup");
    del_curterm(cur_term);
    return type;
}

}  // namespace vellamor
