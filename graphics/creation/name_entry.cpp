#include "graphics/creation/name_entry.h"

#include "graphics/kit/creation_screen.h"
#include "ui/menu_keys.h"

namespace vellamor {

namespace {

void draw_cell(GraphicsLayer& g, int cell, char ch, int colour) {
    draw_text_in(g, name_cell_at(cell), std::string_view(&ch, 1), colour);
}

// Code 127 and the control codes (line breaks and the end-of-file byte 26
// among them) would corrupt the name's line in the record.
bool storable(const KeyPress& k) {
    return !k.extended && k.code >= 32 && k.code != 127;
}

}  // namespace

std::string enter_name(GraphicsPlatform& p) {
    GraphicsLayer& g = p.graphics;
    draw_shadowed_menu_box(g, name_box, menu_colour);
    draw_solid_box(g, name_field, shadow_colour);
    draw_placed(g, name_prompt, label_colour);

    std::string cells(name_cells + 1, ' ');  // cells[1] .. cells[26]
    int c = 1;
    for (;;) {
        const KeyPress k = read_whole_key(p.keyboard);
        if (k.is(key::enter)) break;
        if (k.is(key::backspace)) {
            if (c == 1) {
                p.console.bell();
            } else {
                --c;
                draw_cell(g, c, cells[static_cast<std::size_t>(c)], shadow_colour);
                cells[static_cast<std::size_t>(c)] = ' ';
            }
            continue;
        }
        if (!storable(k)) continue;
        if (c == name_cells) draw_cell(g, c, cells[name_cells], shadow_colour);
        cells[static_cast<std::size_t>(c)] = static_cast<char>(k.code);
        draw_cell(g, c, cells[static_cast<std::size_t>(c)], value_colour);
        if (c < name_cells) ++c;
    }

    std::string name = cells.substr(1, static_cast<std::size_t>(c - 1));
    erase_box_and_shadow(g, name_box);
    draw_placed(g, name_label, label_colour);
    draw_text_in(g, name_at, name, value_colour);
    return name;
}

}  // namespace vellamor
