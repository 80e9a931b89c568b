/*
 * Runs the class menu as a loop over a PickList: the entries are built and drawn once, then a
 * key's outcome repaints just the entries it touches. The cursor memory outlives the call, giving
 * the opening position and being told of the outcomes. Class codes count from 1 and list positions
 * from 0.
 */
#include "graphics/creation/class_menu.h"

#include <string>
#include <utility>
#include <vector>

#include "graphics/kit/creation_screen.h"
#include "rules/classes.h"
#include "ui/pick_list.h"

namespace vellamor {

namespace {

// This menu's shadow is not the usual one: its horizontal lines start under
// the box's left edge.
void draw_menu(GraphicsLayer& g) {
    // The box ends at 530, 325, so the shadow fills x 531 to 537 and y 326 to 332, the outer edge
    // erase_menu() has to cover.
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

int run_class_menu(GraphicsPlatform& p, ClassCursorMemory& cursor, int race, const Scores& adjusted,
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

    PickList menu;
    // Must come before the move below, which empties the list.
    menu.cursor = cursor.opening(race, list);
    menu.entries = std::move(list);
    // With nothing available the cursor has no entry to mark, and a highlight would make a grey
    // entry look open.
    if (first_available(menu.entries) != 0)
        draw_entry(g, menu.entries, menu.cursor, highlight_colour);

    for (;;) {
        const PickOutcome o = pick_key(menu, read_whole_key(p.keyboard));
        // Noted before the switch, as two of its cases return.
        cursor.note(o.action, menu.cursor, race);
        switch (o.action) {
            case PickAction::moved:
                // The entry left behind takes the colour of available entries again.
                draw_entry(g, menu.entries, o.from, value_colour);
                draw_entry(g, menu.entries, menu.cursor, highlight_colour);
                break;
            case PickAction::chosen:
                erase_menu(g);
                return menu.cursor;
            case PickAction::back:
                erase_menu(g);
                // Codes start at 1, so 0 is free to mean Escape.
                return 0;
            case PickAction::none:
            case PickAction::repainted:
            case PickAction::reroll:
                break;
        }
    }
}

}  // namespace vellamor
