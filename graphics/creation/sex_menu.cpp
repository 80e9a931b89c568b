#include "graphics/creation/sex_menu.h"

#include "graphics/kit/creation_screen.h"
#include "ui/menu_keys.h"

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
    int sex = 1;
    draw_entry(g, sex, highlight_colour);

    for (;;) {
        const KeyPress k = read_whole_key(p.keyboard);
        if (menu_step(k) != 0) {
            draw_entry(g, sex, value_colour);
            sex = 3 - sex;
            draw_entry(g, sex, highlight_colour);
        } else if (k.is(key::enter)) {
            erase_box_and_shadow(g, sex_menu_box);
            draw_text_in(g, chosen_sex_at, sex_name(sex), value_colour);
            return sex;
        } else if (k.is(key::escape)) {
            erase_box_and_shadow(g, sex_menu_box);
            draw_placed(g, sex_label, panel_colour);
            return 0;
        }
    }
}

}  // namespace vellamor
