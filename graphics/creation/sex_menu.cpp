/*
 * Offers the two sexes in a small box and loops on pick_key until Enter or Escape. The cursor
 * counts from 1 and is returned as the sex, which leaves 0 free to mean Escape. "Sex:" stays on
 * the panel only after a choice, beside the chosen name.
 */
#include "graphics/creation/sex_menu.h"

#include "graphics/kit/creation_screen.h"
#include "ui/pick_list.h"

namespace vellamor {

namespace {

void draw_entry(GraphicsLayer& g, int sex, int colour) {
    draw_text_in(g, sex_entry_at(sex), sex_name(sex), colour);
}

}  // namespace

int choose_sex(GraphicsPlatform& p) {
    GraphicsLayer& g = p.graphics;
    draw_placed(g, sex_label, label_colour);
    draw_shadowed_menu_box(g, sex_menu_box, menu_colour);
    draw_entry(g, 1, value_colour);
    draw_entry(g, 2, value_colour);
    PickList menu = pick_list_at_first({sex_name(1), sex_name(2)});
    draw_entry(g, menu.cursor, highlight_colour);

    for (;;) {
        const PickOutcome o = pick_key(menu, read_whole_key(p.keyboard));
        switch (o.action) {
            case PickAction::moved:
                draw_entry(g, o.from, value_colour);
                draw_entry(g, menu.cursor, highlight_colour);
                break;
            case PickAction::chosen:
                // Must precede the name: its text starts at y 125 and reaches into the box, whose
                // top edge is y 130.
                erase_box_and_shadow(g, sex_menu_box);
                draw_text_in(g, chosen_sex_at, sex_name(menu.cursor), value_colour);
                return menu.cursor;
            case PickAction::back:
                erase_box_and_shadow(g, sex_menu_box);
                draw_placed(g, sex_label, panel_colour);
                return 0;
            case PickAction::none:
            case PickAction::repainted:
            case PickAction::reroll:
                break;
        }
    }
}

}  // namespace vellamor
