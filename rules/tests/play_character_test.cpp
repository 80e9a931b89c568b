// The play values of characters worked out by hand from the tables, the
// refusals of every choice, and the default policies checked against the
// rules over many rolled characters.
#include "rules/play/play_character.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rules/character.h"
#include "rules/classes.h"
#include "rules/races.h"
#include "rules/rolled_character.h"

namespace vellamor {
namespace {

// Filled by position, so the order of the members matters: a fourth value after the scores is the
// money, as in the test with 120 gp. The defaults are what the refusal cases count against: 100
// gp, 4 weapon slots and 3 nonweapon slots.
struct Made {
    int race, class_code;
    Scores scores;  // adjusted
    int money = 100, weapon_slots = 4, nonweapon_slots = 3, exceptional = 0;
};

// Builds a Character and converts it with make_character_record, the same step the rolled
// characters below go through, instead of filling in the record by hand. The name, sex, alignment
// and 8 hit points are fillers that no test here checks.
CharacterRecord record_of(const Made& m) {
    Character c;
    c.scores = m.scores;
    c.race = m.race;
    c.race_name = race_name(m.race, Edition::graphics);
    c.class_code = m.class_code;
    c.class_name = class_name(m.class_code, Edition::graphics);
    c.details.Money = static_cast<std::int16_t>(m.money);
    c.details.WeaponProfs = static_cast<std::int16_t>(m.weapon_slots);
    c.details.NonweaponProfs = static_cast<std::int16_t>(m.nonweapon_slots);
    c.details.ExceptionalStr = static_cast<std::int16_t>(m.exceptional);
    c.details.HitPoints = 8;
    c.details.AlignmentName = "True Neutral";
    c.sex = 1;
    c.sex_name = sex_name(1);
    c.name = "Test";
    return make_character_record(c);
}

// With make_choices off nothing is picked for the character, so weapons stay empty and thief
// skills show their totals before any points are spent.
PlayChoices derived_only() {
    PlayChoices none;
    none.make_choices = false;
    return none;
}

// Returns -1 for a skill that is not listed, which keeps it apart from a listed skill whose total
// is 0. Both cases occur below: the bard's open_locks and the halfling's read_languages.
int skill(const std::vector<Skill>& skills, std::string_view key) {
    for (const Skill& s : skills)
        if (s.key == key) return s.total;
    return -1;
}

TEST(PlayCharacter, DerivedValuesOfEveryRaceAndClassGroup) {
    // Str Int Wis Dex Con Cha, adjusted.
    const CharacterRecord dwarf = record_of({Dwarf, 1, {17, 10, 10, 16, 16, 8}});
    const PlayCharacter d = make_play_character(dwarf, RuleSet::classic, derived_only());
    EXPECT_EQ(d.attack.thac0, 20);
    EXPECT_EQ(d.attack.strength_hit, 1);
    EXPECT_EQ(d.attack.strength_damage, 1);
    EXPECT_EQ(d.attack.dexterity_missile, 1);
    EXPECT_EQ(d.armor_class.dexterity, -2);
    // Armour class counts down from 10, so the Dexterity adjustment of -2 makes it 8.
    EXPECT_EQ(d.armor_class.value, 8);
    EXPECT_EQ(d.movement.base, 6);
    EXPECT_EQ(d.infravision_ft, 60);
    // The bonus follows Constitution: 16 gives this dwarf 4, and 12 gives the gnome further down
    // 3.
    EXPECT_EQ(d.saving_throw_bonuses.rod_staff_wand, 4);
    EXPECT_EQ(d.saving_throw_bonuses.spell, 4);
    EXPECT_EQ(d.saving_throw_bonuses.poison, 4);
    // The lists are compared in order, so the order in which the languages are produced is part of
    // what is checked.
    EXPECT_EQ(d.languages.known, (std::vector<std::string>{"common", "dwarf"}));
    EXPECT_EQ(d.languages.may_learn,
              (std::vector<std::string>{"gnome", "goblin", "kobold", "orc"}));
    ASSERT_EQ(d.classes.size(), 1u);
    EXPECT_EQ(d.classes[0].experience_next_level, 2000);
    EXPECT_TRUE(d.classes[0].experience_bonus);  // Str 17
    EXPECT_TRUE(d.may_specialize);
    EXPECT_TRUE(d.thief_skills.empty());
    EXPECT_TRUE(d.turn_undead.empty());
    EXPECT_TRUE(d.weapon_proficiencies.empty());  // no choices made

    const PlayCharacter elf = make_play_character(record_of({Elf, 11, {9, 17, 10, 14, 10, 10}}),
                                                  RuleSet::classic, derived_only());
    // The vector has one entry for each spell level the character can cast, so a single entry
    // means first-level spells only.
    EXPECT_EQ(elf.spells.wizard_per_day, std::vector<int>{1});
    EXPECT_EQ(elf.classes[0].experience_next_level, 2500);
    EXPECT_TRUE(elf.classes[0].experience_bonus);
    EXPECT_FALSE(elf.saving_throw_bonuses.spell);
    EXPECT_EQ(elf.movement.base, 12);

    // A gnome illusionist: the specialist's extra spell, no poison bonus.
    const PlayCharacter gnome = make_play_character(
        record_of({Gnome, 17, {10, 15, 10, 16, 12, 10}}), RuleSet::book, derived_only());
    // One spell for a first-level wizard and one more for the specialist, in the same entry.
    EXPECT_EQ(gnome.spells.wizard_per_day, std::vector<int>{2});
    EXPECT_EQ(gnome.spells.school, "Illusion");
    EXPECT_EQ(gnome.spells.opposition_schools.size(), 3u);
    EXPECT_EQ(gnome.saving_throw_bonuses.spell, 3);
    EXPECT_FALSE(gnome.saving_throw_bonuses.poison);

    // A halfling thief, unarmoured: base + race + Dexterity 17 + no armour.
    const PlayCharacter halfling = make_play_character(
        record_of({Halfling, 28, {10, 10, 10, 17, 12, 10}}), RuleSet::classic, derived_only());
    // The terms are base, race, Dexterity and no armour, which makes 30. A skill that one of them
    // does not touch has a shorter sum, such as open_locks, which gains nothing from going
    // unarmoured.
    EXPECT_EQ(skill(halfling.thief_skills, "pick_pockets"), 15 + 5 + 5 + 5);
    EXPECT_EQ(skill(halfling.thief_skills, "open_locks"), 10 + 5 + 10);
    EXPECT_EQ(skill(halfling.thief_skills, "move_silently"), 10 + 10 + 5 + 10);
    EXPECT_EQ(skill(halfling.thief_skills, "hide_in_shadows"), 5 + 15 + 5 + 5);
    // The race's -15 and the +10 for no armour leave 55; Dexterity plays no part in climbing.
    EXPECT_EQ(skill(halfling.thief_skills, "climb_walls"), 60 - 15 + 10);
    EXPECT_EQ(skill(halfling.thief_skills, "read_languages"), 0);  // -5 stops at 0
    EXPECT_EQ(halfling.thief_points_total, 60);
    EXPECT_EQ(halfling.attack.backstab_multiplier, 2);
    EXPECT_FALSE(halfling.infravision_ft);  // by chance only: in the racial abilities

    // A human cleric with Wisdom 14: two bonus first-level spells, turning.
    const PlayCharacter cleric = make_play_character(
        record_of({Human, 22, {10, 12, 14, 10, 10, 10}}), RuleSet::classic, derived_only());
    // The day's total already includes the Wisdom bonus: 1 for the level and 2 for Wisdom 14. The
    // next line gives the bonus alone, so the two must not be added together.
    EXPECT_EQ(cleric.spells.priest_per_day, std::vector<int>{3});
    EXPECT_EQ(cleric.spells.priest_wisdom_bonus, std::vector<int>{2});
    ASSERT_FALSE(cleric.turn_undead.empty());
    EXPECT_EQ(cleric.turn_undead[0].undead, "Skeleton or 1 HD");
    // Results are texts, because a cell can hold a number to roll or "-" where turning is
    // impossible.
    EXPECT_EQ(cleric.turn_undead[0].result, "10");
    EXPECT_EQ(cleric.turn_undead[5].result, "-");
    // The count includes the common tongue, 1 + 3 = 4.
    EXPECT_EQ(cleric.languages.count, 1 + 3);  // Intelligence 12: three more

    // A half-elf ranger: Table 16 with race, Dexterity and no armour.
    const PlayCharacter ranger = make_play_character(
        record_of({HalfElf, 10, {13, 10, 14, 14, 14, 10}}), RuleSet::classic, derived_only());
    // Written out in the order base, race, Dexterity, armour, with zeros kept, so that each term
    // can be compared with its table: 20 here and 25 for moving silently.
    EXPECT_EQ(skill(ranger.ranger_skills, "hide_in_shadows"), 10 + 5 + 0 + 5);
    EXPECT_EQ(skill(ranger.ranger_skills, "move_silently"), 15 + 0 + 0 + 10);

    // A human bard: the bard's four skills only.
    const PlayCharacter bard = make_play_character(record_of({Human, 29, {10, 13, 10, 16, 10, 15}}),
                                                   RuleSet::classic, derived_only());
    // Only the skills the class has are listed, so open_locks comes back as -1 and not as 0.
    ASSERT_EQ(bard.thief_skills.size(), 4u);
    EXPECT_EQ(skill(bard.thief_skills, "pick_pockets"), 10 + 0 + 0 + 5);
    EXPECT_EQ(skill(bard.thief_skills, "climb_walls"), 50 + 10);
    EXPECT_EQ(skill(bard.thief_skills, "open_locks"), -1);
    EXPECT_EQ(bard.thief_points_total, 20);
    EXPECT_FALSE(bard.classes[0].experience_bonus);  // Dex 16 but Cha 15: both must be 16
}

TEST(PlayCharacter, MultiClassesTakeTheBestOfTheirClassesAtTheirOwnLevels) {
    // The classes come in the order of the combination's name, so index 1 is the mage.
    const CharacterRecord r = record_of({HalfElf, 8, {12, 12, 13, 12, 12, 10}});
    const PlayCharacter fmc = make_play_character(r, RuleSet::classic, derived_only());
    ASSERT_EQ(fmc.classes.size(), 3u);
    EXPECT_EQ(fmc.classes[1].name, "Mage");
    EXPECT_EQ(fmc.spells.wizard_per_day, std::vector<int>{1});
    // One spell for the level and one for Wisdom 13.
    EXPECT_EQ(fmc.spells.priest_per_day, std::vector<int>{2});  // Wisdom 13: one bonus
    EXPECT_FALSE(fmc.turn_undead.empty());
    // Having fighter among the classes is not enough; specializing is for single-class fighters.
    EXPECT_FALSE(fmc.may_specialize);
    for (const ClassLevel& c : fmc.classes) EXPECT_FALSE(c.experience_bonus);

    // A fighter/thief at 3rd and 4th level: warrior THAC0 of the 3rd, thief points through the 4th.
    PlayChoices levels = derived_only();
    // One level for each class, in the order of the classes: fighter 3, thief 4. They take the
    // place of the levels the record would give.
    levels.class_levels = {3, 4};
    const PlayCharacter ft = make_play_character(record_of({Dwarf, 2, {15, 10, 10, 14, 14, 8}}),
                                                 RuleSet::classic, levels);
    // The best class counts: the fighter's 3rd level brings 20 down to 18.
    EXPECT_EQ(ft.attack.thac0, 18);
    // 60 points at the first level and 30 for each of the three levels after it, 150 in all.
    EXPECT_EQ(ft.thief_points_total, 60 + 30 * 3);
    // Index 1 is the thief, whose threshold is looked up at the thief's own 4th level and not at
    // the fighter's 3rd.
    EXPECT_EQ(ft.classes[1].experience_next_level, 10000);

    // A paladin turns as a priest two levels lower: from the third level.
    const CharacterRecord paladin = record_of({Human, 9, {14, 10, 13, 10, 10, 17}});
    EXPECT_TRUE(make_play_character(paladin, RuleSet::classic, derived_only()).turn_undead.empty());
    PlayChoices third = derived_only();
    third.class_levels = {3};
    const PlayCharacter p3 = make_play_character(paladin, RuleSet::classic, third);
    ASSERT_FALSE(p3.turn_undead.empty());
    // The same "10" as the first-level cleric has in the test above, since 3 - 2 = 1.
    EXPECT_EQ(p3.turn_undead[0].result, "10");
}

// Str 16 Int 12 Wis 12 Dex 12 Con 12 Cha 12 for every case unless the class needs more.
struct RefusalCase {
    const char* what;
    int race, class_code;
    Scores scores;
    PlayChoices choices;
    // The option must match exactly, while reason_part need only occur somewhere in the reason, so
    // the wording around it can change without breaking a case.
    std::string option, reason_part;
};

// Starts from default choices and lets the case set only what it is about; the rest is left to the
// default policies. The parameter is a plain function pointer, so the lambdas passed in cannot
// capture anything.
PlayChoices with(void (*set)(PlayChoices&)) {
    PlayChoices c;
    set(c);
    return c;
}

TEST(PlayCharacter, EveryChoiceIsRefusedWhenTheRulesForbidIt) {
    // With these scores the classes that use them are not refused for the scores themselves. Cases
    // that turn on a score, or whose class needs a higher one, write out their own six numbers.
    constexpr Scores plain{16, 12, 12, 12, 12, 12};
    constexpr Scores thief_scores{12, 12, 12, 17, 12, 12};
    const RefusalCase cases[] = {
        {"unknown weapon", Human, 1, plain, with([](PlayChoices& c) { c.weapons = {{"laser"}}; }),
         "--weapons", "no weapon called \"laser\""},
        {"a cleric's sword", Human, 22, plain,
         with([](PlayChoices& c) { c.weapons = {{"long sword"}}; }), "--weapons",
         "a cleric may not use the long sword"},
        {"more weapons than slots", Human, 1, plain, with([](PlayChoices& c) {
             // All five are weapons a fighter may use; only their number is wrong against the
             // default 4 slots.
             c.weapons = {{"dagger", "dart", "spear", "club", "sling"}};
         }),
         "--weapons", "5 weapons but 4 weapon slots"},
        {"a weapon twice", Human, 1, plain, with([](PlayChoices& c) {
             // The two words are different but name one weapon, listed as "Dagger or dirk".
             // Duplicates must therefore be looked for after the names have been resolved, not in
             // the text as typed.
             c.weapons = {{"dagger", "dirk"}};
         }),
         "--weapons", "named twice"},
        {"a thief specializes", Human, 28, thief_scores,
         with([](PlayChoices& c) { c.specialize = "short sword"; }), "--specialize",
         "only a single-class fighter"},
        {"specializing in a weapon not chosen", Human, 1, plain, with([](PlayChoices& c) {
             c.weapons = {{"long sword"}};
             c.specialize = "spear";
         }),
         "--specialize", "not among"},
        {"a bow needs two more slots", Human, 1, plain, with([](PlayChoices& c) {
             // Three weapons take three of the four slots. Specializing in the bow needs two more
             // and only one is left.
             c.weapons = {{"long bow", "long sword", "dagger"}};
             c.specialize = "long bow";
         }),
         "--specialize", "2 more slots"},
        {"unknown proficiency", Human, 1, plain,
         with([](PlayChoices& c) { c.proficiencies = {{"juggling knives"}}; }), "--proficiencies",
         "no nonweapon proficiency"},
        {"crossover costs a slot more", Human, 1, plain, with([](PlayChoices& c) {
             // Two names but four slots, one of them the surcharge for a proficiency from outside
             // the class's groups. Counting the names alone would let this through.
             c.proficiencies = {{"healing", "swimming"}};
         }),
         "--proficiencies", "take 4 slots and there are 3"},
        {"unknown skill", Halfling, 28, thief_scores, with([](PlayChoices& c) {
             // The 60 points would match the total to spend but also exceed the 30 allowed in one
             // skill. The expected reason is the unknown name, so names are checked before the
             // points.
             c.thief_skills = {{{"backstab", 60}}};
         }),
         "--thief-skills", "no skill called \"backstab\""},
        {"more than 30 in one skill", Halfling, 28, thief_scores, with([](PlayChoices& c) {
             // 35 + 25 is exactly the 60 to be spent, so only the limit for a single skill is
             // broken.
             c.thief_skills = {{{"open_locks", 35}, {"climb_walls", 25}}};
         }),
         "--thief-skills", "at most 30"},
        {"points left unspent", Halfling, 28, thief_scores, with([](PlayChoices& c) {
             // 30 is the most one skill may take, so the amount itself is allowed; it is the other
             // 30 left over that is refused.
             c.thief_skills = {{{"open_locks", 30}}};
         }),
         "--thief-skills", "30 points given; 60 are to be spent"},
        {"past 95%",
         Elf,
         28,
         {12, 12, 12, 19, 12, 12},  // unarmoured: climbs 70% before points
         with([](PlayChoices& c) {
             // Buying just a backpack keeps the default purchases, which might include armour,
             // from changing the climbing figure. Unarmoured it stands at 70, and 70 + 30 = 100
             // passes 95, while both skills keep to 30 and the total to 60.
             c.buy = {{"backpack"}};
             c.thief_skills = {{{"climb_walls", 30}, {"open_locks", 30}}};
         }),
         "--thief-skills",
         "climb_walls would pass 95%"},
        {"a bard opens no locks",
         Human,
         29,
         {10, 13, 10, 16, 10, 15},
         with([](PlayChoices& c) {
             // 20 is the right total for a bard, so the refusal can only come from the skill.
             c.thief_skills = {{{"open_locks", 20}}};
         }),
         "--thief-skills",
         "a bard has no skill open_locks"},
        {"a fighter has no thief skills", Human, 1, plain, with([](PlayChoices& c) {
             c.thief_skills = {{{"open_locks", 20}}};
         }),
         "--thief-skills", "no thief skills"},
        {"a language off the race's list", Dwarf, 1, plain,
         with([](PlayChoices& c) { c.languages = {{"elf"}}; }), "--languages",
         "a dwarf may not learn \"elf\""},
        {"more languages than Intelligence allows",
         Dwarf,
         1,
         {16, 9, 12, 12, 12, 12},
         with([](PlayChoices& c) {
             // All three are on the dwarf's list, so what is refused is their number: Intelligence
             // 9 allows 2.
             c.languages = {{"gnome", "goblin", "orc"}};
         }),
         "--languages",
         "3 languages given; this Intelligence allows 2"},
        {"unknown wizard spell", Human, 11, plain,
         with([](PlayChoices& c) { c.spells = {{"fireball"}}; }), "--spells",
         "no first-level wizard spell"},
        {"a spell of an opposition school",
         Human,
         17,
         {12, 12, 12, 16, 12, 12},
         with([](PlayChoices& c) { c.spells = {{"magic missile"}}; }),
         "--spells",
         "Magic Missile is of a school opposed to the illusionist's"},
        {"too many spells", Human, 11, plain, with([](PlayChoices& c) {
             // Read Magic is in the book without being named, so the limit of 3 counts only the
             // spells given.
             c.spells = {{"sleep", "shield", "light", "jump"}};
         }),
         "--spells", "4 spells given besides Read Magic; the book holds 3"},
        {"the specialist's extra spell",
         Human,
         17,
         {12, 12, 12, 16, 12, 12},
         with([](PlayChoices& c) {
             // Four spells are not too many for a specialist, whose book holds one more than the
             // mage's 3. The refusal is that none of the four is of the specialist's own school.
             c.spells = {{"sleep", "mending", "light", "jump"}};
         }),
         "--spells",
         "extra spell must be of Illusion"},
        {"a fighter keeps no book", Human, 1, plain,
         with([](PlayChoices& c) { c.spells = {{"sleep"}}; }), "--spells", "keeps no spellbook"},
        {"a spell outside the druid's spheres",
         Human,
         27,
         {12, 12, 12, 12, 12, 15},
         with([](PlayChoices& c) { c.priest_spells = {{"command"}}; }),
         "--priest-spells",
         "no first-level spell of the druid's spheres"},
        {"more prayers than spells a day", Human, 22, plain, with([](PlayChoices& c) {
             // Wisdom 12 brings no bonus spell, so one prayer a day is all there is. The reason
             // expected is about the number, not about the same prayer given twice.
             c.priest_spells = {{"bless", "bless"}};
         }),
         "--priest-spells", "2 spells given; 1 first-level spells a day"},
        {"unknown item", Human, 1, plain, with([](PlayChoices& c) { c.buy = {{"laser"}}; }),
         "--buy", "nothing called \"laser\""},
        {"elven chain is not sold", Elf, 28, thief_scores,
         with([](PlayChoices& c) { c.buy = {{"elven chain mail"}}; }), "--buy", "not for sale"},
        {"a mage in chain mail", Human, 11, plain,
         with([](PlayChoices& c) { c.buy = {{"chain mail"}}; }), "--buy",
         "a mage may not wear chain mail"},
        {"a thief's shield", Human, 28, thief_scores,
         with([](PlayChoices& c) { c.buy = {{"buckler"}}; }), "--buy", "may not wear buckler"},
        {"a druid's metal buckler",
         Human,
         27,
         {12, 12, 12, 12, 12, 15},
         with([](PlayChoices& c) { c.buy = {{"buckler"}}; }),
         "--buy",
         "may not wear buckler"},
        {"two body armours", Human, 1, plain, with([](PlayChoices& c) {
             // Both are body armour and both are allowed to a fighter; the rule broken is that
             // only one may be bought.
             c.buy = {{"leather", "padded"}};
         }),
         "--buy", "one body armour and one shield"},
        {"more than the money", Human, 1, plain,
         with([](PlayChoices& c) { c.buy = {{"plate mail"}}; }), "--buy",
         "cost 600 gp and 100 gp are there to spend"},
        {"more than Strength carries",
         Human,
         1,
         {3, 12, 12, 12, 12, 12},
         with([](PlayChoices& c) { c.buy = {{"chain mail"}}; }),
         "--buy",
         "weigh 40 lb, more than the 10 lb"},
        {"a cleric buys a sword", Human, 22, plain,
         with([](PlayChoices& c) { c.buy = {{"long sword"}}; }), "--buy",
         "may not use the long sword"},
    };
    // Each case is run through both entry points: find_play_refusal must report the broken rule,
    // and make_play_character must still return a character from the same choices.
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CharacterRecord r = record_of({c.race, c.class_code, c.scores});
        const std::optional<PlayRefusal> refusal =
            find_play_refusal(r, RuleSet::classic, c.choices);
        // Fatal, because the lines below read through the optional.
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->option, c.option);
        EXPECT_NE(refusal->reason.find(c.reason_part), std::string::npos) << refusal->reason;
        // The character is still made, with the defaults in place of the refused choice.
        const PlayCharacter p = make_play_character(r, RuleSet::classic, c.choices);
        // Default purchases made after a refused choice must also stay within the money, so what
        // is left is present and not negative.
        EXPECT_TRUE(p.money_left_cp && *p.money_left_cp >= 0);
    }
}

TEST(PlayCharacter, AllowedChoicesAreTakenAsGiven) {
    PlayChoices c;
    // These fill the 4 weapon slots exactly: one for each of the three weapons and one more for
    // specializing in the long sword.
    c.weapons = {{"long sword", "short bow", "dagger"}};
    c.specialize = "long sword";
    c.proficiencies = {{"riding (land-based)", "swimming", "cooking"}};
    c.buy = {{"chain mail; medium shield; long sword; 2 torch"}};
    // A number in front of a name is a quantity, and a name may itself contain a comma, as "rope,
    // hemp" does. That is why each item is a string of its own.
    c.buy = {{"chain mail", "medium shield", "long sword", "2 torch", "rope, hemp"}};
    c.languages = {{"elf"}};
    const CharacterRecord r = record_of({Human, 1, {16, 12, 12, 14, 12, 12}, 120});
    EXPECT_FALSE(find_play_refusal(r, RuleSet::book, c));
    const PlayCharacter p = make_play_character(r, RuleSet::book, c);
    ASSERT_EQ(p.weapon_proficiencies.size(), 3u);
    // The slots of the specialization are counted on the weapon itself, so 2 + 1 + 1 uses up all
    // four.
    EXPECT_EQ(p.weapon_proficiencies[0].slots, 2);
    EXPECT_EQ(p.weapon_proficiencies[2].weapon, "Dagger or dirk");
    ASSERT_TRUE(p.specialization);
    EXPECT_EQ(p.specialization->attacks_per_round, "3/2");
    // Names come back as the tables write them, not as they were typed: "riding (land-based)"
    // becomes "Riding, Land-based".
    EXPECT_EQ(p.nonweapon_proficiencies[0].name, "Riding, Land-based");
    // The check is an ability score plus a modifier: 12, the Wisdom of this record, and 3.
    EXPECT_EQ(p.nonweapon_proficiencies[0].check, 12 + 3);
    // Chain mail takes 5 from the 10 and the shield 1, leaving 4.
    EXPECT_EQ(p.armor_class.value, 10 - 5 - 1);  // Dexterity 14: no adjustment
    // 75 + 7 + 15 + 2 x 0.01 + 1 gp from 120; 40 + 10 + 4 + 2 + 20 lb.
    EXPECT_EQ(p.money_left_cp, 12000 - 7500 - 700 - 1500 - 2 - 100);
    // In tenths of a pound, so 760 is 76 lb. That is over the 70 lb carried freely and brings the
    // rate on the line below down to 8.
    EXPECT_EQ(p.movement.carried_tenths_lb, 760);
    EXPECT_EQ(p.movement.encumbrance, "light");  // Str 16 carries 70 lb unencumbered
    EXPECT_EQ(p.movement.rate, 8);
    EXPECT_EQ(p.languages.known.back(), "elf");

    PlayChoices thief;
    thief.thief_skills = {{{"pick_pockets", 30}, {"open_locks", 30}}};
    thief.buy = {{"leather"}};
    const PlayCharacter t = make_play_character(record_of({Halfling, 28, {10, 10, 10, 17, 12, 10}}),
                                                RuleSet::classic, thief);
    // Wearing leather replaces the bonus for no armour, so the 5 in the halfling's earlier sum is
    // gone: 25 and the 30 points make 55.
    EXPECT_EQ(skill(t.thief_skills, "pick_pockets"), 15 + 5 + 5 + 30);  // leather: 0
    EXPECT_EQ(skill(t.thief_skills, "open_locks"), 10 + 5 + 10 + 30);
}

TEST(PlayCharacter, TheDefaultPoliciesKeepTheRulesAndAreStable) {
    // Runs every class code under both rule sets with twelve seeds each. Only the class is fixed;
    // the race and the scores are left to the roll, which gives the policies varied characters to
    // deal with.
    for (const RuleSet rules : {RuleSet::classic, RuleSet::book}) {
        for (int code = 1; code <= class_count; ++code) {
            for (std::uint64_t seed = 0; seed < 12; ++seed) {
                CharacterChoices ch;
                ch.class_code = code;
                ch.rules = rules;
                // Two separate streams with the same seed and index, one for the rules and one for
                // the body; roll_character takes them in this order.
                Random a = character_rules_stream(seed, 0), b = character_body_stream(seed, 0);
                const RolledCharacter made = roll_character(ch, a, b);
                ASSERT_TRUE(made.made) << made.refusal;
                const CharacterRecord r = make_character_record(made.character);
                SCOPED_TRACE(r.ClassName + " seed " + std::to_string(seed));
                const PlayCharacter p = make_play_character(r, rules, PlayChoices{});
                // Empty choices ask for the defaults, and the defaults must pass the same check as
                // a player's choices.
                EXPECT_FALSE(find_play_refusal(r, rules, PlayChoices{}));

                int weapon_slots = 0, nonweapon_slots = 0, spent = 0, points = 0;
                for (const auto& w : p.weapon_proficiencies) weapon_slots += w.slots;
                for (const auto& n : p.nonweapon_proficiencies) nonweapon_slots += n.slots;
                for (const auto& i : p.equipment) spent += i.cost_cp;
                for (const auto& s : p.thief_skills) points += s.points;
                // Equality and not a mere limit: the default policies have to fill every slot,
                // crossover costs and specialization included.
                EXPECT_EQ(weapon_slots, r.WeaponProfs);
                EXPECT_EQ(nonweapon_slots, r.NonweaponProfs);
                ASSERT_TRUE(p.money_left_cp);
                EXPECT_GE(*p.money_left_cp, 0);
                // Nothing is lost or gained in the purchase. Money is in gold pieces and costs are
                // in copper, hence the factor of 100.
                EXPECT_EQ(*p.money_left_cp + spent, r.Money * 100);
                EXPECT_EQ(points, p.thief_points_total);
                EXPECT_EQ(p.movement.encumbrance, "unencumbered");

                // The defaults given back as choices are allowed and give the same character.
                PlayChoices again;
                // emplace makes the list present even if nothing is added to it, so it counts as a
                // choice given and not as one left to the policies.
                again.weapons.emplace();
                for (const auto& w : p.weapon_proficiencies) again.weapons->push_back(w.weapon);
                if (p.specialization) again.specialize = p.specialization->weapon;
                again.proficiencies.emplace();
                for (const auto& n : p.nonweapon_proficiencies)
                    again.proficiencies->push_back(n.name);
                again.buy.emplace();
                // Writes the quantity in front, as in "2 torch", when it is above 1. Arrows are
                // the exception: their name goes in alone, whatever the quantity.
                for (const auto& i : p.equipment)
                    again.buy->push_back(i.quantity > 1 && i.name.find("arrow") == std::string::npos
                                             ? std::to_string(i.quantity) + " " + i.name
                                             : i.name);
                // The list is given only if the character has thief skills, since naming any for
                // another class is refused, as the fighter's case above shows.
                if (!p.thief_skills.empty()) {
                    again.thief_skills.emplace();
                    for (const auto& s : p.thief_skills)
                        if (s.points > 0) again.thief_skills->emplace_back(s.key, s.points);
                }
                again.languages.emplace();
                // The known languages also hold those the character has without learning, such as
                // common. Only those on the may_learn list are handed back, because any other
                // would be refused.
                for (const std::string& l : p.languages.known)
                    if (std::find(p.languages.may_learn.begin(), p.languages.may_learn.end(), l) !=
                        p.languages.may_learn.end())
                        again.languages->push_back(l);
                // Skips the first entry, Read Magic, which the book holds without its being
                // chosen. The test for an empty book must come first, since begin() + 1 is not
                // valid on an empty vector.
                if (!p.spells.spellbook.empty())
                    again.spells.emplace(p.spells.spellbook.begin() + 1, p.spells.spellbook.end());
                if (!p.spells.prepared_priest_spells.empty())
                    again.priest_spells = p.spells.prepared_priest_spells;
                const PlayOutcome o = make_checked_play_character(r, rules, again);
                // The text after << is evaluated only when the expectation fails, so the empty
                // optional is not read when all is well.
                EXPECT_FALSE(o.refusal) << o.refusal->option << ": " << o.refusal->reason;
                // Compares the number of items, not the items themselves; the armour class on the
                // next line shows whether the armour came through the same.
                EXPECT_EQ(o.character.equipment.size(), p.equipment.size());
                EXPECT_EQ(o.character.armor_class.value, p.armor_class.value);
                EXPECT_EQ(o.character.languages.known, p.languages.known);
            }
        }
    }
}

// format_gp takes copper pieces and format_lb tenths of a pound. Zeros at the end are dropped, so
// 1250 gives "12.5" and 150 gives "15", but a zero after the point is kept, so 7 gives "0.07".
TEST(PlayCharacter, MoneyAndWeightAreWrittenExactly) {
    EXPECT_EQ(format_gp(0), "0");
    EXPECT_EQ(format_gp(1250), "12.5");
    EXPECT_EQ(format_gp(7), "0.07");
    EXPECT_EQ(format_gp(989), "9.89");
    EXPECT_EQ(format_lb(493), "49.3");
    EXPECT_EQ(format_lb(150), "15");
}

}  // namespace
}  // namespace vellamor

namespace vellamor {
namespace {

// A saved record from outside has sound lines but any values: odd texts and
// numbers out of the tables' ranges still give a character, never a throw.
TEST(PlayCharacter, OddRecordsStillGiveACharacter) {
    // Pairs every class with every race and with scores of 3, whether or not the rules would allow
    // such a character, because a loaded record may hold any combination.
    for (int code = 1; code <= class_count; ++code) {
        for (int race = 1; race <= race_count; ++race) {
            CharacterRecord r = record_of({race, code, {3, 3, 3, 3, 3, 3}});
            SCOPED_TRACE(r.ClassName + " " + r.RaceName);
            // A sign with no digits after it, then a stray bracket and a bare minus: texts that a
            // number parser must get through without throwing.
            r.StrHitDam = "+";
            r.DexReactionAdj = "x(";
            r.DexDefensiveAdj = "-";
            // One list with a number too large, a letter, an empty item and a negative number, so
            // that each kind of bad item is met in a single pass.
            r.WisBonusSpells = "99,a,,-3";
            r.IntImmunity = "1st";
            r.Money = -5;
            r.WeaponProfs = -1;
            // Far more slots than a character would have, so the policy that fills them must also
            // end when it runs out of proficiencies to take.
            r.NonweaponProfs = 40;
            r.Dexterity = 25;
            r.ExceptionalStr = 150;
            // One level below the tables, one inside and one past the 20th. The experience goes
            // along with it up to 25,000,000, which still fits in 32 bits.
            for (const int level : {0, 1, 25}) {
                r.Level = static_cast<std::int16_t>(level);
                r.Experience = level * 1000000;
                // Declared outside the assertion, because ASSERT_NO_THROW runs its statement in a
                // block of its own and p is read afterwards.
                PlayCharacter p;
                ASSERT_NO_THROW(p = make_play_character(r, RuleSet::classic, PlayChoices{}));
                ASSERT_TRUE(p.money_left_cp);
                // The record's -5 gp counts as no money: nothing is bought and the rest is 0, not
                // -500.
                EXPECT_EQ(*p.money_left_cp, 0);
                // The slot count of -1 is treated as none, so the default policy picks no weapon.
                EXPECT_TRUE(p.weapon_proficiencies.empty());
            }
        }
    }
}

}  // namespace
}  // namespace vellamor
