/*
 * Applies one key to a name being typed and reports which cell to redraw and how.
 */
#include "ui/name_entry.h"

namespace vellamor {

NameOutcome name_key(NameEntry& e, KeyPress k) {
    if (k.is(key::enter)) return {NameAction::done};
    if (k.is(key::backspace)) {
        if (e.cell == 1) return {NameAction::refused};
        --e.cell;
        // The cell is always one more than the name's length here, so past the first cell there is
        // a character to take back.
        const char ch = e.name.back();
        e.name.pop_back();
        return {NameAction::taken_back, e.cell, ch};
    }
    if (k.extended || k.code < 32 || k.code == 127) return {};
    const char ch = static_cast<char>(k.code);
    if (e.cell < e.cells) {
        e.name.push_back(ch);
        return {NameAction::kept, e.cell++, ch};
    }
    const char replaced = e.last_cell;
    e.last_cell = ch;
    return {NameAction::shown, e.cell, ch, replaced};
}

}  // namespace vellamor
