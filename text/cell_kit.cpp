/*
 * Draws boxes, shadows and coloured texts straight on the console, whose window and colours carry
 * over from one call to the next.
 */
#include "text/cell_kit.h"

namespace vellamor {

void draw_cell_box(Console& c, int x1, int y1, int x2, int y2, int background) {
    c.window(x1, y1, x2, y2);
    c.text_background(background);
    c.clear();
}

void draw_cell_shadow(Console& c, int column, int row_from, int row_to, int row, int column_from,
                      int column_to) {
    c.window(1, 1, Console::columns, Console::rows);
    c.text_colour(0);
    for (int r = row_from; r <= row_to; ++r) {
        c.go_to(column, r);
        c.write_char(full_block);
    }
    for (int col = column_from; col <= column_to; ++col) {
        c.go_to(col, row);
        c.write_char(full_block);
    }
}

void draw_box_shadow(Console& c, int x1, int y1, int x2, int y2) {
    // Box (10, 5)-(20, 8) gets column 21, rows 6 to 9, and row 9, columns 11 to 21; both strokes
    // write the corner.
    draw_cell_shadow(c, x2 + 1, y1 + 1, y2 + 1, y2 + 1, x1 + 1, x2 + 1);
}

void write_at(Console& c, int column, int row, std::string_view text, int colour, int background,
              bool highlighted) {
    c.go_to(column, row);
    c.text_colour(colour);
    c.text_background(background);
    c.highlight(highlighted);
    c.write(text);
    // Switched off again so later writes aren't taken as highlighted.
    c.highlight(false);
}

}  // namespace vellamor
