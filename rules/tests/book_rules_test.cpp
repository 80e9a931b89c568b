// The details rules in both rule sets, difference by difference: alignments,
// hit dice, the Constitution adjustment and exceptional strength.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "rules/class_details_table.h"
#include "rules/classes.h"
#include "rules/constitution_table.h"
#include "rules/details_rules.h"
#include "rules/hit_point_table.h"
#include "rules/races.h"

namespace vellamor {
namespace {

constexpr RuleSet both[] = {RuleSet::classic, RuleSet::book};

std::string trace(int code, RuleSet rules) {
    return class_name(code, Edition::graphics) + " " + std::string(rule_set_name(rules));
}

DetailsRequest request(int code, int strength, int constitution, int race = Human) {
    DetailsRequest r;
    r.Strength = static_cast<std::int16_t>(strength);
    r.Constitution = static_cast<std::int16_t>(constitution);
    r.RaceIndex = static_cast<std::int16_t>(race);
    r.ClassIndex = static_cast<std::int16_t>(code);
    return r;
}

struct Span {
    int low = 1000, high = -1000;
    void add(int v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

Span hit_points(int code, int constitution, RuleSet rules, int draws = 3000) {
    Random random(17);
    Span span;
    for (int i = 0; i < draws; ++i)
        span.add(roll_details(request(code, 10, constitution), random, rules).HitPoints);
    return span;
}

// The nine alignments, "+" available and "-" forbidden, from Lawful Good to Chaotic Evil.
std::string permitted(int code, RuleSet rules) {
    std::string marks;
    for (const std::string& entry : alignment_list(code, Edition::graphics, rules))
        marks += entry[0] == '*' ? '-' : '+';
    return marks;
}

TEST(BookRules, AlignmentsByClass) {
    struct Case {
        int code;
        const char* classic;
        const char* book;
    };
    //                          LG LN LE NG TN NE CG CN CE
    const Case cases[] = {
        {10, "+++++++++", "+--+--+--"},  // Ranger: good only
        {25, "+++++++++", "+--+--+--"},  // Cleric/Ranger
        {27, "+++++++++", "----+----"},  // Druid: True Neutral only
        {6, "+++++++++", "----+----"},   // Fighter/Druid
        {12, "+++++++++", "-++++++++"},  // Mage/Thief: not Lawful Good
        {21, "+++++++++", "-++++++++"},  // Illusionist/Thief
        {24, "+++++++++", "-++++++++"},  // Cleric/Thief
        {28, "-++++++++", "-++++++++"},  // Thief, as before
        {9, "+--------", "+--------"},   // Paladin, as before
        {29, "-+-+++-+-", "-+-+++-+-"},  // Bard, as before
    };
    for (const Case& c : cases) {
        for (RuleSet rules : both) {
            SCOPED_TRACE(trace(c.code, rules));
            EXPECT_EQ(permitted(c.code, rules), rules == RuleSet::book ? c.book : c.classic);
        }
    }
    // Every entry not listed permits the same alignments in both sets.
    for (int code = 1; code <= class_count; ++code) {
        const bool listed = std::any_of(std::begin(cases), std::end(cases),
                                        [&](const Case& c) { return c.code == code; });
        if (listed) continue;
        EXPECT_EQ(permitted(code, RuleSet::book), permitted(code, RuleSet::classic))
            << trace(code, RuleSet::book);
    }
}

TEST(BookRules, HitDiceByGroupBeforeTheConstitution) {
    struct Case {
        int code;
        int classic_low, classic_high, book_low, book_high;
    };
    const Case cases[] = {
        {1, 4, 10, 1, 10},  // Fighter: warrior
        {22, 2, 8, 1, 8},   // Cleric: priest
        {28, 2, 6, 1, 6},   // Thief: rogue
        {11, 2, 4, 1, 4},   // Mage: wizard
        {4, 3, 7, 1, 7},    // Fighter/Mage: (W + Z) / 2
        {7, 2, 6, 1, 6},    // Fighter/Mage/Thief: (W + Z + R) / 3
    };
    for (const Case& c : cases) {
        for (RuleSet rules : both) {
            SCOPED_TRACE(trace(c.code, rules));
            const Span span = hit_points(c.code, 10, rules);
            const bool book = rules == RuleSet::book;
            EXPECT_EQ(span.low, book ? c.book_low : c.classic_low);
            EXPECT_EQ(span.high, book ? c.book_high : c.classic_high);
        }
    }
}

TEST(BookRules, ConstitutionAdjustsHitPointsWithAOnePointFloor) {
    struct Case {
        int code, constitution;
        int classic_low, classic_high, book_low, book_high;
    };
    const Case cases[] = {
        {1, 3, 4, 10, 1, 8},                           // Fighter: 1d10 - 2, never below 1
        {1, 4, 4, 10, 1, 9},                           // 1d10 - 1
        {1, 6, 4, 10, 1, 9},   {1, 7, 4, 10, 1, 10},   // nothing either way
        {11, 3, 2, 4, 1, 2},                           // Mage: 1d4 - 2, mostly the floor
        {11, 5, 2, 4, 1, 3},   {1, 19, 9, 15, 6, 15},  // the bonuses as before: warriors +5 ...
        {11, 19, 4, 6, 3, 6},                          // ... everyone else +2
        {1, 15, 5, 11, 2, 11},
    };
    for (const Case& c : cases) {
        for (RuleSet rules : both) {
            SCOPED_TRACE(trace(c.code, rules) + " Con " + std::to_string(c.constitution));
            const Span span = hit_points(c.code, c.constitution, rules);
            const bool book = rules == RuleSet::book;
            EXPECT_EQ(span.low, book ? c.book_low : c.classic_low);
            EXPECT_EQ(span.high, book ? c.book_high : c.classic_high);
        }
    }
}

// "+2(+4)": +2, +4 for warriors; "-1": -1 for everyone.
struct SheetAdjustment {
    int other = 0, warrior = 0;
};
SheetAdjustment read_hp_adj(std::string_view text) {
    const int other = std::stoi(std::string(text));
    const auto open = text.find('(');
    const int warrior =
        open == std::string_view::npos ? other : std::stoi(std::string(text.substr(open + 1)));
    return {other, warrior};
}

TEST(BookRules, TheBookAppliesWhatTheSheetShowsAsConHpAdj) {
    for (const ConstitutionRow& row : constitution_table) {
        for (int score = row.scores.low; score <= row.scores.high; ++score) {
            SCOPED_TRACE("Con " + std::to_string(score) + " " + std::string(row.hp_adj));
            const SheetAdjustment shown = read_hp_adj(row.hp_adj);
            EXPECT_EQ(con_hit_points(score, ConBonusKind::other, RuleSet::book), shown.other);
            EXPECT_EQ(con_hit_points(score, ConBonusKind::warrior, RuleSet::book), shown.warrior);
            // The classic set keeps only the bonuses.
            EXPECT_EQ(con_hit_points(score, ConBonusKind::other, RuleSet::classic),
                      std::max(shown.other, 0));
            EXPECT_EQ(con_hit_points(score, ConBonusKind::warrior, RuleSet::classic),
                      std::max(shown.warrior, 0));
        }
    }
}

TEST(BookRules, ExceptionalStrengthOnlyForWarriorsInTheBook) {
    for (int code = 1; code <= class_count; ++code) {
        const std::string name = class_name(code, Edition::graphics);
        const bool warrior = name.find("Fighter") != std::string::npos ||
                             name.find("Ranger") != std::string::npos || name == "Paladin";
        for (RuleSet rules : both) {
            SCOPED_TRACE(trace(code, rules));
            const bool expected = rules == RuleSet::classic || warrior;
            Random strong(5), weaker(5);
            const DetailsReply at_18 = roll_details(request(code, 18, 10), strong, rules);
            const DetailsReply at_17 = roll_details(request(code, 17, 10), weaker, rules);
            EXPECT_EQ(at_18.ExceptionalStr > 0, expected);
            // Where none is given, none is drawn: the money and hit points
            // that follow are those of Strength 17.
            if (!expected) {
                EXPECT_EQ(at_18.Money, at_17.Money);
                EXPECT_EQ(at_18.HitPoints, at_17.HitPoints);
            }
        }
    }
    // Halflings still get none, warriors or not.
    Random random(9);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(roll_details(request(1, 18, 10, Halfling), random, RuleSet::book).ExceptionalStr,
                  0);
}

}  // namespace
}  // namespace vellamor

namespace vellamor {
namespace {

TEST(BookRules, AMultiClassNeedsTheMinimumsOfEachOfItsClasses) {
    struct Case {
        int code;
        const char* book;  // the classic set asks none of these entries
    };
    const Case cases[] = {
        {2, "Str 9, Dex 9"},                     // Fighter/Thief
        {3, "Str 9, Wis 9"},                     // Fighter/Cleric
        {4, "Str 9, Int 9"},                     // Fighter/Mage
        {5, "Str 9, Int 9, Dex 16"},             // Fighter/Illusionist
        {6, "Str 9, Wis 12, Cha 15"},            // Fighter/Druid
        {7, "Str 9, Int 9, Dex 9"},              // Fighter/Mage/Thief
        {8, "Str 9, Int 9, Wis 9"},              // Fighter/Mage/Cleric
        {12, "Int 9, Dex 9"},                    // Mage/Thief
        {21, "Int 9, Dex 16"},                   // Illusionist/Thief: the higher Dexterity
        {23, "Int 9, Wis 9, Dex 16"},            // Cleric/Illusionist
        {24, "Wis 9, Dex 9"},                    // Cleric/Thief
        {25, "Str 13, Wis 14, Dex 13, Con 14"},  // Cleric/Ranger
        {26, "Int 9, Wis 9"},                    // Cleric/Mage
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.code, RuleSet::book));
        EXPECT_EQ(class_minimums_text(c.code, RuleSet::book), c.book);
        EXPECT_EQ(class_minimums_text(c.code, RuleSet::classic), "none");
    }
    // Single classes keep their minimums in both sets.
    for (int code : {1, 9, 10, 11, 17, 22, 27, 28, 29})
        EXPECT_EQ(class_minimums_text(code, RuleSet::book), class_minimums_text(code));

    // What the menus grey: a HalfElf Fighter/Mage with Strength 8, Intelligence 8 or both at 9.
    struct Scored {
        Scores scores;  // Str Int Wis Dex Con Cha
        bool book;
    };
    for (const Scored& s :
         {Scored{{8, 18, 18, 18, 18, 18}, false}, Scored{{18, 8, 18, 18, 18, 18}, false},
          Scored{{9, 9, 3, 3, 3, 3}, true}}) {
        EXPECT_TRUE(class_available(4, HalfElf, s.scores, RuleSet::classic));
        EXPECT_EQ(class_available(4, HalfElf, s.scores, RuleSet::book), s.book);
        EXPECT_EQ(class_display_name("Fighter/Mage", 4, HalfElf, s.scores, RuleSet::book)[0] == '*',
                  !s.book);
    }
}

TEST(BookRules, AMultiClassStartsWithTheLargerSlotCountsOfItsClasses) {
    struct Case {
        int code;
        int classic_weapon, classic_nonweapon, book_weapon, book_nonweapon;
    };
    const Case cases[] = {
        {4, 4, 3, 4, 4},   // Fighter/Mage: the warrior's weapons, the wizard's nonweapons
        {3, 4, 3, 4, 4},   // Fighter/Cleric
        {2, 4, 3, 4, 3},   // Fighter/Thief: the warrior's both
        {7, 4, 3, 4, 4},   // Fighter/Mage/Thief
        {12, 2, 3, 2, 4},  // Mage/Thief: the rogue's weapons, the wizard's nonweapons
        {21, 2, 3, 2, 4},  // Illusionist/Thief
        {25, 4, 3, 4, 4},  // Cleric/Ranger
        {26, 2, 4, 2, 4},  // Cleric/Mage: the priest's both
        {1, 4, 3, 4, 3},   // single classes as before
        {11, 1, 4, 1, 4}, {22, 2, 4, 2, 4}, {28, 2, 3, 2, 3},
    };
    for (const Case& c : cases) {
        for (RuleSet rules : both) {
            SCOPED_TRACE(trace(c.code, rules));
            Random random(5);
            const DetailsReply reply = roll_details(request(c.code, 10, 10), random, rules);
            const bool book = rules == RuleSet::book;
            EXPECT_EQ(reply.WeaponProfs, book ? c.book_weapon : c.classic_weapon);
            EXPECT_EQ(reply.NonweaponProfs, book ? c.book_nonweapon : c.classic_nonweapon);
        }
    }
}

}  // namespace
}  // namespace vellamor
