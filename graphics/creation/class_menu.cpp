#include "graphics/creation/class_menu.h"

#include <string>
#include <vector>

#include "graphics/kit/creation_screen.h"
#include "rules/classes.h"
#include "ui/menu_cursor.h"
#include "ui/menu_keys.h"

namespace vellamor {

namespace {

// This menu's shadow is not the usual one: its horizontal lines start under
// the box's left edge.
void draw_menu(GraphicsLayer& g) {
    g.set_colour(shadow_colour);
    for (int y = 326; y <= 332; ++y) g.line(141, y, 531, y);
    for (int x = 531; x <= 537; ++x) g.line(x, 112, x, 331);
    draw_solid_box(g, class_menu_box, menu_colour);
}

void draw_entry(GraphicsLayer& g, const std::vector<std::string>& list, int code, int colour) {
    draw_text_in(g, class_entry_at(code), list[static_cast<std::size_t>(code - 1)], colour);
}

// The box and its shadow together; the entries' ink lies inside the box.
void erase_menu(GraphicsLayer& g) {
    draw_solid_box(g, {140, 106, 537, 332}, panel_colour);
}

}  // namespace

int run_class_menu(GraphicsPlatform& p, ClassCursor& cursor, int race, const Scores& adjusted,
                   RuleSet rules) {
    GraphicsLayer& g = p.graphics;
    std::vector<std::string> list;
    for (int code = 1; code <= class_count; ++code)
        list.push_back(
            class_display_name(class_name(code, Edition::graphics), code, race, adjusted, rules));

    draw_menu(g);
    for (int code = 1; code <= class_count; ++code)
        draw_entry(g, list, code,
                   entry_available(list[static_cast<std::size_t>(code - 1)]) ? value_colour
                                                                             : unavailable_colour);

    if (!(cursor.remembered && cursor.remembered_race == race)) cursor.code = 1;
    const bool any_available = first_available(list) != 0;
    if (any_available) {
        if (!entry_available(list[static_cast<std::size_t>(cursor.code - 1)]))
            cursor.code = step_cursor(list, cursor.code, 1);
        draw_entry(g, list, cursor.code, highlight_colour);
    }

    for (;;) {
        const KeyPress k = read_whole_key(p.keyboard);
        if (k.is(key::escape)) {
            erase_menu(g);
            cursor.remembered = true;
            cursor.remembered_race = race;
            return 0;
        }
        if (!any_available) continue;
        if (const int step = menu_step(k)) {
            draw_entry(g, list, cursor.code, value_colour);
            cursor.code = step_cursor(list, cursor.code, step);
            draw_entry(g, list, cursor.code, highlight_colour);
        } else if (k.is(key::enter)) {
            erase_menu(g);
            return cursor.code;
        }
    }
}

}  // namespace vellamor
