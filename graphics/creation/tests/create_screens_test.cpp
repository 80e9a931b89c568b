// Every text of the creation screens stays inside the box it is drawn in,
// measured by its ink at the places the screens draw from. What the screens
// look like is the golden tests' (tests/golden).

#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "graphics/creation/character_menu.h"
#include "graphics/creation/class_menu.h"
#include "graphics/creation/create_character.h"
#include "graphics/creation/name_entry.h"
#include "graphics/creation/race_menu.h"
#include "graphics/creation/sex_menu.h"
#include "graphics/kit/start_graphics.h"
#include "graphics/sheet/details_step.h"
#include "rules/character.h"
#include "rules/classes.h"
#include "rules/details_rules.h"
#include "rules/races.h"
#include "tests/support/create_test_support.h"
#include "tests/support/shell_test_kit.h"

namespace vellamor {
namespace {

// A text measured where a screen draws it, in its style, against the box it must stay in.
struct Measured {
    std::string text;
    PlacedText placed;  // its text is `text`
};

class ScreenTexts {
  public:
    void add(const PlacedText& t) { add(t.text, t.at, t.style, t.holder); }
    void add(std::string text, Point at, TextStyle style, Box holder) {
        texts_.push_back({std::move(text), {at, "", style, holder}});
    }
    void add_layers(const PlacedText& t, std::span<const Point> layers) {
        add(t);
        for (Point d : layers) add(shifted(t, d.x, d.y));
    }
    void expect_inside() const {
        for (const Measured& m : texts_) {
            PlacedText t = m.placed;
            t.text = m.text.c_str();
            EXPECT_TRUE(testing::ink_inside_holder(t));
        }
    }

  private:
    std::vector<Measured> texts_;
};

// The widest starred form of an entry: its first letter replaced by "*".
std::string starred(std::string name) {
    name[0] = '*';
    return name;
}

TEST(CreateScreens, EveryTextStaysInsideItsBox) {
    ScreenTexts all;
    all.add_layers(creation_title, three_grey_layers);
    for (const PlacedText& line : creation_version_lines)
        all.add_layers(line, std::array{creation_version_layer});
    for (const PlacedText& t : method_texts) all.add(t);
    for (const PlacedText& t : ability_labels) all.add(t);
    for (int a = Str; a <= Cha; ++a)
        all.add("19", score_position(static_cast<Ability>(a)), creation_text, creation_panel);

    all.add(reroll_hint);
    for (int race = 1; race <= race_count; ++race) {
        const std::string name = race_name(race, Edition::graphics);
        for (const std::string& entry : {name, starred(name)})
            all.add(entry, race_entry_at(race), creation_text, race_menu_box);
        all.add(name, race_name_at, creation_text, creation_panel);
    }
    for (int code = 1; code <= class_count; ++code) {
        const std::string name = class_name(code, Edition::graphics);
        for (const std::string& entry : {name, starred(name)})
            all.add(entry, class_entry_at(code), creation_text, class_menu_box);
        all.add(name, class_name_at, creation_text, creation_panel);
        for (int i = 1; i <= alignment_count; ++i) {
            const std::string alignment =
                alignment_list(code, Edition::graphics)[static_cast<std::size_t>(i - 1)];
            all.add(alignment, alignment_entry_at(i), creation_text, alignment_menu_box);
            all.add(alignment, alignment_at, creation_text, creation_panel);
        }
    }
    all.add("100%", exceptional_at, creation_text, creation_panel);
    all.add("Align:", align_label_at, creation_text, creation_panel);

    all.add(sex_label);
    for (int sex = 1; sex <= 2; ++sex) {
        all.add(sex_name(sex), sex_entry_at(sex), creation_text, sex_menu_box);
        all.add(sex_name(sex), chosen_sex_at, creation_text, creation_panel);
    }
    for (const DetailLine& d : detail_lines) {
        all.add(d.label);
        all.add("-999", d.value_at, creation_text, creation_panel);
    }
    all.add(saving_throws_heading);
    for (const DetailLine& d : save_lines) {
        all.add(d.label);
        all.add("20", d.value_at, creation_text, creation_panel);
    }

    // Every character a name may hold, in the first and the last cell (the
    // others are whole steps between): the cells are erased in the field's
    // black, so ink outside the field would stay on the red box.
    all.add(name_prompt);
    for (int cell : {1, name_cells})
        for (int ch = 32 + 1; ch <= 126; ++ch)
            all.add(std::string(1, static_cast<char>(ch)), name_cell_at(cell), creation_text,
                    name_field);
    all.add(name_label);
    all.add(std::string(name_cells - 1, 'W'), name_at, creation_text, creation_panel);
    all.add(menu_prompt);
    all.expect_inside();
}

}  // namespace
}  // namespace vellamor
