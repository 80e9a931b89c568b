// The level functions against figures worked by hand from the Handbook's
// tables: single classes at the levels where the tables change, and the
// class entries made of several classes.

#include <gtest/gtest.h>

#include "rules/play/progression.h"
#include "rules/races.h"

namespace vellamor {
namespace {

using enum PlayClass;

// Class codes for entries made of several classes. EntriesAndNames below checks that 7 splits into
// three classes with the thief last, and that cleric and ranger together give 25.
constexpr int fighter_mage = 4, fighter_mage_thief = 7, cleric_ranger = 25;

// One class at one level with the expected answer of each function the loop calls. The xp figure
// is the exact threshold of the level, because the loop also tests the point just below it.
struct LevelCase {
    PlayClass play_class;
    int level;
    int thac0;
    SaveTargets saves;
    // Number of dice, sides of the die, then the flat points added after the dice stop. A
    // 10th-level fighter, {9, 10, 3}, has nine ten-sided dice plus 3.
    LevelHitDice dice;
    std::int64_t xp;
};

// The rows sit on both sides of a change where they can: the fighter's ninth level is the last
// with a die, the tenth the first with fixed points. The necromancer repeats the mage's figures,
// since a specialist wizard advances as a mage.
TEST(Progression, SingleClassesAtTheirLevels) {
    const LevelCase cases[] = {
        {fighter, 9, 12, {8, 10, 9, 9, 11}, {9, 10, 0}, 250'000},
        {fighter, 10, 11, {8, 10, 9, 9, 11}, {9, 10, 3}, 500'000},
        {thief, 11, 15, {11, 10, 10, 14, 11}, {10, 6, 2}, 220'000},
        {mage, 20, 14, {10, 5, 7, 9, 6}, {10, 4, 10}, 3'750'000},
        {necromancer, 20, 14, {10, 5, 7, 9, 6}, {10, 4, 10}, 3'750'000},
        {cleric, 7, 16, {7, 11, 10, 13, 12}, {7, 8, 0}, 55'000},
        {ranger, 1, 20, {14, 16, 15, 17, 17}, {1, 10, 0}, 0},
        {bard, 12, 15, {11, 10, 10, 14, 11}, {10, 6, 4}, 440'000},
    };
    for (const LevelCase& c : cases) {
        // The checks below carry no message of their own, so this trace is what names the class
        // and level in a failure.
        SCOPED_TRACE(std::string(play_class_name(c.play_class)) + " " + std::to_string(c.level));
        EXPECT_EQ(thac0(c.play_class, c.level), c.thac0);
        EXPECT_EQ(saving_throws(c.play_class, c.level), c.saves);
        const LevelHitDice dice = hit_dice_at(c.play_class, c.level);
        EXPECT_EQ(dice.dice, c.dice.dice);
        EXPECT_EQ(dice.die_sides, c.dice.die_sides);
        EXPECT_EQ(dice.fixed_points, c.dice.fixed_points);
        EXPECT_EQ(xp_required(c.play_class, c.level), c.xp);
        EXPECT_EQ(level_for_experience(c.play_class, c.xp), c.level);
        // One point short of the threshold must still be the level before: a fighter with 249,999
        // is 8th level, with 250,000 9th. Level 1 is left out because there is no level 0 to fall
        // back to.
        if (c.level > 1) {
            EXPECT_EQ(level_for_experience(c.play_class, c.xp - 1), c.level - 1);
        }
    }
}

TEST(Progression, BeyondTheTablesAndBelowThem) {
    // The warrior's figure drops one point a level, from 12 at 9th to 11 at 10th, and the same
    // rate reaches 0 at 21st.
    EXPECT_EQ(thac0(ClassGroup::warrior, 21), 0);
    // Two points for every three levels: the cleric's 16 at 7th level falls by five steps of 2 to
    // 6 at 22nd.
    EXPECT_EQ(thac0(ClassGroup::priest, 22), 6);
    // Level 0 is a valid argument here and has its own row of saves, worse than those of a
    // 1st-level warrior.
    EXPECT_EQ(saving_throws(ClassGroup::warrior, 0), (SaveTargets{16, 18, 17, 20, 19}));
    EXPECT_EQ(saving_throws(ClassGroup::rogue, 21), (SaveTargets{8, 4, 7, 11, 5}));
    // Experience is clamped at both ends: a negative total still gives level 1, and a huge one
    // stops at max_level.
    EXPECT_EQ(level_for_experience(fighter, -5), 1);
    EXPECT_EQ(level_for_experience(fighter, 100'000'000), max_level);
    // The answer is the total needed for the next level, not the difference: 500,000 is the
    // fighter's own 10th-level threshold, though only 250,000 more than the 9th. At max_level
    // there is no next threshold, so the result is empty.
    EXPECT_EQ(xp_for_next_level(fighter, 9), 500'000);
    EXPECT_EQ(xp_for_next_level(mage, max_level), std::nullopt);
}

// Each level past the 16th adds 500,000 to the running total, so the 20th needs 3,500,000 + 4 x
// 500,000 = 5,500,000.
TEST(Progression, HierophantExperienceCountsOnFromTheSixteenth) {
    EXPECT_EQ(xp_required(druid, 16), 3'500'000);
    EXPECT_EQ(xp_required(druid, 17), 4'000'000);
    EXPECT_EQ(xp_required(druid, 20), 5'500'000);
    EXPECT_EQ(level_for_experience(druid, 3'999'999), 16);
    EXPECT_EQ(level_for_experience(druid, 4'000'000), 17);
}

TEST(Progression, HitPointsGainedPerLevel) {
    struct Case {
        PlayClass play_class;
        int level;
        int die_sides, fixed_points;
        // In these cases a level gives either a die or fixed points, and the Constitution bonus
        // goes only with the die. The thief's 10th level still rolls a d6 with the bonus; the 11th
        // gives a flat 2 without it.
        bool con_bonus;
    } cases[] = {
        {fighter, 2, 10, 0, true}, {fighter, 9, 10, 0, true}, {fighter, 10, 0, 3, false},
        {cleric, 10, 0, 2, false}, {thief, 10, 6, 0, true},   {thief, 11, 0, 2, false},
        {mage, 11, 0, 1, false},   {druid, 17, 0, 2, false},  {invoker, 5, 4, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(play_class_name(c.play_class)) + " " + std::to_string(c.level));
        const HitPointGain gain = hit_point_gain(c.play_class, c.level);
        EXPECT_EQ(gain.die_sides, c.die_sides);
        EXPECT_EQ(gain.fixed_points, c.fixed_points);
        EXPECT_EQ(gain.con_bonus, c.con_bonus);
    }
}

TEST(Progression, MultiClassTakesTheBestOfItsClasses) {
    // A 5th-level fighter and 6th-level mage: the fighter's THAC0, each
    // category from whichever class saves better.
    EXPECT_EQ(class_thac0(fighter_mage, {5, 6, 0}), 16);
    // Lower targets are better, so the result is the minimum in each category and need not equal
    // either class's row. The levels stand in the order of the entry's classes, with 0 in the
    // unused third place.
    EXPECT_EQ(class_saving_throws(fighter_mage, {5, 6, 0}), (SaveTargets{11, 9, 11, 13, 10}));
    // A 4th-level fighter, 4th-level mage and 5th-level thief: the thief's
    // rod save and THAC0 19 lose to the fighter's 17.
    EXPECT_EQ(class_thac0(fighter_mage_thief, {4, 4, 5}), 17);
    EXPECT_EQ(class_saving_throws(fighter_mage_thief, {4, 4, 5}),
              (SaveTargets{12, 11, 11, 15, 12}));
    // The 6th-level ranger's 15 beats the 7th-level cleric's 16, so the second class can decide
    // the result as well as the first.
    EXPECT_EQ(class_thac0(cleric_ranger, {7, 6, 0}), 15);
}

TEST(Progression, SpellsPerDay) {
    struct Case {
        PlayClass play_class;
        // Wisdom matters for the highest priest spells: the 14th-level cleric gains a sixth-level
        // spell when it goes from 16 to 17, and the druid with 18 has a seventh-level one too.
        int level, wisdom;
        SpellKind kind;
        // This can differ from the class level: a paladin casts as 1st level at 9th and as 9th
        // level at 20th. A 1st-level bard is already of the wizard kind but has casting level 0
        // and no spells.
        int casting_level;
        // Index 0 holds first-level spells. Places left out of an initializer are zero, so {1}
        // also demands that the other eight counts are 0.
        std::array<int, 9> spells;
    } cases[] = {
        {mage, 20, 10, SpellKind::wizard, 20, {5, 5, 5, 5, 5, 4, 3, 3, 2}},
        {mage, 1, 10, SpellKind::wizard, 1, {1}},
        {invoker, 5, 10, SpellKind::wizard, 5, {5, 3, 2}},
        {cleric, 14, 16, SpellKind::priest, 14, {6, 6, 6, 5, 3}},
        {cleric, 14, 17, SpellKind::priest, 14, {6, 6, 6, 5, 3, 2}},
        {druid, 14, 18, SpellKind::priest, 14, {6, 6, 6, 5, 3, 2, 1}},
        {paladin, 8, 18, SpellKind::none, 0, {}},
        {paladin, 9, 18, SpellKind::priest, 1, {1}},
        {paladin, 20, 18, SpellKind::priest, 9, {3, 3, 3, 3}},
        {ranger, 7, 18, SpellKind::none, 0, {}},
        {ranger, 20, 18, SpellKind::priest, 9, {3, 3, 3}},
        {bard, 1, 10, SpellKind::wizard, 0, {}},
        {bard, 2, 10, SpellKind::wizard, 2, {1}},
        {thief, 20, 10, SpellKind::none, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(play_class_name(c.play_class)) + " " + std::to_string(c.level));
        const SpellsPerDay spells = spells_per_day(c.play_class, c.level, c.wisdom);
        EXPECT_EQ(spells.kind, c.kind);
        EXPECT_EQ(spells.casting_level, c.casting_level);
        EXPECT_EQ(spells.by_spell_level, c.spells);
    }
}

TEST(Progression, TurningBackstabAndRogueSkills) {
    EXPECT_EQ(turning_level(cleric, 10), 10);
    // A paladin turns as a cleric two levels lower, so 3rd level gives 1. A result of 0 means no
    // turning, which is also the druid's answer.
    EXPECT_EQ(turning_level(paladin, 3), 1);
    EXPECT_EQ(turning_level(paladin, 2), 0);
    EXPECT_EQ(turning_level(druid, 10), 0);
    // Columns count from 0: levels 1 to 9 take 0 to 8, levels 10 and 11 share 9, and everything
    // from 14th level up shares 11.
    EXPECT_EQ(turn_undead_column(11), 9);
    EXPECT_EQ(turn_undead_column(20), 11);
    const auto first = turn_undead_results(1);
    EXPECT_EQ(first.front(), (TurnResult{TurnKind::roll, 10}));
    EXPECT_EQ(first.back().kind, TurnKind::cannot);
    EXPECT_EQ(turn_undead_results(14).front().kind, TurnKind::destroyed_and_more);

    // Pairs of level and multiplier, chosen at the edges of the bands: 4 and 5, then 12 and 13.
    const std::pair<int, int> backstab[] = {{1, 2}, {4, 2}, {5, 3}, {12, 4}, {13, 5}, {20, 5}};
    for (const auto& [level, multiplier] : backstab)
        EXPECT_EQ(backstab_multiplier(level), multiplier) << level;

    EXPECT_EQ(ranger_skills(1).hide_in_shadows_pct, 10);
    EXPECT_EQ(ranger_skills(9).move_silently_pct, 70);
    EXPECT_EQ(ranger_skills(20).hide_in_shadows_pct, 99);

    const auto first_thief = skill_point_allowance(thief, 1);
    // The optional must hold a value before it is dereferenced, so this check stops the test where
    // an EXPECT would let it run on.
    ASSERT_TRUE(first_thief);
    EXPECT_EQ(first_thief->points, 60);
    EXPECT_EQ(first_thief->max_in_one_skill, 30);
    const auto later_thief = skill_point_allowance(thief, 2);
    EXPECT_EQ(later_thief->points, 30);
    EXPECT_EQ(later_thief->max_in_one_skill, 15);
    // A bard has an allowance whose single-skill figure is 0, whereas a fighter has no allowance
    // at all and gets an empty optional.
    EXPECT_EQ(skill_point_allowance(bard, 5)->max_in_one_skill, 0);
    EXPECT_EQ(skill_point_allowance(fighter, 5), std::nullopt);
    // The running total is 60 at first level plus ten later levels of 30, which makes 360. A class
    // without skill points totals 0 here instead of giving an empty result.
    EXPECT_EQ(skill_points_through(thief, 11), 360);
    EXPECT_EQ(skill_points_through(bard, 3), 50);
    EXPECT_EQ(skill_points_through(mage, 3), 0);
}

TEST(Progression, LevelLimits) {
    struct Case {
        PlayClass play_class;
        // Races are plain ints so that the numbers 0 and 7, which must allow no class, can stand
        // beside the named ones. no_level means the race cannot take the class; max_level means no
        // limit below the general one.
        int race, limit;
    } cases[] = {
        {fighter, Dwarf, 15},     {fighter, Halfling, 9}, {fighter, Human, max_level},
        {paladin, Elf, no_level}, {ranger, HalfElf, 16},  {cleric, Gnome, 9},
        {druid, HalfElf, 9},      {thief, Halfling, 15},  {bard, HalfElf, max_level},
        {illusionist, Gnome, 15}, {illusionist, Elf, 15}, {diviner, HalfElf, 12},
        {mage, Dwarf, no_level},  {fighter, 0, no_level}, {fighter, 7, no_level},
    };
    for (const Case& c : cases)
        EXPECT_EQ(level_limit(c.play_class, c.race), c.limit)
            << play_class_name(c.play_class) << " race " << c.race;
    // The limits come back in the order of the entry's classes: fighter 12, mage 15, thief 12.
    EXPECT_EQ(class_level_limits(fighter_mage_thief, Elf), (ClassLevels{12, 15, 12}));
    EXPECT_EQ(class_max_level(bard), 20);
}

TEST(PlayClasses, EntriesAndNames) {
    // Valid codes run from 1 to 29; the numbers just outside give an empty list of classes.
    EXPECT_EQ(class_components(0).count, 0);
    EXPECT_EQ(class_components(30).count, 0);
    const ClassComponents fmt = class_components(fighter_mage_thief);
    ASSERT_EQ(fmt.count, 3);
    EXPECT_EQ(fmt.classes[2], thief);
    // The classes are given here in reverse and still find the entry, so order does not matter. A
    // pair that forms no entry, such as paladin and thief, gives an empty result.
    EXPECT_EQ(class_code_of({{thief, mage, fighter}, 3}), fighter_mage_thief);
    EXPECT_EQ(class_code_of({{ranger, cleric}, 2}), cleric_ranger);
    EXPECT_EQ(class_code_of({{paladin, thief}, 2}), std::nullopt);
    // Every code must survive the trip to its classes and back, so no two entries may be made of
    // the same classes.
    for (int code = 1; code <= 29; ++code) EXPECT_EQ(class_code_of(class_components(code)), code);
    // The cast relies on PlayClass values running without gaps from 0 to play_class_count - 1.
    for (int i = 0; i < play_class_count; ++i) {
        const auto play_class = static_cast<PlayClass>(i);
        EXPECT_EQ(parse_play_class(play_class_name(play_class)), play_class);
    }
    // Names are matched with their case, so the capitalised form is not found.
    EXPECT_EQ(parse_play_class("Fighter"), std::nullopt);
    EXPECT_EQ(experience_column(abjurer), mage);
}

}  // namespace
}  // namespace vellamor
