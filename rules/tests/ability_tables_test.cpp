/*
 * Checks the values derive_ability_values works out from the six scores, including which table row
 * each score falls in. Most tests change one score of an average set, derive a fresh record
 * through the helpers and compare the fields of that ability. Cases sit mainly on both sides of a
 * row's edge, where a wrong range would show. Two tests reuse a filled record instead, to prove
 * that old values are cleared.
 */
#include "rules/ability_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace vellamor {
namespace {

// Plain average scores; each test changes the ones it looks at.
constexpr Scores average{10, 10, 10, 10, 10, 10};

Scores with(Ability ability, int score) {
    Scores s = average;
    s[ability] = score;
    return s;
}

// Starts from a new record each time, so no value from an earlier case can make a check pass. The
// percentile defaults to 0, which means plain Strength.
CharacterRecord derive(const Scores& scores, int exceptional_str = 0) {
    CharacterRecord record;
    derive_ability_values(scores, exceptional_str, record);
    return record;
}

// The first two fields are the input; the others are the values expected from the row it selects.
struct StrengthCase {
    int strength, exceptional;
    const char* hit_dam;
    int weight, press;
    const char* open;
    int bend;
};

TEST(AbilityTables, StrengthRowsAndTheExceptionalRowsOf18) {
    // The pair 50 and 51 straddles an edge between rows, while 1 and 50 must give the same one.
    // The values 99 and 100 show that the last percentile has a row to itself.
    const StrengthCase cases[] = {
        {2, 0, "-3/-2", 1, 5, "1", 0},
        {5, 0, "-2/-1", 10, 25, "3", 0},
        {17, 0, "+1/+1", 85, 220, "10", 13},
        {18, 0, "+1/+2", 110, 255, "11", 16},
        {18, 1, "+1/+3", 135, 280, "12", 20},
        {18, 50, "+1/+3", 135, 280, "12", 20},
        {18, 51, "+2/+3", 160, 305, "13", 25},
        {18, 90, "+2/+4", 185, 330, "14", 30},
        {18, 99, "+2/+5", 235, 380, "15(3)", 35},
        {18, 100, "+3/+6", 335, 480, "16(6)", 40},
        {18, 101, "+1/+2", 110, 255, "11", 16},  // out of range: plain 18
        {18, -1, "+1/+2", 110, 255, "11", 16},
        {17, 100, "+1/+1", 85, 220, "10", 13},  // a percentile only counts at 18
    };
    for (const StrengthCase& c : cases) {
        // The loop shares its checks among all cases, so the trace names the score that failed.
        SCOPED_TRACE("Str " + std::to_string(c.strength) + "/" + std::to_string(c.exceptional));
        const CharacterRecord r = derive(with(Str, c.strength), c.exceptional);
        EXPECT_EQ(r.StrHitDam, c.hit_dam);
        EXPECT_EQ(r.StrWeightAllow, c.weight);
        EXPECT_EQ(r.StrMaxPress, c.press);
        EXPECT_EQ(r.StrOpenDoors, c.open);
        EXPECT_EQ(r.StrBendBars, c.bend);
    }
}

// The record is reused for the next character of a run: the blank cells of
// Intelligence 8 must not keep the values of an earlier 19.
TEST(AbilityTables, IntelligenceBlankCellsClearAnEarlierCharacter) {
    CharacterRecord record;
    derive_ability_values(with(Int, 19), 0, record);
    EXPECT_EQ(record.IntLanguages, 8);
    EXPECT_EQ(record.IntSpellLevel, 9);
    EXPECT_EQ(record.IntLearnSpell, 95);
    // The -1 is a real table value, unlike the 0 expected below for a blank cell.
    EXPECT_EQ(record.IntMaxSpells, -1);
    EXPECT_EQ(record.IntImmunity, "1st");

    derive_ability_values(with(Int, 8), 0, record);
    EXPECT_EQ(record.IntLanguages, 1);
    EXPECT_EQ(record.IntSpellLevel, 0);
    EXPECT_EQ(record.IntLearnSpell, 0);
    EXPECT_EQ(record.IntMaxSpells, 0);
    EXPECT_EQ(record.IntImmunity, "");

    // One point higher the cells are filled: immunity now reads "---", which is a text and not the
    // empty string of a blank cell.
    const CharacterRecord r9 = derive(with(Int, 9));
    EXPECT_EQ(r9.IntLanguages, 2);
    EXPECT_EQ(r9.IntMaxSpells, 6);
    EXPECT_EQ(r9.IntImmunity, "---");
}

TEST(AbilityTables, WisdomBonusSpellsBlankBelow9AndZeroFrom9To12) {
    // An empty text and "0" are different results here: 8 expects the first and 9 the second.
    // Failure drops from 5 at 12 to 0 at 13, the score where the first bonus spell appears.
    const struct {
        int wisdom, magic_adj, failure;
        const char* bonus;
    } cases[] = {
        {2, -4, 60, ""}, {8, 0, 25, ""},      {9, 0, 20, "0"},           {12, 0, 5, "0"},
        {13, 0, 0, "1"}, {15, 1, 0, "1,1,2"}, {18, 4, 0, "1,1,2,2,3,4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("Wis " + std::to_string(c.wisdom));
        const CharacterRecord r = derive(with(Wis, c.wisdom));
        EXPECT_EQ(r.WisMagicAdj, c.magic_adj);
        EXPECT_EQ(r.WisSpellFailure, c.failure);
        EXPECT_EQ(r.WisBonusSpells, c.bonus);
    }
}

TEST(AbilityTables, DexterityEdgesAndTheSharedMiddleRow) {
    // Scores 7 and 14 are the ends of the row without adjustments. Their neighbours 6 and 15
    // differ from it only in the defensive value, so a check of the reaction alone would miss a
    // shifted edge.
    const struct {
        int dexterity;
        const char *reaction, *defensive;
    } cases[] = {{3, "-3", "+4"}, {6, "0", "+1"},   {7, "0", "0"},   {14, "0", "0"},
                 {15, "0", "-1"}, {18, "+2", "-4"}, {19, "+3", "-4"}};
    for (const auto& c : cases) {
        const CharacterRecord r = derive(with(Dex, c.dexterity));
        EXPECT_EQ(r.DexReactionAdj, c.reaction) << c.dexterity;
        EXPECT_EQ(r.DexDefensiveAdj, c.defensive) << c.dexterity;
    }
}

TEST(AbilityTables, ConstitutionPoisonSaveOnlyAtTheEnds) {
    // Walks all the scores from 2 to 19, so a stray poison adjustment in any middle row is caught
    // as well.
    for (int con = 2; con <= 19; ++con) {
        const CharacterRecord r = derive(with(Con, con));
        EXPECT_EQ(r.ConPoisonSave, con == 2 ? "-1" : con == 19 ? "+1" : "0") << con;
    }
    const CharacterRecord r2 = derive(with(Con, 2));
    EXPECT_EQ(r2.ConHpAdj, "-2");
    EXPECT_EQ(r2.ConSystemShock, 30);
    EXPECT_EQ(r2.ConResurrection, 35);
    const CharacterRecord r17 = derive(with(Con, 17));
    // The adjustment is a text because it can hold two values, as in "+2(+3)", and is compared
    // whole.
    EXPECT_EQ(r17.ConHpAdj, "+2(+3)");
    const CharacterRecord r19 = derive(with(Con, 19));
    EXPECT_EQ(r19.ConHpAdj, "+2(+5)");
    EXPECT_EQ(r19.ConSystemShock, 99);
    EXPECT_EQ(r19.ConResurrection, 100);
}

TEST(AbilityTables, CharismaRowsAroundTheShared9To11) {
    // Neighbouring rows can differ in one column only: 12 and 13 share 5 henchmen and loyalty "0",
    // and just the reaction changes. Between 8 and 9 it is the other way round, with henchmen and
    // loyalty changing while the reaction stays "0".
    const struct {
        int charisma, henchmen;
        const char *loyalty, *reaction;
    } cases[] = {{2, 1, "-7", "-6"}, {8, 3, "-1", "0"}, {9, 4, "0", "0"},   {10, 4, "0", "0"},
                 {11, 4, "0", "0"},  {12, 5, "0", "0"}, {13, 5, "0", "+1"}, {18, 15, "+8", "+7"}};
    for (const auto& c : cases) {
        const CharacterRecord r = derive(with(Cha, c.charisma));
        EXPECT_EQ(r.ChaHenchmen, c.henchmen) << c.charisma;
        EXPECT_EQ(r.ChaLoyaltyBase, c.loyalty) << c.charisma;
        EXPECT_EQ(r.ChaReactionAdj, c.reaction) << c.charisma;
    }
}

// Scores no race produces find no row: everything derived is cleared, even
// over a record that held a full character, and nothing outside lines 6-27
// is touched.
TEST(AbilityTables, ScoresWithoutARowLeaveEverythingCleared) {
    // These lie one below and one above the scores 2 to 19 used in the tests above.
    for (int score : {1, 20}) {
        SCOPED_TRACE(score);
        CharacterRecord record;
        // Fills the record with high values first; on a new record the test would pass even if
        // nothing were cleared.
        derive_ability_values({18, 19, 18, 19, 19, 18}, 100, record);
        // Name and Strength are set between the two calls, so their survival shows that the second
        // call writes neither, although it is given another Strength score.
        record.CharacterName = "KEEP";
        record.Strength = 18;
        derive_ability_values({score, score, score, score, score, score}, 0, record);

        CharacterRecord cleared;
        cleared.CharacterName = "KEEP";
        cleared.Strength = 18;
        // Comparing the formatted records covers every field the format writes, including ones no
        // other test names.
        EXPECT_EQ(format_character_record(record), format_character_record(cleared));
    }
}

}  // namespace
}  // namespace vellamor
