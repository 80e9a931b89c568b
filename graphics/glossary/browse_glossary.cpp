#include "graphics/glossary/browse_glossary.h"

#include "graphics/kit/start_graphics.h"
#include "rules/glossary_table.h"
#include "ui/menu_keys.h"

namespace vellamor {
namespace {

using namespace glossary_layout;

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
    for (int d : {2, 1})
        for (const PanelText& t : side_panel)
            draw_text_in(g, {side_panel_x + d, t.y + d}, t.text, dark_grey);
    for (const PanelText& t : side_panel) draw_text_in(g, {side_panel_x, t.y}, t.text, t.colour);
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
    set_text_style(g, definition_text);
    draw_definition(g, c.previous_page, c.previous_row, blue);
    draw_definition(g, c.page, c.row, white);
    c.previous_page = c.page;
    c.previous_row = c.row;
    set_text_style(g, term_text);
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
bool read_command(GraphicsPlatform& p, GlossaryCursor& c, Next& next) {
    GraphicsLayer& g = p.graphics;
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

void browse_glossary(GraphicsPlatform& p) {
    start_graphics(p);
    GraphicsLayer& g = p.graphics;
    set_background(g, shadow_index);

    set_text_style(g, term_text);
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
