/*
 * Checks the race and class rules against tables of expected results: names in both editions,
 * starred entries, racial adjustments, body rolls and the class codes open to a character. Score
 * sets are built from one value with one score changed, so a row shows which score decides it. The
 * list of open classes is made by asking about one code at a time, and is then compared whole. The
 * body tests use seeded generators, so their rolls repeat from run to run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/classes.h"
#include "rules/races.h"

namespace vellamor {
namespace {

Scores all(int v) {
    return {v, v, v, v, v, v};
}

// Takes the set by value, so the caller's copy stays as it was. The ability's numeric value is the
// index, and the rows below rely on the order Str, Int, Wis, Dex, Con, Cha.
Scores with(Scores s, Ability a, int v) {
    s[static_cast<std::size_t>(a)] = v;
    return s;
}

// The text edition fills each name with blanks to the eight characters of "Halfling"; the graphics
// edition gives the bare name.
TEST(Races, NamesInBothEditions) {
    EXPECT_EQ(race_name(Dwarf, Edition::graphics), "Dwarf");
    EXPECT_EQ(race_name(Dwarf, Edition::text), "Dwarf   ");
    EXPECT_EQ(race_name(Halfling, Edition::text), "Halfling");
    EXPECT_EQ(race_name(Human, Edition::text), "Human   ");
}

TEST(Races, UnavailableFormsFollowTheRollsRanges) {
    struct Case {
        const char* name;
        Scores rolled;
        const char* shown;
    };
    // Several rows sit on either side of a limit: a Dwarf passes with Str 8 and fails with 7, a
    // Halfling passes with Wis 17 and fails with 18. A starred race comes back eight characters
    // wide even when the name went in unpadded, so "Elf" becomes "*lf" and five blanks. An entry
    // already starred stays starred although all 12s would suit an Elf.
    const Case cases[] = {
        {"Dwarf", all(18), "*warf   "},  // Dex and Cha above 17
        {"Elf", all(18), "Elf"},
        {"Gnome", all(18), "Gnome"},
        {"HalfElf", all(18), "HalfElf"},
        {"Halfling", all(18), "*alfling"},  // Wis above 17
        {"Human", all(3), "Human"},
        {"Dwarf", with(all(11), Str, 8), "Dwarf"},
        {"Dwarf", with(all(11), Str, 7), "*warf   "},
        {"Dwarf", with(all(12), Con, 10), "*warf   "},
        {"Elf", with(all(8), Int, 7), "*lf     "},
        {"Elf", with(all(8), Dex, 6), "Elf"},
        {"Gnome", with(all(8), Con, 7), "*nome   "},
        {"HalfElf", with(all(6), Int, 4), "HalfElf"},
        {"HalfElf", with(all(6), Int, 3), "*alfElf "},
        {"Halfling", with(all(10), Wis, 17), "Halfling"},
        {"Elf", with(all(12), Con, 5), "*lf     "},
        {"Halfling", with(all(12), Con, 5), "*alfling"},
        // The text edition's padded names, and an entry already starred.
        {"Dwarf   ", with(all(11), Str, 7), "*warf   "},
        {"Dwarf   ", all(12), "Dwarf   "},
        {"*lf     ", all(12), "*lf     "},
    };
    for (const Case& c : cases) EXPECT_EQ(race_display_name(c.name, c.rolled), c.shown) << c.name;
}

TEST(Races, AdjustmentsAndTheirReversal) {
    // Con 18 and Cha 3 show that the adjustment does not stop at the ends of a 3 to 18 roll: a
    // Dwarf gets 19 and 2, and the call with -1 restores both.
    Scores s{10, 11, 12, 18, 18, 3};
    apply_racial_adjustment(s, Dwarf, +1);
    EXPECT_EQ(s, (Scores{10, 11, 12, 18, 19, 2}));
    apply_racial_adjustment(s, Dwarf, -1);
    EXPECT_EQ(s, (Scores{10, 11, 12, 18, 18, 3}));
    apply_racial_adjustment(s, Halfling, +1);
    EXPECT_EQ(s, (Scores{9, 11, 12, 19, 18, 3}));
    // These two races change nothing, so the Halfling's result must still stand after both calls.
    apply_racial_adjustment(s, Human, +1);
    apply_racial_adjustment(s, HalfElf, +1);
    EXPECT_EQ(s, (Scores{9, 11, 12, 19, 18, 3}));

    struct Case {
        int race, count;
        Ability first, second;
    };
    // For the Dwarf and the Halfling, whose adjustments are applied above, the raised ability
    // comes first and the lowered one second.
    for (const Case c : {Case{Dwarf, 2, Con, Cha}, Case{Elf, 2, Dex, Con}, Case{Gnome, 2, Int, Wis},
                         Case{Halfling, 2, Dex, Str}}) {
        const AdjustedAbilities a = racial_adjustment_abilities(c.race);
        EXPECT_EQ(a.count, c.count);
        EXPECT_EQ(a.first, c.first);
        EXPECT_EQ(a.second, c.second);
    }
    // With a count of 0 the two abilities are not checked, so a caller should look at the count
    // first.
    EXPECT_EQ(racial_adjustment_abilities(HalfElf).count, 0);
    EXPECT_EQ(racial_adjustment_abilities(Human).count, 0);
}

TEST(Races, HeightWeightAndAgeCoverTheirDice) {
    struct Case {
        int race, sex, height_low, height_high, weight_low, weight_high, age_low, age_high;
    };
    // Each range is a base plus dice. A Human of sex 1 has height 60 + 2d10, giving 62 to 80,
    // weight 140 + 6d10, giving 146 to 200, and age 15 + 1d4, giving 16 to 19.
    const Case cases[] = {
        {Dwarf, 1, 44, 53, 134, 170, 45, 70},   {Dwarf, 2, 42, 51, 109, 145, 45, 70},
        {Elf, 1, 56, 65, 93, 120, 105, 130},    {Elf, 2, 51, 60, 73, 100, 105, 130},
        {Gnome, 1, 39, 44, 77, 92, 63, 96},     {Gnome, 2, 37, 42, 73, 88, 63, 96},
        {HalfElf, 1, 62, 72, 113, 146, 16, 21}, {HalfElf, 2, 60, 70, 88, 121, 16, 21},
        {Halfling, 1, 34, 48, 57, 72, 23, 32},  {Halfling, 2, 32, 46, 53, 68, 23, 32},
        {Human, 1, 62, 80, 146, 200, 16, 19},   {Human, 2, 61, 79, 106, 160, 16, 19},
    };
    for (const Case& c : cases) {
        // Starts outside every range in the table, so the first roll replaces all six values.
        Body low{999, 999, 999}, high{0, 0, 0};
        // Race and sex together give each row its own fixed seed.
        Random random(static_cast<std::uint64_t>(c.race * 10 + c.sex));
        for (int n = 0; n < 20000; ++n) {
            const Body b = roll_height_weight_age(c.race, c.sex, random);
            low = {std::min(low.height, b.height), std::min(low.weight, b.weight),
                   std::min(low.age, b.age)};
            high = {std::max(high.height, b.height), std::max(high.weight, b.weight),
                    std::max(high.age, b.age)};
        }
        // Many dice make the extremes rare, so only the dice-count ends are checked strictly.
        EXPECT_EQ(low.height, c.height_low) << c.race << "/" << c.sex;
        EXPECT_EQ(high.height, c.height_high) << c.race << "/" << c.sex;
        EXPECT_GE(low.weight, c.weight_low);
        EXPECT_LE(high.weight, c.weight_high);
        // Six tens-dice all show 1 once in a million rolls, so 20000 rolls will seldom reach 146.
        // The lowest weight seen may therefore be up to 6 above the true end, here 152, and the
        // highest up to 6 below it.
        EXPECT_LE(low.weight, c.weight_low + 6);
        EXPECT_GE(high.weight, c.weight_high - 6);
        EXPECT_EQ(low.age, c.age_low);
        EXPECT_EQ(high.age, c.age_high);
    }
}

TEST(Races, HeightWeightAndAgeAreDrawnInThatOrder) {
    // Two generators with one seed give the same numbers, so the dice can be rolled again by hand.
    // Drawing weight or age before height would hand the numbers to the wrong values.
    Random random(99), replay(99);
    const Body b = roll_height_weight_age(Human, 1, random);
    int height = 60, weight = 140, age = 15;
    for (int i = 0; i < 2; ++i) height += replay.random_below(10) + 1;
    for (int i = 0; i < 6; ++i) weight += replay.random_below(10) + 1;
    age += replay.random_below(4) + 1;
    EXPECT_EQ(b.height, height);
    EXPECT_EQ(b.weight, weight);
    EXPECT_EQ(b.age, age);
}

std::vector<int> available_classes(int race, const Scores& adjusted) {
    std::vector<int> codes;
    // Codes are tried in rising order, so the expected lists must be sorted too. An empty list
    // means that no class is open.
    for (int code = 1; code <= class_count; ++code)
        if (class_available(code, race, adjusted)) codes.push_back(code);
    return codes;
}

TEST(Classes, NamesInBothEditions) {
    EXPECT_EQ(class_name(1, Edition::graphics), "Fighter");
    EXPECT_EQ(class_name(1, Edition::text), "Fighter            ");
    EXPECT_EQ(class_name(5, Edition::text), "Fighter/Illusionist");
    EXPECT_EQ(class_name(8, Edition::graphics), "Fighter/Mage/Cleric");
    EXPECT_EQ(class_name(29, Edition::graphics), "Bard");
}

TEST(Classes, RaceRulesAndMinimums) {
    struct Case {
        const char* what;
        int race;
        Scores adjusted;
        std::vector<int> codes;
    };
    // The two Paladin rows differ by one point of Cha, and only code 9 drops out at 16. HalfElf
    // and Gnome keep combined classes such as 8 and 5 with every score at 3, while a Human with
    // all 8s gets nothing.
    const Case cases[] = {
        {"Halfling Str 6", Halfling, with(all(18), Str, 6), {2, 22, 28}},
        {"Halfling Str 6, Wis and Dex 8", Halfling, {6, 18, 8, 8, 18, 18}, {2}},
        {"HalfElf all 3s", HalfElf, all(3), {2, 3, 4, 6, 7, 8, 12, 25, 26}},
        {"Human all 8s", Human, all(8), {}},
        {"Human all 18s",
         Human,
         all(18),
         {1, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 22, 27, 28, 29}},
        {"Paladin at its minimums", Human, {12, 8, 13, 8, 9, 17}, {1, 9, 22, 27}},
        {"Paladin with Cha 16", Human, {12, 8, 13, 8, 9, 16}, {1, 22, 27}},
        {"Gnome all 3s", Gnome, all(3), {2, 3, 5, 21, 23, 24}},
        {"Dwarf all 18s", Dwarf, all(18), {1, 2, 3, 22, 28}},
        {"Elf Ranger minimums less one Wis",
         Elf,
         {13, 9, 13, 13, 14, 3},
         {1, 2, 4, 7, 11, 12, 22, 28}},
        {"Bard at its minimums",
         HalfElf,
         {3, 13, 3, 12, 3, 15},
         {2, 3, 4, 6, 7, 8, 11, 12, 25, 26, 28, 29}},
    };
    for (const Case& c : cases) EXPECT_EQ(available_classes(c.race, c.adjusted), c.codes) << c.what;
}

TEST(Classes, UnavailableEntriesAreStarred) {
    EXPECT_EQ(class_display_name("Paladin", 9, Human, all(8)), "*aladin");
    EXPECT_EQ(class_display_name("Paladin", 9, Human, all(17)), "Paladin");
    // The code decides and the given name is starred at its own width, unlike a race name, which
    // is widened to eight.
    EXPECT_EQ(class_display_name("Fighter            ", 1, Halfling, with(all(18), Str, 6)),
              "*ighter            ");
    EXPECT_EQ(class_display_name("Fighter/Thief", 2, Human, all(18)), "*ighter/Thief");
}

}  // namespace
}  // namespace vellamor
