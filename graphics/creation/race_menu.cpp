/*
 * Draws the six races in colours that follow the rolled scores and lets pick_key turn keys into a
 * RaceChoice. The caller owns the RaceList and run_race_menu rewrites it in place, so its marks
 * last until fresh_race_list replaces it. Menu cursor and race number both count from 1, which is
 * why the cursor is returned as the race.
 */
#include "graphics/creation/race_menu.h"

#include <vector>

#include "graphics/kit/creation_screen.h"
#include "rules/races.h"
#include "ui/pick_list.h"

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
    // Comes before drawing and before the PickList is built, so colours and cursor judge the same
    // text.
    for (std::string& entry : races) entry = race_display_name(entry, rolled);
    for (int r = 1; r <= race_count; ++r)
        draw_entry(g, races, r, entry_colour(races[static_cast<std::size_t>(r - 1)]));

    PickList menu = pick_list_at_first({races.begin(), races.end()});  // Human is always available
    menu.rerolls = true;
    draw_entry(g, races, menu.cursor, highlight_colour);

    for (;;) {
        const PickOutcome o = pick_key(menu, read_whole_key(p.keyboard));
        switch (o.action) {
            case PickAction::moved:
                // Skips entry_colour, which holds as long as the cursor rests only on available
                // entries.
                draw_entry(g, races, o.from, value_colour);
                draw_entry(g, races, menu.cursor, highlight_colour);
                break;
            case PickAction::chosen:
                erase_menu(g);
                return {StepOutcome::chosen, menu.cursor};
            case PickAction::reroll:
                // Text in the box's own colour vanishes while box and hint stay standing.
                for (int r = 1; r <= race_count; ++r) draw_entry(g, races, r, menu_colour);
                return {StepOutcome::reroll, 0};
            case PickAction::back:
                erase_menu(g);
                return {StepOutcome::back, 0};
            case PickAction::none:
            case PickAction::repainted:
                break;
        }
    }
}

}  // namespace vellamor
