// The two rule sets: how a user names them, and the races the class menu
// lets take each entry in each set.
#include "rules/rule_set.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rules/classes.h"
#include "rules/races.h"

namespace vellamor {
namespace {

TEST(RuleSetNames, TheNamesAreTakenInAnyCaseButOtherwiseExactly) {
    struct Case {
        const char* given;
        std::optional<RuleSet> rules;
    };
    const Case cases[] = {
        {"classic", RuleSet::classic}, {"book", RuleSet::book}, {"", RuleSet::classic},
        {"Book", RuleSet::book},       {"BOOK", RuleSet::book}, {"Classic", RuleSet::classic},
        {"bOoK", RuleSet::book},       {" book", std::nullopt}, {"boo", std::nullopt},
        {"book ", std::nullopt},       {"bok", std::nullopt},   {"classic,book", std::nullopt},
        {"1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.given + "\"");
        EXPECT_EQ(parse_rule_set(c.given), c.rules);
    }
    for (RuleSet rules : {RuleSet::classic, RuleSet::book})
        EXPECT_EQ(parse_rule_set(rule_set_name(rules)), rules);
    EXPECT_EQ(unknown_rule_set("bok"), "unknown rule set \"bok\" (use classic or book)");
}

// Scores that meet every minimum, so that only the race decides.
constexpr Scores every_minimum_met{18, 18, 18, 18, 18, 18};

TEST(ClassRaces, TheBookLetsFewerRacesSpecialise) {
    // Per entry, the races that may take it: D E G H(alfElf) h(alfling) M(an).
    struct Case {
        int code;
        const char* classic;
        const char* book;
    };
    const Case cases[] = {
        {13, "-E-H-M", "-----M"},  // Abjurer
        {14, "-E-H-M", "---H-M"},  // Conjurer
        {15, "-E-H-M", "-E-H-M"},  // Diviner
        {16, "-E-H-M", "-E-H-M"},  // Enchanter
        {17, "-E-H-M", "--G--M"},  // Illusionist
        {18, "-E-H-M", "-----M"},  // Invoker
        {19, "-E-H-M", "-----M"},  // Necromancer
        {20, "-E-H-M", "---H-M"},  // Transmuter
        {11, "-E-H-M", "-E-H-M"},  // Mage, as before in both
    };
    constexpr const char* letters = "DEGHhM";
    for (const Case& c : cases) {
        for (RuleSet rules : {RuleSet::classic, RuleSet::book}) {
            SCOPED_TRACE(class_name(c.code, Edition::graphics) + " " +
                         std::string(rule_set_name(rules)));
            const char* expected = rules == RuleSet::book ? c.book : c.classic;
            std::string allowed;
            for (int race = 1; race <= race_count; ++race)
                allowed += class_available(c.code, race, every_minimum_met, rules)
                               ? letters[race - 1]
                               : '-';
            EXPECT_EQ(allowed, expected);
        }
    }
}

TEST(ClassRaces, TheSpecialistsAreTheOnlyEntriesThatDiffer) {
    for (int code = 1; code <= class_count; ++code) {
        if (code >= 13 && code <= 20) continue;
        for (int race = 1; race <= race_count; ++race)
            EXPECT_EQ(class_available(code, race, every_minimum_met, RuleSet::book),
                      class_available(code, race, every_minimum_met, RuleSet::classic))
                << code << " " << race;
    }
    // The minimums still hold: a Gnome illusionist needs Dexterity 16.
    Scores clumsy = every_minimum_met;
    clumsy[Dex] = 15;
    EXPECT_FALSE(class_available(17, Gnome, clumsy, RuleSet::book));
    EXPECT_EQ(class_display_name("Illusionist", 17, Elf, every_minimum_met, RuleSet::book),
              "*llusionist");
}

}  // namespace
}  // namespace vellamor
