// Characters made without the screens obey the same rules as the chain's:
// forbidden choices are refused with the reason, rerolls stop at their
// limit, and every race and class pair the rules allow can be made.
#include "rules/rolled_character.h"

#include <gtest/gtest.h>

#include "rules/choice_names.h"
#include "rules/classes.h"
#include "rules/details_rules.h"
#include "rules/races.h"

namespace vellamor {
namespace {

// Both streams are built from the same seed and index and live only for this call, so the result
// depends on the arguments alone. Tests vary the index to draw many characters from one seed, and
// a failing one can be made again from the pair.
RolledCharacter roll(const CharacterChoices& choices, std::uint64_t seed, std::uint64_t index = 0) {
    Random rules = character_rules_stream(seed, index);
    Random body = character_body_stream(seed, index);
    return roll_character(choices, rules, body);
}

// What the rules demand of a finished character, checked as a whole.
void expect_lawful(const Character& c, const CharacterChoices& ch) {
    // Zero marks a choice left open, so race, class and alignment are compared only where the
    // caller fixed them. The other checks hold for any finished character.
    if (ch.race != 0) {
        EXPECT_EQ(c.race, ch.race);
    }
    if (ch.class_code != 0) {
        EXPECT_EQ(c.class_code, ch.class_code);
    }
    // Race limits apply to the scores as rolled, but the character holds them after the racial
    // adjustment. Applying the adjustment with -1 to a copy takes it off again. The class check
    // needs the adjusted scores, so c.scores itself must stay untouched.
    Scores rolled = c.scores;
    apply_racial_adjustment(rolled, c.race, -1);
    EXPECT_TRUE(race_allows_scores(c.race, rolled));
    EXPECT_TRUE(class_available(c.class_code, c.race, c.scores, ch.rules));
    // The details hold the alignment by name, and an unknown name gives 0. The assertion then
    // leaves this helper only, not the calling test, and keeps a 0 from reaching the alignment
    // checks.
    const int alignment = find_alignment(c.details.AlignmentName);
    ASSERT_NE(alignment, 0) << c.details.AlignmentName;
    EXPECT_TRUE(class_permits_alignment(c.class_code, alignment, ch.rules));
    if (ch.alignment != 0) {
        EXPECT_EQ(alignment, ch.alignment);
    }
    EXPECT_EQ(c.race_name, race_name(c.race, Edition::graphics));
    EXPECT_EQ(c.class_name, class_name(c.class_code, Edition::graphics));
    EXPECT_EQ(c.level, 1);
    EXPECT_EQ(c.experience, 0);
    EXPECT_GE(c.details.HitPoints, 1);
    EXPECT_TRUE(c.sex == 1 || c.sex == 2);
}

TEST(RolledCharacter, ChoicesTheRulesForbidAreRefusedWithTheReason) {
    struct Case {
        const char* race;
        const char* cls;
        const char* alignment;
        const char* reason;
    };
    const Case cases[] = {
        {"Dwarf", "Mage", "", "a Dwarf may not be a Mage: the Mage is open to Elf, HalfElf, Human"},
        {"Human", "Fighter/Thief", "", "a Human may not be a Fighter/Thief"},
        {"Halfling", "Ranger", "", "a Halfling may not be a Ranger"},
        {"", "Paladin", "CG", "a Paladin may not be Chaotic Good: the Paladin may be Lawful Good"},
        {"", "Bard", "Lawful Good",
         "a Bard may not be Lawful Good: the Bard may be Lawful "
         "Neutral, Neutral Good, True Neutral, Neutral Evil, Chaotic "
         "Neutral"},
        {"", "Thief", "LG", "a Thief may not be Lawful Good"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.race) + " " + c.cls + " " + c.alignment);
        CharacterChoices ch;
        // An empty name becomes 0, an open choice, without going through the lookup. The class has
        // no such test because each case here names one.
        ch.race = *c.race ? find_race(c.race) : 0;
        ch.class_code = find_class(c.cls);
        ch.alignment = *c.alignment ? find_alignment(c.alignment) : 0;
        const std::string why = forbidden_choices(ch);
        // Only the start of the message is compared, so a case can give just the part it cares
        // about. The whole text is shown when the comparison fails.
        EXPECT_EQ(why.substr(0, std::string(c.reason).size()), c.reason) << why;
        // The same choices must also stop the roll itself, not only the separate check.
        EXPECT_FALSE(roll(ch, 1).made);
    }
}

TEST(RolledCharacter, OpenChoicesArePickedAmongWhatTheRulesAllow) {
    struct Case {
        int method;
        const char* race;
        const char* cls;
        const char* alignment;
    };
    const Case cases[] = {
        {1, "", "", ""},        {5, "", "", ""},           {3, "Elf", "", ""},
        {2, "", "Paladin", ""}, {4, "", "", "CE"},         {1, "Halfling", "", "LG"},
        {3, "", "Bard", "N"},   {1, "Human", "Druid", ""}, {5, "Gnome", "Illusionist/Thief", "CN"},
    };
    for (const Case& c : cases) {
        CharacterChoices ch;
        ch.method = c.method;
        ch.race = *c.race ? find_race(c.race) : 0;
        ch.class_code = *c.cls ? find_class(c.cls) : 0;
        ch.alignment = *c.alignment ? find_alignment(c.alignment) : 0;
        // Fifty indices for each of the nine cases give 450 characters, so an open choice gets
        // many chances to land on something unlawful.
        for (std::uint64_t i = 0; i < 50; ++i) {
            SCOPED_TRACE(std::to_string(c.method) + " " + c.race + " " + c.cls + " " + c.alignment +
                         " #" + std::to_string(i));
            const RolledCharacter made = roll(ch, 99, i);
            // A refusal ends the test here, so expect_lawful is not handed a character that was
            // never made.
            ASSERT_TRUE(made.made) << made.refusal;
            expect_lawful(made.character, ch);
        }
    }
}

TEST(RolledCharacter, EveryRaceAndClassPairTheRulesAllowCanBeMade) {
    int pairs = 0;
    for (int race = 1; race <= race_count; ++race) {
        for (int cls = 1; cls <= class_count; ++cls) {
            // The class goes first and the race second, against the order of the loops. Both are
            // plain ints, so swapping them would still compile.
            if (!race_may_take_class(cls, race)) continue;
            SCOPED_TRACE(race_name(race, Edition::graphics) + " " +
                         class_name(cls, Edition::graphics));
            for (int method = 1; method <= 5; ++method) {
                CharacterChoices ch;
                ch.method = method;
                ch.race = race;
                ch.class_code = cls;
                // The method number doubles as the index: the five methods start from different
                // streams, while every pair of race and class sees the same five.
                const RolledCharacter made = roll(ch, 2024, static_cast<std::uint64_t>(method));
                ASSERT_TRUE(made.made) << made.refusal;
                expect_lawful(made.character, ch);
            }
            // A pair counts once, after all five methods have made it, so the 75 expected below
            // stand for 375 characters. The total catches a pair that drops out of the table,
            // which the loop would silently skip.
            ++pairs;
        }
    }
    EXPECT_EQ(pairs, 75);  // the availability table's pairs
}

TEST(RolledCharacter, RerollsStopAtTheLimitAndNameTheMinimums) {
    CharacterChoices ch;
    ch.race = Human;
    ch.class_code = find_class("Paladin");
    ch.roll_limit = 3;
    // Three rolls of 3d6 rarely give a Paladin: find a run where none did.
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        const RolledCharacter made = roll(ch, seed);
        if (made.made) continue;
        // A refused run must have used its whole allowance, stopping neither one roll early nor
        // one late.
        EXPECT_EQ(made.rolls, 3);
        // The text is compared in full. The Human has no minimums on rolled scores, which reads as
        // "none", while the Paladin's are stated for the adjusted scores.
        EXPECT_EQ(made.refusal,
                  "no roll in 3 by method 1 gave scores for a Human Paladin; the Human needs "
                  "rolled scores of none; the Paladin needs at least Str 12, Con 9, Wis 13, "
                  "Cha 17 after the racial adjustment");
        // One refused run is enough. The failure below is reached only if all 100 seeds made a
        // Paladin.
        return;
    }
    FAIL() << "every run made a Paladin in three rolls";
}

TEST(RolledCharacter, ABookMultiClassMeetsTheMinimumsOfEachClass) {
    CharacterChoices ch;
    ch.class_code = find_class("Fighter/Mage");
    int classic_below = 0;
    for (std::uint64_t i = 0; i < 400; ++i) {
        // Both rule sets roll from the same seed and index, so a difference between them comes
        // from the rules and not from a different start of the dice.
        for (RuleSet rules : {RuleSet::classic, RuleSet::book}) {
            ch.rules = rules;
            const RolledCharacter made = roll(ch, 26, i);
            ASSERT_TRUE(made.made) << made.refusal;
            expect_lawful(made.character, ch);
            // Str 8 with Int 15 counts as below, since either score under 9 is enough. The book
            // set must never give such a character; the classic set must give at least one in 400,
            // or the book check would prove nothing.
            const bool below = made.character.scores[Str] < 9 || made.character.scores[Int] < 9;
            if (rules == RuleSet::book) {
                EXPECT_FALSE(below) << i;
            } else {
                classic_below += below ? 1 : 0;
            }
        }
    }
    EXPECT_GT(classic_below, 0) << "the classic set asks no minimums of its combinations";

    // A run that never meets them is refused with every class's minimums.
    ch.race = find_race("Gnome");
    ch.class_code = find_class("Fighter/Illusionist");
    ch.rules = RuleSet::book;
    // A single roll makes refusals easy to find. The expected list joins both classes in one line,
    // with Dex 16 coming from the Illusionist's side.
    ch.roll_limit = 1;
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        const RolledCharacter made = roll(ch, seed);
        if (made.made) continue;
        EXPECT_NE(made.refusal.find("the Fighter/Illusionist needs at least Str 9, Int 9, Dex 16"),
                  std::string::npos)
            << made.refusal;
        return;
    }
    FAIL() << "every single roll made a Gnome Fighter/Illusionist";
}

TEST(RolledCharacter, TheSameSeedAndIndexGiveTheSameCharacterWhateverElseIsRolled) {
    CharacterChoices ch;
    ch.method = 3;
    const RolledCharacter a = roll(ch, 42, 7);
    // This character is thrown away. It is rolled between the two equal calls so that any state
    // shared between rolls would make b differ from a.
    roll(ch, 42, 6);
    const RolledCharacter b = roll(ch, 42, 7);
    EXPECT_EQ(format_character_record(make_character_record(a.character)),
              format_character_record(make_character_record(b.character)));
    // Only the seed changes here, which shows that the index alone does not decide the character.
    const RolledCharacter other = roll(ch, 43, 7);
    EXPECT_NE(format_character_record(make_character_record(a.character)),
              format_character_record(make_character_record(other.character)));
}

TEST(ChoiceNames, MenuNamesInAnyCaseCodesAndCommonForms) {
    EXPECT_EQ(find_race("halfelf"), HalfElf);
    EXPECT_EQ(find_race("Half-Elf"), HalfElf);
    EXPECT_EQ(find_race("6"), Human);
    // Race codes end at 6, so "7" gives the same 0 as an unknown name.
    EXPECT_EQ(find_race("7"), 0);
    EXPECT_EQ(find_race("orc"), 0);
    EXPECT_EQ(find_class("fighter/mage/thief"), 7);
    EXPECT_EQ(find_class("BARD"), 29);
    EXPECT_EQ(find_class("29"), 29);
    // The code "0" also gives 0, so a caller cannot tell it from a name that was not found.
    EXPECT_EQ(find_class("0"), 0);
    EXPECT_EQ(find_alignment("chaotic neutral"), 8);
    EXPECT_EQ(find_alignment("TN"), 5);
    // A lone "n" means True Neutral, the same 5 as "TN".
    EXPECT_EQ(find_alignment("n"), 5);
    EXPECT_EQ(find_alignment("lawful-evil"), 3);
    EXPECT_EQ(find_sex("F"), 2);
    EXPECT_EQ(find_sex("man"), 0);
}

}  // namespace
}  // namespace vellamor
