// Characters taken above the first level: levels from the shared
// experience, hit points within what the dice allow, saves of the new
// levels, the level limits, and the same draws for the same seed.

#include <gtest/gtest.h>

#include "rules/play/advancement.h"
#include "rules/play/progression.h"
#include "rules/races.h"
#include "rules/rolled_character.h"

namespace vellamor {
namespace {

using enum PlayClass;

// Plain numbers, because a multi-class combination has one code of its own, while PlayClass names
// the single classes. The suffix keeps fighter_code apart from the enumerator fighter that the
// using line brings in.
constexpr int fighter_code = 1, fighter_thief = 2, fighter_mage = 4, fighter_mage_thief = 7,
              mage_code = 11, cleric_code = 22, thief_code = 28;

// A first-level record with what advancing reads: class, race,
// Constitution, hit points, experience 0 and first-level saves.
CharacterRecord first_level(int class_code, int race, int constitution, int hit_points) {
    // Fields not set here keep the record's defaults. The numbers are narrowed to the record's
    // 16-bit fields, so callers must pass values that fit.
    CharacterRecord r;
    r.ClassIndex = static_cast<std::int16_t>(class_code);
    r.RaceIndex = static_cast<std::int16_t>(race);
    r.Constitution = static_cast<std::int16_t>(constitution);
    r.HitPoints = static_cast<std::int16_t>(hit_points);
    // The same five targets go into every record, whatever its class. Each hand-worked case below
    // ends with five lower ones, so a save that was not recomputed shows up in the comparison.
    r.SaveParalyzation = 14, r.SaveRodStaffWand = 16, r.SavePetrification = 15;
    r.SaveBreath = 17, r.SaveSpell = 17;
    return r;
}

// Exactly one of level and experience is set in a request made here; the empty optional tells the
// code which of the two was asked for. ignore_limits lifts the racial level limits.
LevelRequest level(int n, bool ignore_limits = false) {
    return {n, std::nullopt, ignore_limits};
}
// The points stay 64 bits wide, so that 3,000,000,000 reaches the check whole and can be refused
// instead of wrapping first.
LevelRequest experience(std::int64_t xp) {
    return {std::nullopt, xp, false};
}

// Fixes the order of the five numbers in each Case below: paralyzation, rod/staff/wand,
// petrification, breath, spell.
SaveTargets saves_of(const CharacterRecord& r) {
    return {r.SaveParalyzation, r.SaveRodStaffWand, r.SavePetrification, r.SaveBreath, r.SaveSpell};
}

// Checks that the request is allowed before advancing, and builds a fresh stream on each call. Two
// calls with the same seed therefore draw from the same start, which the seed tests rely on. The
// check is an EXPECT because gtest's fatal assertions cannot be used in a function that returns a
// value.
AdvancedCharacter advanced(const CharacterRecord& r, LevelRequest request, std::uint64_t seed = 7) {
    EXPECT_EQ(level_refusal(r, request), "");
    Random levels = character_level_stream(seed, 0);
    return advance_character(r, request, levels);
}

TEST(Advancement, LevelsHitPointsAndSavesAgainstHandWorkedFigures) {
    struct Case {
        const char* what;
        CharacterRecord record;
        LevelRequest request;
        std::vector<int> levels;
        std::int32_t experience;
        SaveTargets saves;
        // A die_sides of 0 means that the classes roll different dice; the bounds on the total are
        // then skipped and only the single steps are checked.
        int dice, die_sides, fixed_points;  // what the levels above the first add
        int con_bonus, classes;             // per die, and the divisor
    };
    const Case cases[] = {
        // Con 18: a warrior's +4 on every die to the 9th level, then 3 a level.
        {"fighter 9",
         first_level(fighter_code, Human, 18, 10),
         level(9),
         {9},
         250'000,
         {8, 10, 9, 9, 11},
         8,
         10,
         0,
         4,
         1},
        {"fighter 10",
         first_level(fighter_code, Human, 18, 10),
         level(10),
         {10},
         500'000,
         {8, 10, 9, 9, 11},
         8,
         10,
         3,
         4,
         1},
        // Con 18 gives a thief only +2; after the 10th level 2 points a level.
        {"thief 11",
         first_level(thief_code, Halfling, 18, 6),
         level(11),
         {11},
         220'000,
         {11, 10, 10, 14, 11},
         9,
         6,
         2,
         2,
         1},
        // Con 5 takes 1 from each die, never below 1 point.
        {"mage 20",
         first_level(mage_code, Human, 5, 3),
         level(20),
         {20},
         3'750'000,
         {10, 5, 7, 9, 6},
         9,
         4,
         10,
         -1,
         1},
        // 300,000 shared three ways: fighter 7th, mage 8th, thief 8th.
        {"fighter/mage/thief",
         first_level(fighter_mage_thief, Elf, 16, 7),
         experience(300'000),
         {7, 8, 8},
         300'000,
         {10, 9, 11, 12, 10},
         6 + 7 + 7,
         0,
         0,
         2,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AdvancedCharacter a = advanced(c.record, c.request);
        // Fatal, since the loop after it indexes a.classes by the expected levels.
        ASSERT_EQ(a.classes.size(), c.levels.size());
        for (std::size_t i = 0; i < c.levels.size(); ++i)
            EXPECT_EQ(a.classes[i].level, c.levels[i]);
        // The record has one Level for all its classes, the highest: 8 for the fighter/mage/thief
        // at 7, 8 and 8.
        EXPECT_EQ(a.record.Level, *std::max_element(c.levels.begin(), c.levels.end()));
        EXPECT_EQ(a.record.Experience, c.experience);
        EXPECT_EQ(saves_of(a.record), c.saves);

        int dice = 0, fixed = 0;
        for (const HitPointStep& step : a.hit_point_rolls) {
            // A step without a die is the fixed gain of a high level. It is left out of the roll
            // checks, and neither a Constitution bonus nor a divisor is expected of it.
            if (step.die_sides == 0) {
                fixed += step.hit_points;
                continue;
            }
            ++dice;
            EXPECT_GE(step.roll, 1);
            EXPECT_LE(step.roll, step.die_sides);
            EXPECT_EQ(step.con_bonus, c.con_bonus);
            // The bonus is added first, the result raised to at least 1, and only then divided,
            // rounding down. A mage's roll of 1 with -1 still gives 1; a roll of 5 with +2 in
            // three classes gives 7 / 3 = 2.
            EXPECT_EQ(step.hit_points, std::max(step.roll + step.con_bonus, 1) / c.classes);
        }
        EXPECT_EQ(dice, c.dice);
        EXPECT_EQ(fixed, c.fixed_points);
        int added = 0;
        for (const HitPointStep& step : a.hit_point_rolls) added += step.hit_points;
        // The rolled points come on top of the old hit points; the first level is not rolled
        // again.
        EXPECT_EQ(a.record.HitPoints, c.record.HitPoints + added);
        if (c.die_sides > 0) {
            // For fighter 10 the added points lie between 8 x 5 + 3 = 43 and 8 x 14 + 3 = 115; for
            // mage 20 between 9 x 1 + 10 = 19 and 9 x 3 + 10 = 37.
            EXPECT_GE(added, c.dice * std::max(1 + c.con_bonus, 1) + c.fixed_points);
            EXPECT_LE(added, c.dice * (c.die_sides + c.con_bonus) + c.fixed_points);
        }
    }
}

TEST(Advancement, MultiClassLevelsComeInTheOrderTheSharedExperienceReachesThem) {
    // Fighter/mage to the 3rd level: fighter 2nd at 2,000 each, mage 2nd at
    // 2,500, fighter 3rd at 4,000, mage 3rd at 5,000; every die halved.
    const AdvancedCharacter a = advanced(first_level(fighter_mage, Elf, 10, 5), level(3));
    ASSERT_EQ(a.hit_point_rolls.size(), 4u);
    const std::pair<PlayClass, int> order[] = {{fighter, 2}, {mage, 2}, {fighter, 3}, {mage, 3}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(a.hit_point_rolls[i].play_class, order[i].first) << i;
        EXPECT_EQ(a.hit_point_rolls[i].class_level, order[i].second) << i;
    }
    // The record holds the shared total: the mage's 3rd level needs 5,000, and two classes make
    // that 10,000.
    EXPECT_EQ(a.record.Experience, 10'000);
    // This threshold counts one class's share, not the total. The fighter has 5,000 of the 8,000
    // needed, although the record already shows 10,000.
    EXPECT_EQ(a.classes[0].experience_next_level, 8'000);
}

TEST(Advancement, TheSameSeedGivesTheSameLevelsAndAHigherLevelOnlyAddsToThem) {
    const CharacterRecord r = first_level(fighter_code, Dwarf, 17, 9);
    const AdvancedCharacter fifth = advanced(r, level(5));
    const AdvancedCharacter again = advanced(r, level(5));
    const AdvancedCharacter ninth = advanced(r, level(9));
    ASSERT_EQ(fifth.hit_point_rolls.size(), 4u);
    ASSERT_EQ(ninth.hit_point_rolls.size(), 8u);
    int fifth_points = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(again.hit_point_rolls[i].roll, fifth.hit_point_rolls[i].roll);
        // Holds only while the dice are drawn level by level from the lowest up and no draw
        // depends on the level asked for.
        EXPECT_EQ(ninth.hit_point_rolls[i].roll, fifth.hit_point_rolls[i].roll);
        fifth_points += fifth.hit_point_rolls[i].hit_points;
    }
    EXPECT_EQ(fifth.record.HitPoints, 9 + fifth_points);

    // Advancing the 5th-level record on to the 9th keeps its hit points and
    // rolls only the four levels it lacks.
    Random more = character_level_stream(8, 0);
    // Another seed is used on purpose: the first four levels' points can then only come from the
    // record, not from drawing the same dice again.
    const AdvancedCharacter on = advance_character(fifth.record, level(9), more);
    EXPECT_EQ(on.hit_point_rolls.size(), 4u);
    EXPECT_EQ(on.hit_point_rolls.front().class_level, 6);
    EXPECT_GE(on.record.HitPoints, fifth.record.HitPoints + 4 * (1 + 2));

    // Other seeds give other dice somewhere in eight levels.
    bool differs = false;
    // One differing roll is enough. The || stops calling advanced once it is found, and the seed
    // loop ends with it.
    for (std::uint64_t seed = 8; seed < 20 && !differs; ++seed)
        for (std::size_t i = 0; i < 8; ++i)
            differs = differs || advanced(r, level(9), seed).hit_point_rolls[i].roll !=
                                     ninth.hit_point_rolls[i].roll;
    EXPECT_TRUE(differs);
}

TEST(Advancement, TheFirstLevelIsLeftAsItWasMade) {
    const CharacterRecord r = first_level(cleric_code, Gnome, 12, 6);
    const AdvancedCharacter same = advanced(r, level(1));
    EXPECT_TRUE(same.hit_point_rolls.empty());
    EXPECT_EQ(format_character_record(same.record), format_character_record(r));
    const AdvancedCharacter little = advanced(r, experience(1'000));
    // Cuts the text at the end of its second line, so the comparison leaves out the first two
    // lines, where the experience stands, and covers all the rest.
    auto after_experience = [](const CharacterRecord& record) {
        const std::string bytes = format_character_record(record);
        return bytes.substr(bytes.find("\r\n", bytes.find("\r\n") + 2));
    };
    EXPECT_EQ(little.record.Experience, 1'000);
    EXPECT_EQ(after_experience(little.record), after_experience(r))
        << "only the experience line changes below the 2nd level";
}

TEST(Advancement, LevelsTheRulesDoNotAllowAreRefused) {
    struct Case {
        const char* what;
        CharacterRecord record;
        LevelRequest request;
        std::string refusal;
    };
    const CharacterRecord dwarf_fighter = first_level(fighter_code, Dwarf, 10, 8);
    const CharacterRecord dwarf_fighter_thief = first_level(fighter_thief, Dwarf, 10, 5);
    CharacterRecord fifth = first_level(fighter_code, Human, 10, 8);
    // Only the experience is raised and Level is left alone. The refusal below still speaks of the
    // 5th level, so the current level is worked out from the experience.
    fifth.Experience = 16'000;
    const Case cases[] = {
        {"level 0", dwarf_fighter, level(0), "the level is 1 to 20, not 0"},
        {"level 21", dwarf_fighter, level(21), "the level is 1 to 20, not 21"},
        {"negative experience", dwarf_fighter, experience(-1), "experience is never negative"},
        {"past the record's line", dwarf_fighter, experience(3'000'000'000),
         "experience is at most 2147483647"},
        {"a dwarf fighter's 16th", dwarf_fighter, level(16),
         "a Dwarf reaches at most the 15th level as a fighter"},
        {"a multi-class's slower class", dwarf_fighter_thief, level(13),
         "a Dwarf reaches at most the 12th level as a thief"},
        {"experience for a dwarf thief's 14th", first_level(thief_code, Dwarf, 10, 4),
         experience(880'000), "a Dwarf reaches at most the 12th level as a thief"},
        {"lower than the record", fifth, level(3),
         "the character is already at the 5th level as a fighter"},
        {"less experience than the record", fifth, experience(15'000),
         "the character already has 16000 experience points"},
    };
    // The whole text is compared, so a reworded refusal must be changed here too. An empty string
    // means the request is allowed.
    for (const Case& c : cases) EXPECT_EQ(level_refusal(c.record, c.request), c.refusal) << c.what;

    // Lifted, the limit no longer holds anyone back.
    EXPECT_EQ(level_refusal(dwarf_fighter, level(16, true)), "");
    EXPECT_EQ(advanced(dwarf_fighter, level(16, true)).classes[0].level, 16);
}

TEST(Advancement, AMultiClassGoesOnInTheClassesBelowTheirLimits) {
    // 1,000,000 each: the fighter's 12th; the thief's share would give the
    // 14th, and a dwarf's thief stops at the 12th.
    const AdvancedCharacter a =
        advanced(first_level(fighter_thief, Dwarf, 10, 5), experience(2'000'000));
    ASSERT_EQ(a.classes.size(), 2u);
    EXPECT_EQ(a.classes[0].level, 12);
    EXPECT_FALSE(a.classes[0].held_at_limit);
    EXPECT_EQ(a.classes[1].level, 12);
    // A single-class thief asking for experience past the limit is refused in the test above; in a
    // multi-class the held class stops while the other goes on.
    EXPECT_TRUE(a.classes[1].held_at_limit);
    EXPECT_EQ(a.classes[1].experience_next_level, std::nullopt);
    // The full amount is kept, including the part of the thief's share that brings no level.
    EXPECT_EQ(a.record.Experience, 2'000'000);
}

TEST(Advancement, Ordinals) {
    // 11, 12 and 13 take "th" in spite of their last digit, while 21 and 22 go back to "st" and
    // "nd".
    const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},
                                                 {4, "4th"},   {11, "11th"}, {12, "12th"},
                                                 {13, "13th"}, {21, "21st"}, {22, "22nd"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(ordinal(n), text);
}

}  // namespace
}  // namespace vellamor
