#include "ui/menu_keys.h"
#include "graphics/glossary/browse_glossary.h"

#include <array>
#include <string_view>

#include "rules/glossary_table.h"
#include "graphics/kit/screen_kit.h"
#include "graphics/kit/start_graphics.h"

namespace vellamor {
namespace {

constexpr int shadow_index = 3;  // cyan's palette entry, swapped to black
constexpr int blue = 1, red = 4, light_grey = 7, dark_grey = 8, light_blue = 9, white = 15;
constexpr int term_size = 6;        // small font, terms and side panel
constexpr int definition_size = 5;  // small font, definition lines

struct PanelText {
    int y;
    std::string_view text;
    int colour;
};

constexpr std::array<PanelText, 11> side_panel{{
    {22, "Glossary", light_blue},
    {38, "from the", light_blue},
    {68, "2nd Edition", blue},
    {84, "Player's", blue},
    {100, "Handbook", blue},
    {162, "Use PgUp,", light_grey},
    {178, "PgDn, and", light_grey},
    {194, "the arrow", light_grey},
    {210, "keys.", light_grey},
    {242, "Press ESC", light_grey},
    {258, "to exit", light_grey},
}};

struct FramedBox {
    Box box;
    int colour;
    int shadow_depth;
};

// Frame, left list, right list, definition box: each shadow lands before its box.
constexpr std::array<FramedBox, 4> boxes{{
    {{15, 5, 510, 345}, red, 10},
    {{25, 15, 250, 265}, blue, 6},
    {{270, 15, 495, 265}, blue, 6},
    {{25, 275, 495, 336}, blue, 6},
}};

constexpr int rows_per_list = glossary_rows / 2;
constexpr int left_list_x = 30, right_list_x = 275;
constexpr int definition_x = 30;

// Rows 1-17 stand down the left list, rows 18-34 down the right one, 14 px apart.
constexpr Point term_position(int row) {
    const bool left = row <= rows_per_list;
    const int k = left ? row : row - rows_per_list;
    return {left ? left_list_x : right_list_x, 14 * k + 6};
}

constexpr Point definition_position(int line) {
    return {definition_x, 14 * line + 263};
}

// The browser's state for one visit. The previous page and row name the
// term whose definition is on the screen, so it can be erased exactly.
struct GlossaryCursor {
    int page = 1;
    int row = 1;
    int previous_page = 1;
    int previous_row = 1;
};

void draw_side_panel(GraphicsLayer& g) {
    // All grey layers go down before any final text, so no text's shadow
    // ever covers a neighbour's face.
    for (const PanelText& t : side_panel) draw_text_in(g, {535, t.y + 2}, t.text, dark_grey);
    for (const PanelText& t : side_panel) draw_text_in(g, {534, t.y + 1}, t.text, dark_grey);
    for (const PanelText& t : side_panel) draw_text_in(g, {533, t.y}, t.text, t.colour);
}

void draw_term(GraphicsLayer& g, int page, int row, int colour) {
    draw_text_in(g, term_position(row), glossary_term(page, row, Edition::graphics), colour);
}

// Drawing a page in blue erases it: the strokes land exactly on its own.
void draw_page(GraphicsLayer& g, int page, int colour) {
    for (int row = 1; row <= glossary_rows; ++row) draw_term(g, page, row, colour);
}

void draw_definition(GraphicsLayer& g, int page, int row, int colour) {
    for (int line = 1; line <= definition_lines; ++line)
        draw_text_in(g, definition_position(line), glossary_definition(page, row, line), colour);
}

void show_selection(GraphicsLayer& g, GlossaryCursor& c) {
    draw_term(g, c.page, c.row, red);
    g.set_text_style(font::small, 0, definition_size);
    draw_definition(g, c.previous_page, c.previous_row, blue);
    draw_definition(g, c.page, c.row, white);
    c.previous_page = c.page;
    c.previous_row = c.row;
    g.set_text_style(font::small, 0, term_size);
}

void step_row(GraphicsLayer& g, GlossaryCursor& c, int step) {
    draw_term(g, c.page, c.row, white);
    c.row += step;
    if (c.row < 1) c.row = glossary_rows;
    if (c.row > glossary_rows) c.row = 1;
}

void turn_page(GraphicsLayer& g, GlossaryCursor& c, int step) {
    draw_page(g, c.page, blue);
    c.page += step;
    c.row = 1;
}

enum class Next { selection, page };

// Reads keys until one asks for a redraw and sets `next` to what must be
// drawn. ESC closes graphics and ends the visit: the result is then false.
bool read_command(Platform& p, GlossaryCursor& c, Next& next) {
    GraphicsLayer& g = *p.graphics;
    for (;;) {
        const int code = p.keyboard.read_key();
        if (code == key::escape) {
            g.close_graphics();
            return false;
        }
        if (const int step = character_step(code)) {
            step_row(g, c, step);
            next = Next::selection;
            return true;
        }
        if (code != 0) continue;

        switch (p.keyboard.read_key()) {
            case scan::page_up:
                if (c.page == 1) {
                    p.console.bell();
                    continue;
                }
                turn_page(g, c, -1);
                next = Next::page;
                return true;
            case scan::page_down:
                if (c.page == glossary_pages) {
                    p.console.bell();
                    continue;
                }
                turn_page(g, c, +1);
                next = Next::page;
                return true;
            case scan::up:
                step_row(g, c, -1);
                break;
            case scan::down:
                step_row(g, c, +1);
                break;
            default:
                break;  // any other extended key shows the same selection again
        }
        next = Next::selection;
        return true;
    }
}

}  // namespace

void browse_glossary(Platform& p) {
    start_graphics(p);
    GraphicsLayer& g = *p.graphics;
    set_background(g, shadow_index);

    g.set_text_style(font::small, 0, term_size);
    draw_side_panel(g);
    for (const FramedBox& b : boxes)
        draw_shadowed_box(g, b.box, b.colour, b.shadow_depth, shadow_index);

    GlossaryCursor cursor;
    Next next = Next::page;
    do {
        if (next == Next::page) draw_page(g, cursor.page, white);
        show_selection(g, cursor);
    } while (read_command(p, cursor, next));
}

}  // namespace vellamor
