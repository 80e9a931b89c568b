/*
 * Leads the player from the choice of a rolling method to the character menu, one screen step at a
 * time. CreationChain carries out the steps that run_creation_flow asks for and answers with an
 * outcome, from which the flow picks the next one. The steps share the rolled scores, the race
 * list, the class cursor and the character being built. Nothing saves the screen, so a step that
 * is backed out of removes its texts by drawing them again in the panel's colour, which needs the
 * same text at the same place.
 */
#include "graphics/creation/create_character.h"

#include <array>
#include <string>

#include "graphics/creation/character_menu.h"
#include "graphics/creation/class_menu.h"
#include "graphics/creation/name_entry.h"
#include "graphics/creation/race_menu.h"
#include "graphics/creation/sex_menu.h"
#include "graphics/kit/creation_screen.h"
#include "graphics/kit/start_graphics.h"
#include "graphics/sheet/details_step.h"
#include "rules/character.h"
#include "rules/classes.h"
#include "rules/races.h"
#include "rules/records.h"
#include "rules/rolling.h"
#include "ui/creation_flow.h"
#include "ui/menu_keys.h"
#include "ui/pick_list.h"

namespace vellamor {

namespace {

// Serves to show the texts and, with the panel's colour, to remove them.
void draw_method_texts(GraphicsLayer& g, int colour) {
    for (const PlacedText& t : method_texts) draw_placed(g, t, colour);
}

// The method screen: returns the method 1-5, or 0 on Escape.
int choose_method(GraphicsPlatform& p) {
    GraphicsLayer& g = p.graphics;
    draw_method_texts(g, value_colour);
    for (;;) {
        const std::optional<MethodKey> m = method_key(read_whole_key(p.keyboard));
        // A key that means nothing here is dropped without redrawing.
        if (!m) continue;
        if (m->outcome == StepOutcome::back) return 0;
        draw_method_texts(g, panel_colour);
        draw_ability_labels(g, label_colour);
        return m->method;
    }
}

// Redraws the scores the race's adjustment changes, with their new values.
void redraw_adjusted(GraphicsLayer& g, const Scores& before, const Scores& after, int race) {
    // At most two abilities are handled, first and second; a count of 0 draws nothing. The old
    // number is painted out before the new one is drawn, or the digits would overlap.
    const AdjustedAbilities changed = racial_adjustment_abilities(race);
    for (int i = 0; i < changed.count; ++i) {
        const Ability a = i == 0 ? changed.first : changed.second;
        draw_score(g, a, before[static_cast<std::size_t>(a)], panel_colour);
        draw_score(g, a, after[static_cast<std::size_t>(a)], value_colour);
    }
}

// Holds what has to survive between steps. rolled_ keeps the scores as rolled and c_ a copy with
// the race's adjustment, so going back can show the rolled ones without undoing any arithmetic.
class CreationChain {
  public:
    CreationChain(GraphicsPlatform& p, RuleSet rules) : p_(p), g_(p.graphics), rules_(rules) {}

    void run() {
        run_creation_flow(Edition::graphics, [this](CreationStep step) { return run_step(step); });
    }

  private:
    StepOutcome run_step(CreationStep step) {
        switch (step) {
            case CreationStep::method:
                return choose_method();
            case CreationStep::roll:
                roll();
                return StepOutcome::chosen;
            case CreationStep::race:
                return choose_race();
            case CreationStep::class_menu:
                return choose_class();
            case CreationStep::details:
                return choose_details();
            case CreationStep::sex:
                return choose_sex_step();
            case CreationStep::finish:
                finish();
                return StepOutcome::chosen;
            case CreationStep::done:
                break;
        }
        // Reached for done, which has no work of its own.
        return StepOutcome::back;
    }

    StepOutcome choose_method() {
        // The qualified name is needed: inside the class, plain choose_method finds this member,
        // which takes no argument.
        method_ = vellamor::choose_method(p_);
        return method_ == 0 ? StepOutcome::back : StepOutcome::chosen;
    }

    void roll() {
        // A new roll can open other races and classes, so the race list and the remembered class
        // cursor start afresh with it.
        races_ = fresh_race_list();
        cursor_ = ClassCursorMemory{};
        AbilitySet set;
        p_.random.seed_from_clock(p_.clock);
        roll_abilities(method_, set, p_.random);
        rolled_ = set.scores();
        draw_scores(g_, rolled_, value_colour);
    }

    // On a reroll the scores go; on Escape the labels with them.
    StepOutcome choose_race() {
        // races_ is a member so that the list lasts when the player comes back from the class menu
        // without a new roll.
        const RaceChoice choice = run_race_menu(p_, races_, rolled_);
        switch (choice.result) {
            case StepOutcome::reroll:
                draw_scores(g_, rolled_, panel_colour);
                return StepOutcome::reroll;
            case StepOutcome::back:
                draw_scores(g_, rolled_, panel_colour);
                draw_ability_labels(g_, panel_colour);
                return StepOutcome::back;
            case StepOutcome::chosen:
                break;
        }
        // Clears the class, details and sex left by an earlier pass before the race is set. The
        // adjustment then goes on a fresh copy of the rolled scores, so choosing a race repeatedly
        // does not add it up.
        c_ = Character{};
        c_.race = choice.race;
        c_.race_name = race_name(choice.race, Edition::graphics);
        c_.scores = rolled_;
        apply_racial_adjustment(c_.scores, choice.race, +1);
        draw_text_in(g_, race_name_at, c_.race_name, value_colour);
        redraw_adjusted(g_, rolled_, c_.scores, choice.race);
        return StepOutcome::chosen;
    }

    // Escape takes the race's adjustment and name back.
    StepOutcome choose_class() {
        const int code = run_class_menu(p_, cursor_, c_.race, c_.scores, rules_);
        if (code == 0) {
            // The arguments are swapped against choose_race(): the adjusted numbers are painted
            // out and the rolled ones drawn. c_.scores stays adjusted, which does no harm because
            // choose_race() sets it anew.
            redraw_adjusted(g_, c_.scores, rolled_, c_.race);
            draw_text_in(g_, race_name_at, c_.race_name, panel_colour);
            return StepOutcome::back;
        }
        c_.class_code = code;
        c_.class_name = class_name(code, Edition::graphics);
        draw_text_in(g_, class_name_at, c_.class_name, value_colour);
        return StepOutcome::chosen;
    }

    // Escape takes the class name back.
    StepOutcome choose_details() {
        // details_step() is not handed the character and returns just an outcome, so the data goes
        // through p_.files: the request has to be written before the step, and the reply is read
        // once the step has not been backed out of.
        write_details_request(p_.files, make_details_request(c_));
        if (details_step(p_, rules_) == StepOutcome::back) {
            draw_text_in(g_, class_name_at, c_.class_name, panel_colour);
            return StepOutcome::back;
        }
        c_.details =
            read_details_reply(p_.files, creation_rules_of(Edition::graphics).alignment_capacity);
        return StepOutcome::chosen;
    }

    // Escape takes the alignment back, for the details step to show afresh.
    StepOutcome choose_sex_step() {
        c_.sex = choose_sex(p_);
        // 0 is Escape; another value is the sex and gets its name here.
        if (c_.sex != 0) {
            c_.sex_name = sex_name(c_.sex);
            return StepOutcome::chosen;
        }
        draw_text_in(g_, align_label_at, "Align:", panel_colour);
        draw_text_in(g_, alignment_at, c_.details.AlignmentName, panel_colour);
        // The details step draws a fresh percentile at the same place;
        // the old one goes first so the two never overlap.
        if (c_.details.ExceptionalStr > 0)
            draw_text_in(g_, exceptional_at, std::to_string(c_.details.ExceptionalStr) + "%",
                         panel_colour);
        return StepOutcome::back;
    }

    // First-level values, the name, then the character menu.
    void finish() {
        // Comes first because show_details() prints values such as height, age and level that
        // belong to the first-level character. The name follows, and the record is made last so
        // that it holds both.
        begin_first_level(c_, p_.random, p_.clock);
        show_details();
        c_.name = enter_name(p_);
        const CharacterRecord record = make_character_record(c_);

        draw_shadowed_menu_box(g_, menu_prompt.holder, 6);
        draw_placed(g_, menu_prompt, value_colour);
        // Which key was pressed does not matter; the call just waits.
        read_whole_key(p_.keyboard);

        run_character_menu(p_, record, rules_);
    }

    // The details and saving throws beside the scores.
    void show_details() {
        // Labels and values are paired by index, and the loop is bounded by the labels alone, so
        // an array passed as values needs at least as many entries.
        const auto draw_lines = [this](const auto& lines, const auto& values) {
            for (std::size_t i = 0; i < lines.size(); ++i) {
                draw_placed(g_, lines[i].label, label_colour);
                draw_number(g_, lines[i].value_at, values[i], value_colour);
            }
        };
        // The order is that of detail_lines: height, weight, age, experience, Gp, hit points,
        // level. Reordering one without the other puts numbers beside the wrong labels.
        draw_lines(detail_lines,
                   std::array<int, 7>{c_.height, c_.weight, c_.age, c_.experience, c_.details.Money,
                                      c_.details.HitPoints, c_.level});
        draw_placed(g_, saving_throws_heading, label_colour);
        // Follows save_lines in the same way, from P/P/D to Spell.
        draw_lines(save_lines,
                   std::array<int, 5>{c_.details.SaveParalyzation, c_.details.SaveRodStaffWand,
                                      c_.details.SavePetrification, c_.details.SaveBreath,
                                      c_.details.SaveSpell});
    }

    GraphicsPlatform& p_;
    GraphicsLayer& g_;
    RuleSet rules_;
    int method_ = 0;
    RaceList races_;
    Scores rolled_{};
    ClassCursorMemory cursor_;
    Character c_;
};

}  // namespace

// The frame needs graphics started, and the steps draw inside the frame. run() returns both after
// the character menu and when the player backs out, so the one close at the end serves both.
void create_character_by(GraphicsPlatform& p, RuleSet rules) {
    start_graphics(p);
    draw_creation_frame(p.graphics);
    CreationChain(p, rules).run();
    p.graphics.close_graphics();
}

void create_character(GraphicsPlatform& p) {
    create_character_by(p, RuleSet::classic);
}

}  // namespace vellamor
