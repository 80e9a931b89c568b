// The text edition's creation chain: one screen on which the character grows
// from the method of rolling to the character menu. The details step, the
// sheet, saving and printing are modules of their own that receive the
// character through the interchange files.
#include "text/text_create.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/colours.h"
#include "rules/edition.h"
#include "rules/races.h"
#include "rules/records.h"
#include "rules/rolling.h"
#include "rules/version.h"
#include "text/cell_kit.h"
#include "text/text_create_chain.h"
#include "text/text_screens.h"
#include "ui/menu_keys.h"

namespace vellamor::text {

// Carries a new character through the creation screen, from the rolling method to the character
// menu. create_character_by owns one CreationChain and hands run_creation_flow a callback; each
// step changes the chain, redraws its part of the panel and answers `chosen` or `back`. The steps
// share a single screen, so each relies on what the one before it drew or blanked. Drawing goes
// mostly through put, which sets the full window again before it writes.
void put(Console& c, int column, int row, std::string_view text, int colour, int background,
         bool highlighted) {
    c.window(1, 1, Console::columns, Console::rows);
    write_at(c, column, row, text, colour, background, highlighted);
}

void draw_scores(Console& c, const Scores& scores) {
    // go_to counts from the window's corner, so a smaller window left by another screen would
    // shift the scores.
    c.window(1, 1, Console::columns, Console::rows);
    c.text_colour(panel_cells::value);
    c.text_background(panel_cells::panel);
    for (int i = 0; i < 6; ++i) {
        c.go_to(15, 10 + i);
        // A score of 9 is written as " 9", so it fully replaces an earlier two-digit score.
        c.write_int(scores[static_cast<std::size_t>(i)], 2);
    }
}

namespace {

void draw_start_screen(Console& c) {
    draw_cell_box(c, 1, 1, 80, 25, colours::cyan);
    draw_cell_box(c, 1, 1, 22, 3, colours::red);
    write_at(c, 1, 2, "  Create a Character", colours::white, colours::red);
    draw_box_shadow(c, 1, 1, 22, 3);
    draw_cell_box(c, 8, 6, 70, 22, panel_cells::panel);
    draw_box_shadow(c, 8, 6, 70, 22);
    // Drawn after the panel because the two overlap: this box's bottom row, 6, is the panel's top
    // row, and its shadow falls on the panel's row 7.
    draw_cell_box(c, 49, 2, 75, 6, colours::magenta);
    draw_box_shadow(c, 49, 2, 75, 6);
    put(c, 51, 3, "Vellamor Version " VELLAMOR_TEXT_VERSION, colours::yellow, colours::magenta);
    put(c, 51, 4, "By " VELLAMOR_AUTHOR, colours::yellow, colours::magenta);
    put(c, 51, 5, "Written in GNU C++", colours::yellow, colours::magenta);
}

// Padded to 46 cells, so that the method screen covers the labels, scores
// and race menu when Escape brings it back. The first row is shorter: from
// column 50 on row 7 stands the version box's shadow.
constexpr std::array<std::string_view, 11> method_lines{{
    "Method of rolling the attributes:   ",
    "",
    "(You should ask your DM if you use any method ",
    "other than method 1.)                         ",
    "",
    "1. Roll 3d6 once, and use the total amount.   ",
    "2. Roll 3d6 twice, using the best of the two. ",
    "3. Roll 4d6 once, and discard the lowest.     ",
    "4. Roll 3d6 twelve times, choose the best six.",
    "5. Use my method, average rolls from 12 to 16.",
    "",
}};
constexpr std::size_t method_width = 46;

// The width of the method screen's row: its first line as it stands, the
// others (the blank ones too) 46 cells.
std::size_t method_row_width(int row) {
    // The first line is 36 characters long and fills columns 10 to 45. At 46 cells it would reach
    // column 55 and wipe part of the shadow.
    return row == 7 ? method_lines.front().size() : method_width;
}

void draw_method_screen(Console& c) {
    int row = 7;
    for (std::string_view text : method_lines) {
        std::string line(text);
        // Pads short and blank lines so that they erase what stood there. A text longer than its
        // row's width would be cut off here.
        line.resize(method_row_width(row), ' ');
        put(c, 10, row++, line, panel_cells::value, panel_cells::panel);
    }
    put(c, 10, 18, "Use which method : ", panel_cells::value, panel_cells::panel);
}

struct Label {
    int column, row;
    std::string_view text;
};
// The values follow their labels directly: the class name starts at column 17 and the scores at
// column 15, where draw_scores puts them.
constexpr std::array<Label, 8> score_labels{{
    {10, 7, "Class: "},
    {10, 8, "Race: "},
    {10, 10, "Str: "},
    {10, 11, "Int: "},
    {10, 12, "Wis: "},
    {10, 13, "Dex: "},
    {10, 14, "Con: "},
    {10, 15, "Cha: "},
}};

// Returns the method key '1'-'5', or 0 on Escape.
int read_method(Platform& p) {
    for (;;) {
        // Column 29 is the cell just after the 19-character prompt that starts at column 10. The
        // cursor is put back there on each pass.
        p.console.go_to(29, 18);
        // A key that gives no MethodKey is ignored and the loop reads on. Method 3 is returned as
        // the character '3', which can't be confused with the 0 for Escape.
        if (const std::optional<MethodKey> m = method_key(read_whole_key(p.keyboard)))
            return m->outcome == StepOutcome::back ? 0 : '0' + m->method;
    }
}

void draw_score_labels(Console& c) {
    // Blanks the method texts and the prompt on row 18 before the labels go on top.
    for (int row = 7; row <= 18; ++row) {
        put(c, 10, row, std::string(method_row_width(row), ' '), panel_cells::value,
            panel_cells::panel);
    }
    for (const Label& l : score_labels)
        put(c, l.column, l.row, l.text, panel_cells::label, panel_cells::panel);
}

void roll(CreationChain& chain) {
    // Going back can bring the chain here again, so the race list is rebuilt unstarred and the
    // class cursor forgotten before the new roll.
    chain.races.clear();
    for (int race = 1; race <= race_count; ++race) {
        chain.races.push_back(race_name(race, Edition::text));
    }
    chain.class_cursor = ClassCursorMemory{};
    chain.p.random.seed_from_clock(chain.p.clock);
    AbilitySet set;
    // The chain keeps the method as a key, so '3' becomes 3 here.
    roll_abilities(chain.method - '0', set, chain.p.random);
    chain.rolled = set.scores();
    // The character gets its own copy, because the racial adjustment changes these scores while
    // chain.rolled keeps the roll.
    chain.character.scores = chain.rolled;
    draw_scores(chain.p.console, chain.rolled);
}

// Escape blanks the class name.
StepOutcome run_details(CreationChain& chain) {
    Platform& p = chain.p;
    // Has to come before details_step, which reads this request.
    write_details_request(p.files, make_details_request(chain.character));
    if (details_step(p, chain.rules) == StepOutcome::back) {
        // Clears columns 17 to 45 and so stops short of the version box's shadow, which starts at
        // column 50.
        put(p.console, 17, 7, std::string(29, ' '), panel_cells::value, panel_cells::panel);
        return StepOutcome::back;
    }
    // Read only after a choice, since Escape writes no reply.
    chain.character.details =
        read_details_reply(p.files, creation_rules_of(Edition::text).alignment_capacity);
    return StepOutcome::chosen;
}

void draw_details(Console& c, const Character& ch) {
    // Most value columns are the label's column plus its length: "Height: " has 8 characters, so
    // 45 gives 53. The saving throws leave one blank more. Values are written without padding, so
    // a shorter one would not erase a longer one beneath it.
    const auto pair = [&](int column, int row, std::string_view label_text, int value_column,
                          int value) {
        put(c, column, row, label_text, panel_cells::label, panel_cells::panel);
        put(c, value_column, row, std::to_string(value), panel_cells::value, panel_cells::panel);
    };
    const DetailsReply& d = ch.details;
    pair(45, 12, "Height: ", 53, ch.height);
    pair(45, 13, "Weight: ", 53, ch.weight);
    pair(45, 14, "Age: ", 50, ch.age);
    pair(45, 15, "Experience: ", 57, ch.experience);
    pair(45, 16, "Gp: ", 49, d.Money);
    pair(45, 17, "HitPoints: ", 56, d.HitPoints);
    pair(10, 17, "Level: ", 17, ch.level);
    put(c, 25, 10, "SAVING THROWS", panel_cells::label, panel_cells::panel);
    pair(27, 11, "P/P/D:", 34, d.SaveParalyzation);
    pair(27, 12, "R/S/W:", 34, d.SaveRodStaffWand);
    pair(27, 13, "Pe/Po:", 34, d.SavePetrification);
    pair(27, 14, "Breat:", 34, d.SaveBreath);
    pair(27, 15, "Spell:", 34, d.SaveSpell);
}

void finish_character(CreationChain& chain) {
    Platform& p = chain.p;
    Character& ch = chain.character;
    // Runs before draw_details so that the panel shows the character as this call leaves it.
    begin_first_level(ch, p.random, p.clock);
    draw_details(p.console, ch);
    ch.name = read_character_name(p);

    Console& c = p.console;
    draw_cell_box(c, 20, 21, 62, 23, colours::brown);
    draw_box_shadow(c, 20, 21, 62, 23);
    put(c, 22, 22, "Press a key to go to the Character Menu", panel_cells::value, colours::brown);
    read_whole_key(p.keyboard);
    run_character_menu(chain);
}

}  // namespace

void create_character_by(Platform& p, RuleSet rules) {
    CreationChain chain(p, rules);
    Console& c = p.console;
    draw_start_screen(c);
    run_creation_flow(Edition::text, [&](CreationStep step) {
        switch (step) {
            case CreationStep::method:
                draw_method_screen(c);
                chain.method = read_method(p);
                // Leaves before the labels are drawn, so the method screen is still intact on the
                // way back.
                if (chain.method == 0) return StepOutcome::back;
                // Must precede the roll step: it blanks rows 7 to 18, which would wipe the scores.
                draw_score_labels(c);
                return StepOutcome::chosen;
            case CreationStep::roll:
                // Asks the user nothing, so it can't answer `back`.
                roll(chain);
                return StepOutcome::chosen;
            case CreationStep::race:
                return run_race_menu(chain);
            case CreationStep::class_menu:
                return run_class_menu(chain);
            case CreationStep::details:
                return run_details(chain);
            case CreationStep::sex:
                return run_sex_choice(chain);
            case CreationStep::finish:
                finish_character(chain);
                return StepOutcome::chosen;
            // Has no work of its own and falls out to the `back` below the switch.
            case CreationStep::done:
                break;
        }
        return StepOutcome::back;
    });
}

void create_character(Platform& p) {
    create_character_by(p, RuleSet::classic);
}

}  // namespace vellamor::text
