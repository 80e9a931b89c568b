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
#include "ui/menu_keys.h"

namespace vellamor {

namespace {

constexpr std::size_t alignment_capacity = 50;

void draw_method_texts(GraphicsLayer& g, int colour) {
    for (const PlacedText& t : method_texts) draw_placed(g, t, colour);
}

// Step 2: returns the method 1-5, or 0 on Escape.
int choose_method(GraphicsPlatform& p) {
    GraphicsLayer& g = p.graphics;
    draw_method_texts(g, value_colour);
    for (;;) {
        const KeyPress k = read_whole_key(p.keyboard);
        if (k.is(key::escape)) return 0;
        if (!k.extended && k.code >= '1' && k.code <= '5') {
            draw_method_texts(g, panel_colour);
            draw_ability_labels(g, label_colour);
            return k.code - '0';
        }
    }
}

// Redraws the scores the race's adjustment changes, with their new values.
void redraw_adjusted(GraphicsLayer& g, const Scores& before, const Scores& after, int race) {
    const AdjustedAbilities changed = racial_adjustment_abilities(race);
    for (int i = 0; i < changed.count; ++i) {
        const Ability a = i == 0 ? changed.first : changed.second;
        draw_score(g, a, before[static_cast<std::size_t>(a)], panel_colour);
        draw_score(g, a, after[static_cast<std::size_t>(a)], value_colour);
    }
}

class CreationChain {
  public:
    CreationChain(GraphicsPlatform& p, RuleSet rules) : p_(p), g_(p.graphics), rules_(rules) {}

    void run() {
        for (;;) {
            const int method = choose_method(p_);
            if (method == 0) return;
            if (roll_and_choose(method)) return;
        }
    }

  private:
    // Steps 3 to 13 with one method. False when Escape leads back to the method screen.
    bool roll_and_choose(int method) {
        for (;;) {
            RaceList races = fresh_race_list();
            cursor_ = ClassCursor{};
            AbilitySet set;
            p_.random.seed_from_clock(p_.clock);
            roll_abilities(method, set, p_.random);
            const Scores rolled = set.scores();
            draw_scores(g_, rolled, value_colour);

            for (;;) {
                const RaceChoice choice = run_race_menu(p_, races, rolled);
                if (choice.result == RaceMenuResult::reroll) {
                    draw_scores(g_, rolled, panel_colour);
                    break;
                }
                if (choice.result == RaceMenuResult::back) {
                    draw_scores(g_, rolled, panel_colour);
                    draw_ability_labels(g_, panel_colour);
                    return false;
                }
                if (choose_race(choice.race, rolled)) return true;
            }
        }
    }

    // Applies the race and runs the class menu onwards. False when Escape
    // in the class menu leads back to the race menu.
    bool choose_race(int race, const Scores& rolled) {
        c_ = Character{};
        c_.race = race;
        c_.race_name = race_name(race, Edition::graphics);
        c_.scores = rolled;
        apply_racial_adjustment(c_.scores, race, +1);
        draw_text_in(g_, race_name_at, c_.race_name, value_colour);
        redraw_adjusted(g_, rolled, c_.scores, race);

        for (;;) {
            const int code = run_class_menu(p_, cursor_, race, c_.scores, rules_);
            if (code == 0) {
                redraw_adjusted(g_, c_.scores, rolled, race);
                draw_text_in(g_, race_name_at, c_.race_name, panel_colour);
                return false;
            }
            c_.class_code = code;
            c_.class_name = class_name(code, Edition::graphics);
            draw_text_in(g_, class_name_at, c_.class_name, value_colour);
            if (hand_off()) {
                finish();
                return true;
            }
            draw_text_in(g_, class_name_at, c_.class_name, panel_colour);
        }
    }

    // Steps 6 and 7: the details step and the sex. False when Escape in the
    // details step leads back to the class menu.
    bool hand_off() {
        for (;;) {
            write_details_request(p_.files, make_details_request(c_));
            if (details_step(p_, rules_) == 1) return false;
            c_.details = read_details_reply(p_.files, Checking::checked, alignment_capacity);
            c_.sex = choose_sex(p_);
            if (c_.sex != 0) {
                c_.sex_name = sex_name(c_.sex);
                return true;
            }
            draw_text_in(g_, align_label_at, "Align:", panel_colour);
            draw_text_in(g_, alignment_at, c_.details.AlignmentName, panel_colour);
            // The details step draws a fresh percentile at the same place;
            // the old one goes first so the two never overlap.
            if (c_.details.ExceptionalStr > 0)
                draw_text_in(g_, exceptional_at, std::to_string(c_.details.ExceptionalStr) + "%",
                             panel_colour);
        }
    }

    // Steps 8 to 13.
    void finish() {
        begin_first_level(c_, p_.random, p_.clock);
        show_details();
        c_.name = enter_name(p_);
        const CharacterRecord record = make_character_record(c_);

        draw_shadowed_menu_box(g_, menu_prompt.holder, 6);
        draw_placed(g_, menu_prompt, value_colour);
        read_whole_key(p_.keyboard);

        run_character_menu(p_, record);
    }

    // Step 9.
    void show_details() {
        const auto draw_lines = [this](const auto& lines, const auto& values) {
            for (std::size_t i = 0; i < lines.size(); ++i) {
                draw_placed(g_, lines[i].label, label_colour);
                draw_number(g_, lines[i].value_at, values[i], value_colour);
            }
        };
        draw_lines(detail_lines,
                   std::array<int, 7>{c_.height, c_.weight, c_.age, c_.experience, c_.details.Money,
                                      c_.details.HitPoints, c_.level});
        draw_placed(g_, saving_throws_heading, label_colour);
        draw_lines(save_lines,
                   std::array<int, 5>{c_.details.SaveParalyzation, c_.details.SaveRodStaffWand,
                                      c_.details.SavePetrification, c_.details.SaveBreath,
                                      c_.details.SaveSpell});
    }

    GraphicsPlatform& p_;
    GraphicsLayer& g_;
    RuleSet rules_;
    ClassCursor cursor_;
    Character c_;
};

}  // namespace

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
