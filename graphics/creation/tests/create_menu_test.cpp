// Where Escape leads from each stage of the chain, and the class menu's cursor.

#include <gtest/gtest.h>

#include <vector>

#include "graphics/creation/class_menu.h"
#include "graphics/creation/create_character.h"
#include "graphics/creation/race_menu.h"
#include "graphics/creation/sex_menu.h"
#include "graphics/sheet/details_step.h"
#include "rules/classes.h"
#include "rules/races.h"
#include "tests/support/create_test_support.h"
#include "tests/support/shell_test_kit.h"
#include "ui/menu_cursor.h"

namespace vellamor {
namespace {

using testing::count_pixels;
using testing::find_roll_time;
using testing::rolled_at;

// Runs the chain until its key script runs out, leaving the screen as it was then.
void run_until_keys_run_out(HeadlessPlatform& h) {
    try {
        h.run(create_character);
        FAIL() << "the chain ended before its keys ran out";
    } catch (const ScriptExhausted&) {
    }
}

bool available(const std::string& entry) {
    return entry_available(entry);
}

bool race_available(int race, const Scores& rolled) {
    return available(race_display_name(race_name(race, Edition::graphics), rolled));
}

std::vector<std::string> class_entries(int race, Scores scores) {
    apply_racial_adjustment(scores, race, +1);
    std::vector<std::string> list;
    for (int c = 1; c <= class_count; ++c)
        list.push_back(class_display_name(class_name(c, Edition::graphics), c, race, scores));
    return list;
}

// The class entry drawn in the highlight colour, or 0.
int highlighted_class(const GraphicsLayer& g) {
    int found = 0;
    for (int code = 1; code <= class_count; ++code) {
        const Point at = class_entry_at(code);
        if (count_pixels(g, testing::letter_bodies(creation_text, at, at.x + 160), 9) > 0) {
            EXPECT_EQ(found, 0) << "two highlighted entries";
            found = code;
        }
    }
    return found;
}

const Box method_title = testing::line_area(creation_text, method_texts[0].at, 300);
constexpr Box race_box = race_menu_box;
// The class menu's box outside the race menu's box, and the alignment menu's outside the class
// menu's.
constexpr Box class_box_right{380, 200, class_menu_box.x2, class_menu_box.y2};
constexpr Box alignment_box_corner{250, 200, alignment_menu_box.x2, alignment_menu_box.y2};
constexpr Box sex_box = sex_menu_box;
const Box race_name_area = testing::line_area(creation_text, race_name_at, 200);
const Box align_label_area = testing::line_area(creation_text, align_label_at, 398);

// Scores where Dwarf is out and Elf is in: Enter takes the Elf.
std::int64_t elf_roll_time() {
    return find_roll_time(
        5, [](const Scores& s) { return !race_available(1, s) && race_available(2, s); });
}

// The race that Down from the Elf reaches.
int race_after_elf(const Scores& rolled) {
    int race = Elf + 1;
    while (!race_available(race, rolled)) ++race;
    return race;
}

TEST(CreateMenus, EscapeLeadsBackOneStage) {
    const std::int64_t t = 1230;
    struct Case {
        const char* stage;
        int enters;  // Enters before the Escape: race, class, alignment
        Box shown;   // the stage Escape returns to shows this box in red...
        Box gone;    // ...and the stage left is gone
    };
    const std::vector<Case> cases{
        {"race menu", 0, method_title, race_box},
        {"class menu", 1, race_box, class_box_right},
        {"details step", 2, class_box_right, {0, 0, -1, -1}},  // the class menu covers its place
        {"sex", 3, alignment_box_corner, sex_box},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        HeadlessPlatform h;
        h.input.at(t).key('5');
        for (int i = 0; i < c.enters; ++i) h.input.key(key::enter);
        h.input.key(key::escape);
        run_until_keys_run_out(h);
        const int shown_colour = c.enters == 0 ? 15 : 4;  // the method screen is white text
        EXPECT_GT(count_pixels(h.graphics, c.shown, shown_colour), 0);
        EXPECT_EQ(count_pixels(h.graphics, c.gone, 4), 0);
        if (c.enters == 1) {
            EXPECT_EQ(count_pixels(h.graphics, race_name_area, 15), 0);
        }
        if (c.enters == 2) {
            EXPECT_NE(highlighted_class(h.graphics), 0);
        }
        if (c.enters == 3) {
            EXPECT_EQ(count_pixels(h.graphics, align_label_area, 11), 0);
        }
    }
}

TEST(CreateMenus, ChoosingAClassLeavesNothingOfTheMenuOnThePanel) {
    for (const char* keys : {"\r\r", "\r\x1b"}) {  // Enter or Escape in the class menu
        HeadlessPlatform h;
        h.input.at(1230).key('5').type(keys);
        run_until_keys_run_out(h);
        // The first row stands just above the box's top edge, but its ink lies
        // inside the box: nothing of it may stay above the box (right of the
        // race name, which stays).
        const Box above_box{238, class_entry_at(16).y - 4, class_menu_box.x2 + 7,
                            class_menu_box.y1 - 1};
        const int area = (above_box.x2 - above_box.x1 + 1) * (above_box.y2 - above_box.y1 + 1);
        EXPECT_EQ(count_pixels(h.graphics, above_box, 1), area);
    }
}

TEST(CreateMenus, ClassCursorIsRememberedForTheSameRaceOnly) {
    const std::int64_t t = elf_roll_time();
    ASSERT_GE(t, 0);
    const Scores rolled = rolled_at(5, t);
    const auto elf = class_entries(Elf, rolled);
    const int third = step_cursor(elf, step_cursor(elf, first_available(elf), 1), 1);
    const auto next_race = class_entries(race_after_elf(rolled), rolled);

    {
        SCOPED_TRACE("same race again");
        HeadlessPlatform h;
        h.input.at(t).key('5').key(key::enter).type("2").extended(scan::down);
        h.input.key(key::escape).key(key::enter);
        run_until_keys_run_out(h);
        EXPECT_EQ(highlighted_class(h.graphics), third);
    }
    {
        SCOPED_TRACE("another race");
        HeadlessPlatform h;
        h.input.at(t).key('5').key(key::enter).type("22").key(key::escape);
        h.input.extended(scan::down).key(key::enter);
        run_until_keys_run_out(h);
        EXPECT_EQ(highlighted_class(h.graphics), first_available(next_race));
    }
    {
        SCOPED_TRACE("after a reroll");
        const std::int64_t reroll_ms = t + 500;
        HeadlessPlatform h;
        h.input.at(t).key('5').key(key::enter).type("22").key(key::escape);
        h.input.at(reroll_ms).key('r').key(key::enter);
        run_until_keys_run_out(h);
        const Scores again = rolled_at(5, reroll_ms);
        std::vector<std::string> races;
        for (int r = 1; r <= race_count; ++r)
            races.push_back(race_display_name(race_name(r, Edition::graphics), again));
        EXPECT_EQ(highlighted_class(h.graphics),
                  first_available(class_entries(first_available(races), again)));
    }
}

TEST(CreateMenus, AHumanWithNoClassSeesEveryEntryGreyAndOnlyEscapeWorks) {
    const std::int64_t t = find_roll_time(
        1, [](const Scores& s) { return s[Str] < 9 && s[Int] < 9 && s[Wis] < 9 && s[Dex] < 9; });
    ASSERT_GE(t, 0);
    {
        HeadlessPlatform h;
        h.input.at(t).key('1').extended(scan::up).key(key::enter);  // Up wraps to Human
        h.input.key(key::enter).extended(scan::down);
        run_until_keys_run_out(h);
        const Box whole_class_box = testing::inner(class_menu_box);
        EXPECT_EQ(count_pixels(h.graphics, whole_class_box, 9), 0);
        EXPECT_EQ(count_pixels(h.graphics, whole_class_box, 15), 0);
        EXPECT_GT(count_pixels(h.graphics, whole_class_box, 7), 0);
    }
    {
        // Enter and Down do nothing; three Escapes leave the chain without a hand-off.
        HeadlessPlatform h;
        h.input.at(t).key('1').extended(scan::up).key(key::enter);
        h.input.key(key::enter).type("2").key(key::escape).key(key::escape).key(key::escape);
        EXPECT_FALSE(h.run(create_character).has_value());
        EXPECT_FALSE(h.file_exists("QELTEMP"));
    }
}

// Whether `area` shows exactly `text` at `at` in white, in the creation screen's style.
bool shows_white(const GraphicsLayer& g, Box area, Point at, const std::string& text) {
    return testing::differences(g, area, at, text, 6) == 0;
}

TEST(CreateMenus, ADwarfsConOfEighteenShowsNineteenUntilTheClassMenuIsLeft) {
    const std::int64_t t = find_roll_time(3, [](const Scores& s) {
        if (s[Con] != 18 || !race_available(Dwarf, s)) return false;
        for (int r = Elf; r <= Halfling; ++r)
            if (!race_available(r, s)) return true;
        return false;
    });
    ASSERT_GE(t, 0);
    const Scores rolled = rolled_at(3, t);
    const Box con_value = testing::line_area(creation_text, score_position(Con), 139);
    const Box race_area = testing::line_area(creation_text, race_name_at, 139);
    {
        SCOPED_TRACE("in the class menu");
        HeadlessPlatform h;
        h.input.at(t).key('3').key(key::enter);
        run_until_keys_run_out(h);
        EXPECT_TRUE(shows_white(h.graphics, con_value, score_position(Con), "19"));
        EXPECT_TRUE(shows_white(h.graphics, race_area, race_name_at, "Dwarf"));
    }
    {
        SCOPED_TRACE("back in the race menu");
        HeadlessPlatform h;
        h.input.at(t).key('3').key(key::enter).key(key::escape);
        run_until_keys_run_out(h);
        EXPECT_TRUE(shows_white(h.graphics, con_value, score_position(Con), "18"));
        EXPECT_EQ(count_pixels(h.graphics, race_area, 15), 0);  // the race name went
        for (int r = Elf; r <= Halfling; ++r) {
            const Box entry = testing::letter_bodies(creation_text, race_entry_at(r), 229);
            EXPECT_EQ(count_pixels(h.graphics, entry, 7) > 0, !race_available(r, rolled)) << r;
        }
    }
}

TEST(CreateMenus, RerollWithSmallRStartsTheRaceHighlightAtTheFirstAvailableRace) {
    const std::int64_t t = elf_roll_time();
    HeadlessPlatform h;
    h.input.at(t).key('5').extended(scan::down);
    h.input.at(t + 700).key('r');
    run_until_keys_run_out(h);
    const Scores again = rolled_at(5, t + 700);
    int highlighted = 0;
    for (int r = 1; r <= race_count; ++r)
        if (count_pixels(h.graphics, testing::line_area(creation_text, race_entry_at(r), 229), 9) >
            0)
            highlighted = r;
    int first = 1;
    while (!race_available(first, again)) ++first;
    EXPECT_EQ(highlighted, first);
}

}  // namespace
}  // namespace vellamor
