// The race, class and sex menus of the text edition's creation screen.
#include <string>
#include <vector>

#include "platform/colours.h"
#include "rules/classes.h"
#include "rules/edition.h"
#include "rules/races.h"
#include "text/cell_kit.h"
#include "text/text_create.h"
#include "text/text_create_chain.h"
#include "ui/pick_list.h"

namespace vellamor::text {
namespace {

// An entry of a menu on red: white when it can be chosen, light grey when
// not; the cursor's entry white on cyan.
void draw_menu_entry(Console& c, int column, int row, const std::string& text, bool highlighted) {
    put(c, column, row, text, entry_available(text) ? 15 : 7,
        highlighted ? panel_cells::highlight : panel_cells::menu, highlighted);
}

// Race code i at (25, 6 + i).
void draw_race_entry(CreationChain& chain, int race, bool highlighted) {
    // Codes count from 1 and the vector from 0: race 1 reads races[0] and stands on row 7, the top
    // row of the menu box.
    draw_menu_entry(chain.p.console, 25, 6 + race, chain.races[static_cast<std::size_t>(race - 1)],
                    highlighted);
}

// Codes 1-15 in the first column from row 7, codes 16-29 in the second.
void draw_class_entry(CreationChain& chain, int code, bool highlighted) {
    // Code 15 ends the first column on row 21; code 16 opens the second on row 16 - 9 = 7 and code
    // 29 ends it on row 20, so both columns stay inside the box of rows 7 to 21.
    const int column = code <= 15 ? 26 : 47;
    const int row = code <= 15 ? 6 + code : code - 9;
    draw_menu_entry(chain.p.console, column, row, chain.classes[static_cast<std::size_t>(code - 1)],
                    highlighted);
}

// The box covers row 7 from column 24 to 66, and with it the shadow cells in columns 50 to 66, so
// the shadow must be drawn again after the box is painted over.
void leave_class_menu(Console& c) {
    draw_cell_box(c, 24, 7, 66, 21, panel_cells::panel);
    restore_version_shadow(c);
}

}  // namespace

// The character changes only when a race is chosen; a reroll or a step back returns before any of
// its fields is written.
StepOutcome run_race_menu(CreationChain& chain) {
    Console& c = chain.p.console;
    Character& ch = chain.character;
    for (int race = 1; race <= race_count; ++race) {
        std::string& entry = chain.races[static_cast<std::size_t>(race - 1)];
        // The text for the current roll replaces the entry, and entry_available later reads from
        // that text whether the race can be chosen.
        entry = race_display_name(entry, chain.rolled);
    }
    put(c, 24, 14, "Press R to reroll", colours::red, panel_cells::panel);
    draw_cell_box(c, 24, 7, 33, 12, panel_cells::menu);
    for (int race = 1; race <= race_count; ++race) draw_race_entry(chain, race, false);
    PickList menu = pick_list_at_first(chain.races);  // Human always is
    menu.rerolls = true;
    draw_race_entry(chain, menu.cursor, true);

    for (PickOutcome o; o.action != PickAction::chosen;) {
        o = pick_key(menu, read_whole_key(chain.p.keyboard));
        switch (o.action) {
            case PickAction::moved:
                draw_race_entry(chain, o.from, false);
                draw_race_entry(chain, menu.cursor, true);
                break;
            case PickAction::reroll:
                return StepOutcome::reroll;
            case PickAction::back:
                return StepOutcome::back;
            case PickAction::chosen:
            case PickAction::none:
            case PickAction::repainted:
                break;
        }
    }

    ch.race = menu.cursor;
    ch.race_name = chain.races[static_cast<std::size_t>(menu.cursor - 1)];
    put(c, 16, 8, ch.race_name, panel_cells::value, panel_cells::panel);
    // Starting from the untouched roll keeps adjustments from piling up: a rolled 10 with a +1
    // race gives 11, and choosing that race again after a step back gives 11 again, not 12.
    ch.scores = chain.rolled;
    apply_racial_adjustment(ch.scores, ch.race, +1);
    draw_scores(c, ch.scores);
    return StepOutcome::chosen;
}

// Needs the race and the adjusted scores that run_race_menu left in the character, since the class
// names are built from both. A step back puts the rolled scores in place again.
StepOutcome run_class_menu(CreationChain& chain) {
    Console& c = chain.p.console;
    Character& ch = chain.character;
    // The loop appends, so a second visit without this would keep the old entries in front, and
    // classes[code - 1] would show texts made for the earlier race and scores.
    chain.classes.clear();
    for (int code = 1; code <= class_count; ++code) {
        chain.classes.push_back(class_display_name(class_name(code, Edition::text), code, ch.race,
                                                   ch.scores, chain.rules));
    }
    draw_cell_box(c, 24, 7, 66, 21, panel_cells::menu);
    for (int code = 1; code <= class_count; ++code) draw_class_entry(chain, code, false);

    PickList menu;
    menu.entries = chain.classes;
    menu.cursor = chain.class_cursor.opening(ch.race, menu.entries);
    // A Human with Str, Int, Wis and Dex all below 9 may take no class: the
    // entries all stay grey and only Escape leads on.
    if (first_available(menu.entries) != 0) draw_class_entry(chain, menu.cursor, true);

    for (;;) {
        const PickOutcome o = pick_key(menu, read_whole_key(chain.p.keyboard));
        // This stands before the switch because two of the cases return; the cursor object has to
        // hear of those outcomes too, as it supplies the opening position of the next visit.
        chain.class_cursor.note(o.action, menu.cursor, ch.race);
        switch (o.action) {
            case PickAction::moved:
                draw_class_entry(chain, o.from, false);
                draw_class_entry(chain, menu.cursor, true);
                break;
            case PickAction::chosen:
                // The box goes first: the class name starts at column 17 of row 7 and can run past
                // column 24, where painting over the box would cut it off.
                leave_class_menu(c);
                ch.class_code = menu.cursor;
                ch.class_name = chain.classes[static_cast<std::size_t>(menu.cursor - 1)];
                put(c, 17, 7, ch.class_name, panel_cells::value, panel_cells::panel);
                return StepOutcome::chosen;
            case PickAction::back:
                leave_class_menu(c);
                put(c, 16, 8, std::string(9, ' '), panel_cells::value, panel_cells::panel);
                // The race is being given up, so its adjustment goes with it; the race code and
                // name stay in the character until another race is chosen.
                ch.scores = chain.rolled;
                draw_scores(c, ch.scores);
                return StepOutcome::back;
            case PickAction::none:
            case PickAction::repainted:
            case PickAction::reroll:
                break;
        }
    }
}

// Escape takes "Sex:" and the alignment line away; this edition then rolls
// afresh, and the race and class shown belong to the old scores and go with
// them.
StepOutcome run_sex_choice(CreationChain& chain) {
    // "Male" is padded to the six cells of "Female" so that both highlight bars are equally wide;
    // the padded text is also what sex_name receives.
    static constexpr const char* names[] = {"Male  ", "Female"};
    Console& c = chain.p.console;
    put(c, 45, 11, "Sex:", panel_cells::label, panel_cells::panel);
    draw_cell_box(c, 49, 11, 56, 12, panel_cells::menu);
    const auto draw = [&](int sex, bool highlighted) {
        put(c, 50, 10 + sex, names[sex - 1], panel_cells::value,
            highlighted ? panel_cells::highlight : panel_cells::menu, highlighted);
    };
    draw(1, false);
    draw(2, false);
    PickList menu = pick_list_at_first({names[0], names[1]});
    draw(menu.cursor, true);

    for (;;) {
        const PickOutcome o = pick_key(menu, read_whole_key(chain.p.keyboard));
        switch (o.action) {
            case PickAction::moved:
                draw(o.from, false);
                draw(menu.cursor, true);
                break;
            case PickAction::chosen:
                // The chosen name is written on row 11 inside this same area, so the box has to be
                // painted over before it.
                draw_cell_box(c, 49, 11, 56, 12, panel_cells::panel);
                chain.character.sex = menu.cursor;
                chain.character.sex_name = names[menu.cursor - 1];
                put(c, 50, 11, chain.character.sex_name, panel_cells::value, panel_cells::panel);
                return StepOutcome::chosen;
            case PickAction::back:
                draw_cell_box(c, 49, 11, 56, 12, panel_cells::panel);
                put(c, 45, 11, "    ", panel_cells::value, panel_cells::panel);
                // The 22 cells are the 7 of "Align: " from column 45 and 15 for the alignment name
                // from column 52, ending at column 66.
                put(c, 45, 10, std::string(22, ' '), panel_cells::value, panel_cells::panel);
                put(c, 16, 8, std::string(9, ' '), panel_cells::value, panel_cells::panel);
                put(c, 17, 7, std::string(29, ' '), panel_cells::value, panel_cells::panel);
                return StepOutcome::back;
            case PickAction::none:
            case PickAction::repainted:
            case PickAction::reroll:
                break;
        }
    }
}

}  // namespace vellamor::text
