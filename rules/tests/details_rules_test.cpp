/*
 * Pins the class details table, the alignment lists and the dice rolls under the rule set that the
 * calls use by default. The table tests split a class name into its single classes and derive the
 * expected saves, slots and dice groups from those parts, so a combined row is checked against its
 * components. The roll tests feed many draws from one Random into a Span and compare the lowest
 * and highest results and, for hit points and money, the number of different values. Class, race
 * and alignment codes count from 1, while the lists they index count from 0.
 */
#include "rules/details_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rules/class_details_table.h"
#include "rules/classes.h"

namespace vellamor {
namespace {

// ---- The class table against its single classes --------------------------

struct SingleClass {
    const char* name;
    int code;
    ClassGroup group;
};

// The names must match the parts of class_name letter for letter, because components() finds
// entries by text. Codes 2 to 8, 12, 21 and 23 to 26 are absent since their names join several of
// these classes.
constexpr std::array<SingleClass, 16> single_classes{{
    {"Fighter", 1, ClassGroup::warrior},
    {"Paladin", 9, ClassGroup::warrior},
    {"Ranger", 10, ClassGroup::warrior},
    {"Mage", 11, ClassGroup::wizard},
    {"Abjurer", 13, ClassGroup::wizard},
    {"Conjurer", 14, ClassGroup::wizard},
    {"Diviner", 15, ClassGroup::wizard},
    {"Enchanter", 16, ClassGroup::wizard},
    {"Illusionist", 17, ClassGroup::wizard},
    {"Invoker", 18, ClassGroup::wizard},
    {"Necromancer", 19, ClassGroup::wizard},
    {"Transmuter", 20, ClassGroup::wizard},
    {"Cleric", 22, ClassGroup::priest},
    {"Druid", 27, ClassGroup::priest},
    {"Thief", 28, ClassGroup::rogue},
    {"Bard", 29, ClassGroup::rogue},
}};

// The row every member of a group shares for slots, money and Con bonus.
constexpr int group_model(ClassGroup group) {
    switch (group) {
        case ClassGroup::warrior:
            return 1;
        case ClassGroup::priest:
            return 22;
        case ClassGroup::rogue:
            return 28;
        case ClassGroup::wizard:
            return 11;
    }
    // Reached only by a value that is none of the four groups; 0 lies outside the class codes,
    // which start at 1.
    return 0;
}

// Splits the name at '/' and keeps the order of the name: Cleric/Ranger gives priest, then
// warrior. Callers that need the leading group must sort first.
std::vector<SingleClass> components(int class_code) {
    std::vector<SingleClass> found;
    std::istringstream parts(class_name(class_code, Edition::graphics));
    for (std::string part; std::getline(parts, part, '/');) {
        const auto* single = std::find_if(single_classes.begin(), single_classes.end(),
                                          [&](const SingleClass& s) { return part == s.name; });
        // An EXPECT and not an ASSERT, because fatal assertions need a function that returns void.
        // The test therefore runs on after an unknown part, and the check below keeps end() from
        // being dereferenced.
        EXPECT_NE(single, single_classes.end()) << part;
        if (single != single_classes.end()) found.push_back(*single);
    }
    return found;
}

// The defaults stay out of the way of the other rolls: Strength 10 earns no percentile, and race 6
// is not the one that is refused it. Random comes by reference so that repeated calls continue one
// sequence; a copy would repeat the same roll.
DetailsReply reply_for(int class_code, int constitution, Random& random, int strength = 10,
                       int race = 6) {
    DetailsRequest request;
    request.Strength = static_cast<std::int16_t>(strength);
    request.Constitution = static_cast<std::int16_t>(constitution);
    request.RaceIndex = static_cast<std::int16_t>(race);
    request.ClassIndex = static_cast<std::int16_t>(class_code);
    // No rule set is passed, so the default applies. The ranges expected below, such as 4 to 10
    // for a Fighter, are those of the classic set, and a changed default would fail here.
    return roll_details(request, random);
}

// The order must be that of ClassDetails::saves, since the two arrays are compared position by
// position.
std::array<int, 5> saves_of(const DetailsReply& r) {
    return {r.SaveParalyzation, r.SaveRodStaffWand, r.SavePetrification, r.SaveBreath, r.SaveSpell};
}

TEST(ClassDetailsTable, SavesAreTheBestOfTheComponents) {
    Random random;
    for (int code = 1; code <= class_count; ++code) {
        SCOPED_TRACE(class_name(code, Edition::graphics));
        // A lower save is better, so std::min picks the best one in each column separately. The
        // 99s give way to the first component's values; a class without components would keep them
        // and fail.
        std::array<int, 5> best{99, 99, 99, 99, 99};
        for (const SingleClass& c : components(code)) {
            const auto& saves = find_class_details(c.code)->saves;
            for (std::size_t i = 0; i < 5; ++i) best[i] = std::min(best[i], saves[i]);
        }
        EXPECT_EQ(saves_of(reply_for(code, 10, random)), best);
    }
}

TEST(ClassDetailsTable, SlotsMoneyAndBonusComeFromTheFirstGroupAndDiceFromAllGroups) {
    Random random;
    for (int code = 1; code <= class_count; ++code) {
        SCOPED_TRACE(class_name(code, Edition::graphics));
        const auto parts = components(code);
        // A multiset keeps duplicates, so two components of one group would call for two dice of
        // that group. It also sorts by enum value, which is what makes its first element the
        // leading group: Cleric/Ranger yields warrior although Cleric is named first.
        std::multiset<ClassGroup> groups;
        for (const SingleClass& c : parts) groups.insert(c.group);
        const ClassGroup first = *groups.begin();  // enum order: warrior, priest, rogue, wizard

        const ClassDetails& row = *find_class_details(code);
        // For codes 1, 11, 22 and 28 this is the very row under test, so the slot comparisons say
        // nothing about the numbers in those four rows.
        const ClassDetails& model = *find_class_details(group_model(first));
        EXPECT_EQ(row.weapon_profs, model.weapon_profs);
        EXPECT_EQ(row.nonweapon_profs, model.nonweapon_profs);
        EXPECT_EQ(row.money, first);
        EXPECT_EQ(row.con_bonus,
                  first == ClassGroup::warrior ? ConBonusKind::warrior : ConBonusKind::other);

        // Only the first count entries of the group array are in use; reading further would add
        // unused slots to the comparison. Comparing multisets leaves the order of the dice free.
        std::multiset<ClassGroup> dice(row.hit_dice.group.begin(),
                                       row.hit_dice.group.begin() + row.hit_dice.count);
        EXPECT_EQ(dice, groups);

        // The row being right is not enough: the reply has to carry its slot counts through
        // unchanged.
        const DetailsReply reply = reply_for(code, 10, random);
        EXPECT_EQ(reply.WeaponProfs, row.weapon_profs);
        EXPECT_EQ(reply.NonweaponProfs, row.nonweapon_profs);
    }
}

// ---- Alignments ----------------------------------------------------------

TEST(AlignmentList, StarsExactlyTheForbiddenAlignments) {
    // Class code to forbidden alignment numbers, in the order of alignment_name. The Paladin keeps
    // only 1, Lawful Good; the Bard loses 1, 3, 7 and 9, the four with no neutral part. A class
    // without an entry is forbidden nothing.
    const std::map<int, std::set<int>> forbidden{
        {2, {1}}, {7, {1}}, {9, {2, 3, 4, 5, 6, 7, 8, 9}}, {28, {1}}, {29, {1, 3, 7, 9}}};
    for (int code = 1; code <= class_count; ++code) {
        SCOPED_TRACE(class_name(code, Edition::graphics));
        const auto list = alignment_list(code, Edition::graphics);
        const auto it = forbidden.find(code);
        for (int a = 1; a <= alignment_count; ++a) {
            const bool starred = it != forbidden.end() && it->second.count(a) > 0;
            std::string expected = alignment_name(a);
            // The star replaces the first letter and is not put in front, so the entry keeps its
            // length: "Lawful Good" becomes "*awful Good".
            if (starred) expected[0] = '*';
            EXPECT_EQ(list[static_cast<std::size_t>(a - 1)], expected) << a;
        }
    }
}

// The width of 15 is that of the longest name, "Chaotic Neutral", which therefore gets no fill.
TEST(AlignmentList, NamesInOrderAndTheTextEditionFillsTo15) {
    const std::array<const char*, 9> names{"Lawful Good",  "Lawful Neutral",  "Lawful Evil",
                                           "Neutral Good", "True Neutral",    "Neutral Evil",
                                           "Chaotic Good", "Chaotic Neutral", "Chaotic Evil"};
    for (int a = 1; a <= alignment_count; ++a)
        EXPECT_EQ(alignment_name(a), names[static_cast<std::size_t>(a - 1)]);
    EXPECT_EQ(alignment_name(0), "");
    EXPECT_EQ(alignment_name(10), "");

    const auto bard = alignment_list(29, Edition::text);
    EXPECT_EQ(bard[0], "*awful Good    ");
    EXPECT_EQ(bard[1], "Lawful Neutral ");
    EXPECT_EQ(bard[7], "Chaotic Neutral");
    EXPECT_EQ(bard[8], "*haotic Evil   ");
    for (int code = 1; code <= class_count; ++code) {
        const auto text = alignment_list(code, Edition::text);
        const auto graphics = alignment_list(code, Edition::graphics);
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(text[i].size(), 15u);
            // With its fill cut off, a text entry must equal the graphics entry, so both editions
            // star the same alignments.
            EXPECT_EQ(text[i].substr(0, graphics[i].size()), graphics[i]);
        }
    }
}

// A code the class list never passes must still leave something to choose.
TEST(AlignmentList, UnknownClassForbidsNothing) {
    for (int code : {0, 30}) {
        const auto list = alignment_list(code, Edition::graphics);
        for (int a = 1; a <= alignment_count; ++a)
            EXPECT_EQ(list[static_cast<std::size_t>(a - 1)], alignment_name(a));
        Random random;
        // Constitution 19 would add a bonus if one were applied to an unknown class, so 0 hit
        // points shows that none is. Strength 18 still earns its percentile, which does not depend
        // on the class.
        const DetailsReply reply = reply_for(code, 19, random, 18);
        EXPECT_EQ(reply.HitPoints, 0);
        EXPECT_EQ(reply.Money, 0);
        EXPECT_GE(reply.ExceptionalStr, 1);
    }
}

// ---- Rolls ---------------------------------------------------------------

constexpr int draws = 20000;

// The starting bounds lie beyond the results expected here, so the first add() sets both. The set
// of values seen reveals gaps that the bounds alone would hide.
struct Span {
    int low = 1000, high = -1000;
    std::set<int> seen;
    void add(int v) { low = std::min(low, v), high = std::max(high, v), seen.insert(v); }
};

struct HitPointCase {
    int class_code, constitution, low, high;
};

// The dice are summed, divided by their number with the remainder dropped, and only then is the
// bonus added. Fighter/Mage/Thief with Constitution 19 runs from (4 + 2 + 2) / 3 + 5 = 7 to (10 +
// 4 + 6) / 3 + 5 = 11.
TEST(RollDetails, HitPointsSpanTheDiceAndTheConstitutionBonus) {
    const HitPointCase cases[] = {
        {1, 19, 9, 15},  // Fighter: 4-10 + 5
        {1, 18, 8, 14},  {1, 17, 7, 13}, {1, 16, 6, 12}, {1, 15, 5, 11},
        {1, 14, 4, 10},  {1, 3, 4, 10},  {1, 2, 4, 10},  // low scores subtract nothing
        {11, 19, 4, 6},                                  // Mage: 2-4 + 2
        {11, 17, 4, 6},  {11, 16, 4, 6}, {11, 15, 3, 5}, {11, 3, 2, 4},
        {22, 18, 4, 10},  // Cleric: 2-8 + 2
        {28, 10, 2, 6},   // Thief
        {7, 14, 2, 6},    // Fighter/Mage/Thief: (4-10 + 2-4 + 2-6) / 3
        {7, 19, 7, 11},   // ... with the warrior bonus
        {2, 10, 3, 8},    // Fighter/Thief: (4-10 + 2-6) / 2
        {23, 18, 4, 8},   // Cleric/Illusionist: (2-4 + 2-8) / 2 + 2, other kind
        {25, 19, 8, 14},  // Cleric/Ranger: (4-10 + 2-8) / 2 + 5, warrior kind
    };
    // One generator serves all cases, so adding or moving a case changes the draws of those after
    // it. The draws must be numerous enough for both extremes to turn up.
    Random random(7);
    for (const HitPointCase& c : cases) {
        SCOPED_TRACE(class_name(c.class_code, Edition::graphics) + " Con " +
                     std::to_string(c.constitution));
        Span span;
        for (int i = 0; i < draws; ++i)
            span.add(reply_for(c.class_code, c.constitution, random).HitPoints);
        EXPECT_EQ(span.low, c.low);
        EXPECT_EQ(span.high, c.high);
        // As many different values as the range holds means no gap: 9 to 15 needs seven.
        EXPECT_EQ(span.seen.size(), static_cast<std::size_t>(c.high - c.low + 1));
    }
}

struct MoneyCase {
    int class_code, low, high;
};

TEST(RollDetails, MoneyFollowsTheFirstGroupsFormulaInStepsOfTen) {
    const MoneyCase cases[] = {
        {1, 50, 200},   // warrior
        {25, 50, 200},  // Cleric/Ranger: warrior before priest
        {11, 20, 50},   // wizard
        {22, 30, 180},  // priest
        {23, 30, 180},  // Cleric/Illusionist: priest before wizard
        {28, 20, 120},  // rogue
        {12, 20, 120},  // Mage/Thief: rogue before wizard
    };
    Random random(11);
    for (const MoneyCase& c : cases) {
        SCOPED_TRACE(class_name(c.class_code, Edition::graphics));
        Span span;
        for (int i = 0; i < draws; ++i) {
            const int money = reply_for(c.class_code, 10, random).Money;
            EXPECT_EQ(money % 10, 0) << money;
            span.add(money);
        }
        EXPECT_EQ(span.low, c.low);
        EXPECT_EQ(span.high, c.high);
        // Counts the steps of ten including both ends: 50 to 200 gives 150 / 10 + 1 = 16 different
        // amounts.
        EXPECT_EQ(span.seen.size(), static_cast<std::size_t>((c.high - c.low) / 10 + 1));
    }
}

TEST(RollDetails, ExceptionalStrengthOnlyForStrength18OutsideHalflings) {
    Random random(3);
    // Race 5, the Halfling, is left out here and checked below, where the result must be 0.
    for (int race : {1, 2, 3, 4, 6}) {
        Span span;
        for (int i = 0; i < draws; ++i) span.add(roll_exceptional_strength(18, race, random));
        EXPECT_EQ(span.low, 1) << race;
        EXPECT_EQ(span.high, 100) << race;
    }
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(roll_exceptional_strength(18, 5, random), 0);
        EXPECT_EQ(roll_exceptional_strength(17, 6, random), 0);
        EXPECT_EQ(roll_exceptional_strength(19, 6, random), 0);
    }
    // The class plays no part: a Mage with Strength 18 gets a percentile too.
    for (int i = 0; i < 200; ++i) {
        const int percent = reply_for(11, 10, random, 18).ExceptionalStr;
        EXPECT_GE(percent, 1);
        EXPECT_LE(percent, 100);
    }
    // The same two refusals once more through roll_details, which shows that it passes race and
    // Strength on to the roll.
    EXPECT_EQ(reply_for(11, 10, random, 18, 5).ExceptionalStr, 0);
    EXPECT_EQ(reply_for(1, 10, random, 17).ExceptionalStr, 0);
}

TEST(RollDetails, LeavesTheAlignmentToTheMenu) {
    Random random;
    EXPECT_EQ(reply_for(1, 10, random).AlignmentName, "");
}

}  // namespace
}  // namespace vellamor
