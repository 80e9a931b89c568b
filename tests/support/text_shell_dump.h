#pragma once
// Console dumps for the shell screens' tests: what a user sees, as text.

#include <string>

#include "platform/console.h"
#include "platform/cp437.h"

namespace vellamor::screen_dump {

// The 25 rows as UTF-8 text, trailing blanks cut, each ended by a line end.
inline std::string screen_text(const Console& c) {
    std::string out;
    for (int row = 1; row <= Console::rows; ++row) {
        std::string line;
        for (int column = 1; column <= Console::columns; ++column)
            append_utf8(line, cp437_to_unicode(c.cell(column, row).ch));
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}

// The colour each cell shows where no text stands, one hex digit a cell: the
// background, or the foreground of a full block (the shadows).
inline std::string screen_colours(const Console& c) {
    std::string out;
    for (int row = 1; row <= Console::rows; ++row) {
        for (int column = 1; column <= Console::columns; ++column) {
            const Cell& cell = c.cell(column, row);
            out += "0123456789ABCDEF"[cell.ch == 219 ? cell.fg : cell.bg];
        }
        out += "\n";
    }
    return out;
}

// The text of `length` cells from (column, row).
inline std::string cells_text(const Console& c, int column, int row, int length) {
    std::string out;
    for (int i = 0; i < length; ++i) out += static_cast<char>(c.cell(column + i, row).ch);
    return out;
}

// Whether two cells look the same: a blank shows no foreground.
inline bool looks_same(const Cell& a, const Cell& b) {
    return a.ch == b.ch && a.bg == b.bg && (a.ch == ' ' || a.fg == b.fg);
}

// Whether `length` cells from (column, row) all show these colours (a
// blank only its background).
inline bool cells_coloured(const Console& c, int column, int row, int length, int fg, int bg) {
    for (int i = 0; i < length; ++i) {
        const Cell& cell = c.cell(column + i, row);
        if (!looks_same(
                cell, Cell{cell.ch, static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg)}))
            return false;
    }
    return true;
}

}  // namespace vellamor::screen_dump
