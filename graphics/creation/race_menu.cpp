#include "graphics/creation/race_menu.h"

#include <vector>

#include "graphics/kit/creation_screen.h"
#include "rules/races.h"
#include "ui/menu_cursor.h"
#include "ui/menu_keys.h"

namespace vellamor {

namespace {

int entry_colour(const std::string& entry) {
    return entry_available(entry) ? value_colour : unavailable_colour;
}

void draw_entry(GraphicsLayer& g, const RaceList& races, int race, int colour) {
    draw_text_in(g, race_entry_at(race), races[static_cast<std::size_t>(race - 1)], colour);
}

void erase_menu(GraphicsLayer& g) {
    draw_placed(g, reroll_hint, panel_colour);
    erase_box_and_shadow(g, race_menu_box);
}

}  // namespace

RaceList fresh_race_list() {
    RaceList list;
    for (int r = 1; r <= race_count; ++r)
        list[static_cast<std::size_t>(r - 1)] = race_name(r, Edition::graphics);
    return list;
}

RaceChoice run_race_menu(GraphicsPlatform& p, RaceList& races, const Scores& rolled) {
    GraphicsLayer& g = p.graphics;
    draw_shadowed_menu_box(g, race_menu_box, menu_colour);
    draw_placed(g, reroll_hint, menu_colour);
    for (std::string& entry : races) entry = race_display_name(entry, rolled);
    for (int r = 1; r <= race_count; ++r)
        draw_entry(g, races, r, entry_colour(races[static_cast<std::size_t>(r - 1)]));

    const std::vector<std::string> entries(races.begin(), races.end());
    int cursor = first_available(entries);  // Human is always available
    draw_entry(g, races, cursor, highlight_colour);

    for (;;) {
        const KeyPress k = read_whole_key(p.keyboard);
        if (const int step = menu_step(k)) {
            draw_entry(g, races, cursor, value_colour);
            cursor = step_cursor(entries, cursor, step);
            draw_entry(g, races, cursor, highlight_colour);
        } else if (k.is(key::enter)) {
            erase_menu(g);
            return {RaceMenuResult::chosen, cursor};
        } else if (is_letter(k, 'R')) {
            for (int r = 1; r <= race_count; ++r) draw_entry(g, races, r, menu_colour);
            return {RaceMenuResult::reroll, 0};
        } else if (k.is(key::escape)) {
            erase_menu(g);
            return {RaceMenuResult::back, 0};
        }
    }
}

}  // namespace vellamor
