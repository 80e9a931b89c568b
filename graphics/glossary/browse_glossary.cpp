#include "graphics/glossary/browse_glossary.h"

#include "graphics/kit/start_graphics.h"
#include "rules/glossary_table.h"
#include "ui/glossary_browser.h"

namespace vellamor {
namespace {

using namespace glossary_layout;

// What the screen shows: the browser's place, and the term whose
// definition stands in the box, so that it can be erased exactly.
struct GlossaryScreen {
    GlossaryBrowser browser;
    GlossaryBrowser shown_definition;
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

void show_selection(GraphicsLayer& g, GlossaryScreen& s) {
    const GlossaryBrowser& at = s.browser;
    draw_term(g, at.page, at.row, red);
    set_text_style(g, definition_text);
    draw_definition(g, s.shown_definition.page, s.shown_definition.row, blue);
    draw_definition(g, at.page, at.row, white);
    s.shown_definition = at;
    set_text_style(g, term_text);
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

    GlossaryScreen screen;
    draw_page(g, screen.browser.page, white);
    show_selection(g, screen);
    for (;;) {
        const GlossaryOutcome o = glossary_key(screen.browser, read_whole_key(p.keyboard));
        switch (o.action) {
            case GlossaryAction::left:
                g.close_graphics();
                return;
            case GlossaryAction::none:
                break;
            case GlossaryAction::refused:
                p.console.bell();
                break;
            case GlossaryAction::stepped:
                draw_term(g, o.from.page, o.from.row, white);
                show_selection(g, screen);
                break;
            case GlossaryAction::turned:
                draw_page(g, o.from.page, blue);
                draw_page(g, screen.browser.page, white);
                show_selection(g, screen);
                break;
            case GlossaryAction::reselected:
                show_selection(g, screen);
                break;
        }
    }
}

}  // namespace vellamor
