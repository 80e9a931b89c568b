/*
 * Turns the console's cells into what a terminal can show: palette numbers, bold where brightness
 * depends on it, and glyphs. The conversions keep no state, and Terminal calls them cell by cell
 * while it paints through curses. console_as_terminal_text builds on the same ones to write a
 * whole screen as raw escapes, for use once curses has ended.
 */
#include "backends/terminal/terminal_colours.h"

#include <array>

#include "platform/cp437.h"

namespace vellamor {
namespace {

// Nearest entries of the 256-colour palette (6 x 6 x 6 cube from 16, grey
// ramp from 232) to 000000 0000AA 00AA00 00AAAA AA0000 AA00AA AA5500 AAAAAA
// 555555 5555FF 55FF55 55FFFF FF5555 FF55FF FFFF55 FFFFFF.
constexpr std::array<int, 16> xterm256_entries{16,  19, 34, 37, 124, 127, 130, 248,
                                               240, 63, 83, 87, 203, 207, 227, 231};

// Bits 1 and 3 (green and bright) stay while bits 0 and 2 change places: 12 (1100) becomes 9
// (1001), and 1 becomes 4.
int swap_red_blue(int colour) {
    return (colour & ~5) | ((colour & 1) << 2) | ((colour & 4) >> 2);
}

char ascii_stand_in(std::uint8_t ch) {
    if (ch >= 32 && ch < 127) return static_cast<char>(ch);
    if ((ch >= 176 && ch <= 178) || (ch >= 219 && ch <= 223) || ch == 254) return '#';
    // 186, 196 and 205 lie inside 180-218, so both line tests must come before the one for '+'.
    if (ch == 196 || ch == 205) return '-';
    if (ch == 179 || ch == 186) return '|';
    if (ch >= 180 && ch <= 218) return '+';
    if (ch == 0 || ch == 255) return ' ';
    return '?';
}

void append_sgr(std::string& out, const Cell& cell, ColourDepth depth) {
    // The leading 0 clears bold left by the cell before, which a new colour alone would keep.
    out += "\x1b[0";
    if (depth == ColourDepth::xterm256) {
        out.append(";38;5;").append(std::to_string(terminal_colour(cell.fg, depth)));
        out.append(";48;5;").append(std::to_string(terminal_colour(cell.bg, depth)));
    } else {
        const int fg = terminal_colour(cell.fg, depth);
        if (bright_by_bold(cell.fg, depth)) out += ";1";
        // Numbers 8-15 have their own codes, 90-97: PC colour 12 gives 91 at sixteen colours, but
        // 1;31 at eight.
        out.append(";").append(std::to_string(fg < 8 ? 30 + fg : 90 + fg - 8));
        out.append(";").append(std::to_string(40 + terminal_colour(cell.bg & 7, depth)));
    }
    out += 'm';
}

}  // namespace

int terminal_colour(int pc_colour, ColourDepth depth) {
    pc_colour &= 15;
    switch (depth) {
        case ColourDepth::xterm256:
            return xterm256_entries[static_cast<std::size_t>(pc_colour)];
        case ColourDepth::sixteen:
            return swap_red_blue(pc_colour);
        case ColourDepth::eight:
        case ColourDepth::none:
            break;
    }
    return swap_red_blue(pc_colour & 7);
}

bool bright_by_bold(int pc_colour, ColourDepth depth) {
    return depth == ColourDepth::eight && (pc_colour & 8) != 0;
}

char32_t terminal_glyph(std::uint8_t cp437, bool unicode) {
    if (!unicode) return static_cast<char32_t>(ascii_stand_in(cp437));
    if (cp437 == 0) return U' ';
    return cp437_to_unicode(cp437);
}

std::string console_as_terminal_text(const Console& console, ColourDepth depth, bool unicode) {
    std::string out = "\x1b[0m\x1b[H\x1b[2J";
    for (int row = 1; row <= Console::rows; ++row) {
        if (row > 1) out += "\r\n";
        // The reset that ends a coloured row drops its colours, so the next row's first cell must
        // name its own even when they are unchanged.
        bool first = true;
        Cell last{};
        bool reversed = false;
        for (int column = 1; column <= Console::columns; ++column) {
            const Cell& cell = console.cell(column, row);
            if (depth == ColourDepth::none) {
                const bool marked = console.highlighted(column, row);
                // A full reset can end the reverse video because no other attribute is in use at
                // this depth.
                if (marked != reversed) out += marked ? "\x1b[7m" : "\x1b[0m";
                reversed = marked;
            } else if (first || cell.fg != last.fg || cell.bg != last.bg) {
                append_sgr(out, cell, depth);
            }
            first = false;
            last = cell;
            append_utf8(out, terminal_glyph(cell.ch, unicode));
        }
        if (depth != ColourDepth::none || reversed) out += "\x1b[0m";
    }
    return out;
}

}  // namespace vellamor
