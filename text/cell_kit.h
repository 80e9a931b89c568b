#pragma once
// The text edition's drawing conventions: boxes as windows cleared to a
// background, black full-block shadows, and texts at cells in colours.

#include <string_view>

#include "platform/console.h"

namespace vellamor {

constexpr unsigned char full_block = 219;
constexpr unsigned char horizontal_line = 196;

// Window (x1, y1)-(x2, y2) cleared to `background`. Leaves that window set.
void draw_cell_box(Console& c, int x1, int y1, int x2, int y2, int background);

// Black full blocks in column `column` from `row_from` to `row_to`, and on
// row `row` from `column_from` to `column_to`, written in the full screen
// window. Leaves the full screen window set.
void draw_cell_shadow(Console& c, int column, int row_from, int row_to, int row, int column_from,
                      int column_to);

// The usual shadow of a box: the column right of it from its second row to
// one row below it, and the row below it from its second column to the
// shadow column. Leaves the full screen window set.
void draw_box_shadow(Console& c, int x1, int y1, int x2, int y2);

// `text` at (column, row) of the current window in these colours;
// `highlighted` for the entry a menu's cursor stands on.
void write_at(Console& c, int column, int row, std::string_view text, int colour, int background,
              bool highlighted = false);

}  // namespace vellamor
