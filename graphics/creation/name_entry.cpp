/*
 * Runs the name dialog as a loop in which name_key judges one key at a time and changes the
 * NameEntry that holds the text. The outcome names the single cell to repaint, so the field is
 * never redrawn whole. Once the outcome is done, the box goes and the finished name is drawn on
 * the panel from entry.name.
 */
#include "graphics/creation/name_entry.h"

#include "graphics/kit/creation_screen.h"
#include "ui/name_entry.h"

namespace vellamor {

namespace {

void draw_cell(GraphicsLayer& g, int cell, char ch, int colour) {
    draw_text_in(g, name_cell_at(cell), std::string_view(&ch, 1), colour);
}

}  // namespace

std::string enter_name(GraphicsPlatform& p) {
    GraphicsLayer& g = p.graphics;
    draw_shadowed_menu_box(g, name_box, menu_colour);
    draw_solid_box(g, name_field, shadow_colour);
    draw_placed(g, name_prompt, label_colour);

    // A character is erased by drawing it again in the field's black.
    NameEntry entry(name_cells);
    // Tested before any key is read, so a fresh NameOutcome must not count as done.
    for (NameOutcome o; o.action != NameAction::done;) {
        o = name_key(entry, read_whole_key(p.keyboard));
        switch (o.action) {
            case NameAction::kept:
                draw_cell(g, o.cell, o.ch, value_colour);
                break;
            case NameAction::shown:
                // Black first: drawn second, it would cut into strokes the two characters share.
                draw_cell(g, o.cell, o.replaced, shadow_colour);
                draw_cell(g, o.cell, o.ch, value_colour);
                break;
            case NameAction::taken_back:
                draw_cell(g, o.cell, o.ch, shadow_colour);
                break;
            case NameAction::refused:
                p.console.bell();
                break;
            case NameAction::none:
            case NameAction::done:
                break;
        }
    }

    erase_box_and_shadow(g, name_box);
    draw_placed(g, name_label, label_colour);
    draw_text_in(g, name_at, entry.name, value_colour);
    return entry.name;
}

}  // namespace vellamor
