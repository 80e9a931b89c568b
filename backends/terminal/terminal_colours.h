#pragma once
// The PC's sixteen text colours and its characters as a terminal can show them.

#include <cstdint>
#include <string>

#include "platform/console.h"

namespace vellamor {

enum class ColourDepth {
    none,      // no colours (the terminal has none, or NO_COLOR): reverse video for highlights
    eight,     // 8 colours: bright foregrounds by bold
    sixteen,   // 8 colours and their bright forms
    xterm256,  // the 256-colour palette: the entries nearest the PC's colours
};

// The terminal's colour number for PC colour 0-15. The terminal counts red
// and blue the other way round (bit 0 red, bit 2 blue).
int terminal_colour(int pc_colour, ColourDepth depth);
// Whether a foreground needs bold to look bright at this depth.
bool bright_by_bold(int pc_colour, ColourDepth depth);

// The character to show for a code page 437 byte: its Unicode form, or an
// ASCII stand-in when the terminal cannot show Unicode ('#' for blocks, '-'
// and '|' for lines, '+' for corners, '?' otherwise).
char32_t terminal_glyph(std::uint8_t cp437, bool unicode);

// The whole console as text for the terminal's normal screen: home and clear,
// then 25 rows with colour escapes (at depth `none` reverse video for the
// highlight marks only), each ended with the attributes reset, with a line
// end between rows and none after the last, so that the terminal does not
// scroll when the screen fills it.
std::string console_as_terminal_text(const Console& console, ColourDepth depth, bool unicode);

}  // namespace vellamor
