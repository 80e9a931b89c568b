/*
 * Decides which classes a character may take by testing race and adjusted scores against one table
 * per rule set. The classic table is written out by hand; the book table is derived from it at
 * compile time, first replacing the races of some classes, then giving multi-class entries the
 * minimums of their parts. Lookups share one function that turns a class code outside the list
 * into a null pointer, which has to be ruled out before a row is read. The race test comes before
 * the scores, and the display name only marks the outcome of both.
 */
#include "rules/classes.h"

#include <array>

#include "rules/races.h"

namespace vellamor {

namespace {

// Races as bits: bit (RaceCode - 1).
constexpr unsigned bit(int race) {
    // Race codes start at 1, so code 5 gives 1 << 4 = 16. A code below 1 would shift by a negative
    // count, which is undefined, so callers check the range first.
    return 1u << (race - 1);
}
constexpr unsigned all_races =
    bit(Dwarf) | bit(Elf) | bit(Gnome) | bit(HalfElf) | bit(Halfling) | bit(Human);
constexpr unsigned human_elf_halfelf = bit(Human) | bit(Elf) | bit(HalfElf);

struct Minimum {
    Ability ability = Str;
    int score = 0;
};

struct ClassEntry {
    std::string_view name;
    unsigned races;
    // Only the first `minimum_count` elements of `minimums` are requirements; the others are
    // filler.
    int minimum_count;
    std::array<Minimum, 4> minimums;
};

using ClassTable = std::array<ClassEntry, class_count>;

// Indexed by ClassCode - 1; minimums are tested on the adjusted scores.
constexpr ClassTable classic_classes{{
    {"Fighter", all_races, 1, {{{Str, 9}}}},
    {"Fighter/Thief", all_races & ~bit(Human), 0, {}},
    {"Fighter/Cleric", bit(Dwarf) | bit(Gnome) | bit(HalfElf), 0, {}},
    {"Fighter/Mage", bit(Elf) | bit(HalfElf), 0, {}},
    {"Fighter/Illusionist", bit(Gnome), 0, {}},
    {"Fighter/Druid", bit(HalfElf), 0, {}},
    {"Fighter/Mage/Thief", bit(Elf) | bit(HalfElf), 0, {}},
    {"Fighter/Mage/Cleric", bit(HalfElf), 0, {}},
    {"Paladin", bit(Human), 4, {{{Str, 12}, {Con, 9}, {Wis, 13}, {Cha, 17}}}},
    {"Ranger", human_elf_halfelf, 4, {{{Str, 13}, {Dex, 13}, {Con, 14}, {Wis, 14}}}},
    {"Mage", human_elf_halfelf, 1, {{{Int, 9}}}},
    {"Mage/Thief", bit(Elf) | bit(HalfElf), 0, {}},
    {"Abjurer", human_elf_halfelf, 2, {{{Int, 9}, {Wis, 15}}}},
    {"Conjurer", human_elf_halfelf, 2, {{{Int, 9}, {Con, 15}}}},
    {"Diviner", human_elf_halfelf, 2, {{{Int, 9}, {Wis, 16}}}},
    {"Enchanter", human_elf_halfelf, 2, {{{Int, 9}, {Cha, 16}}}},
    {"Illusionist", human_elf_halfelf, 2, {{{Int, 9}, {Dex, 16}}}},
    {"Invoker", human_elf_halfelf, 2, {{{Int, 9}, {Con, 16}}}},
    {"Necromancer", human_elf_halfelf, 2, {{{Int, 9}, {Wis, 16}}}},
    {"Transmuter", human_elf_halfelf, 2, {{{Int, 9}, {Dex, 15}}}},
    {"Illusionist/Thief", bit(Gnome), 0, {}},
    {"Cleric", all_races, 1, {{{Wis, 9}}}},
    {"Cleric/Illusionist", bit(Gnome), 0, {}},
    {"Cleric/Thief", bit(Gnome), 0, {}},
    {"Cleric/Ranger", bit(HalfElf), 0, {}},
    {"Cleric/Mage", bit(HalfElf), 0, {}},
    {"Druid", bit(Human) | bit(HalfElf), 2, {{{Wis, 12}, {Cha, 15}}}},
    {"Thief", all_races, 1, {{{Dex, 9}}}},
    {"Bard", bit(Human) | bit(HalfElf), 3, {{{Dex, 12}, {Int, 13}, {Cha, 15}}}},
}};

// The book lets fewer races specialise: where the classic set lets Humans,
// Elves and HalfElves take every school, these entries take the races given.
struct RaceChange {
    int class_code;
    // Replaces the classic races instead of narrowing them: the Illusionist loses Elf and HalfElf
    // but gains Gnome.
    unsigned races;
};
constexpr std::array<RaceChange, 6> book_race_changes{{
    {13, bit(Human)},                 // Abjurer
    {14, bit(Human) | bit(HalfElf)},  // Conjurer
    {17, bit(Human) | bit(Gnome)},    // Illusionist
    {18, bit(Human)},                 // Invoker
    {19, bit(Human)},                 // Necromancer
    {20, bit(Human) | bit(HalfElf)},  // Transmuter
}};

// Changes its own copy, so the classic table stays as written. Classes without an entry in the
// list, such as Enchanter (16), keep their races.
constexpr ClassTable with_race_changes(ClassTable table) {
    for (const RaceChange& change : book_race_changes)
        table[static_cast<std::size_t>(change.class_code - 1)].races = change.races;
    return table;
}

// A multi-class character of the book meets the minimums of each of its
// classes: every ability at the highest minimum any of them sets.
struct Combination {
    int class_code;
    std::array<int, 3> classes;  // single-class codes, 0 past the last
};
// Class codes, so each must stay one more than its row's index in the table: ranger is 10 and its
// row has index 9.
constexpr int fighter = 1, ranger = 10, mage = 11, illusionist = 17, cleric = 22, druid = 27,
              thief = 28;
constexpr std::array<Combination, 13> book_combinations{{
    {2, {fighter, thief}},
    {3, {fighter, cleric}},
    {4, {fighter, mage}},
    {5, {fighter, illusionist}},
    {6, {fighter, druid}},
    {7, {fighter, mage, thief}},
    {8, {fighter, mage, cleric}},
    {12, {mage, thief}},
    {21, {illusionist, thief}},
    {23, {cleric, illusionist}},
    {24, {cleric, thief}},
    {25, {cleric, ranger}},
    {26, {cleric, mage}},
}};

// Keeps the name and races of `combined` and rebuilds only its minimums. For Illusionist/Thief the
// parts ask for Int 9 with Dex 16 and for Dex 9, so the result is Dex 16 and Int 9.
constexpr ClassEntry with_minimums_of(ClassEntry combined, const ClassTable& table,
                                      const std::array<int, 3>& classes) {
    std::array<int, 6> highest{};
    for (const int code : classes) {
        if (code == 0) continue;
        const ClassEntry& single = table[static_cast<std::size_t>(code - 1)];
        for (int i = 0; i < single.minimum_count; ++i) {
            const Minimum& m = single.minimums[static_cast<std::size_t>(i)];
            int& at = highest[static_cast<std::size_t>(m.ability)];
            if (m.score > at) at = m.score;
        }
    }
    combined.minimum_count = 0;
    for (int a = 0; a < 6; ++a) {
        // Zero means that none of the classes limits this ability, so it takes no slot. The others
        // are stored in the order of their Ability values, which is also the order
        // class_minimums_text prints.
        if (highest[static_cast<std::size_t>(a)] == 0) continue;
        // There are four slots, and Cleric/Ranger fills them all. A combination with a fifth
        // limited ability would index past the array, which stops the build because the table is a
        // constant expression.
        combined.minimums[static_cast<std::size_t>(combined.minimum_count++)] = {
            static_cast<Ability>(a), highest[static_cast<std::size_t>(a)]};
    }
    return combined;
}

// Rows can be rewritten in place because the parts are single classes and none of them is itself a
// combination. No rewritten row is read again as a part, so the order of the list does not matter.
constexpr ClassTable with_combined_minimums(ClassTable table) {
    for (const Combination& c : book_combinations) {
        ClassEntry& row = table[static_cast<std::size_t>(c.class_code - 1)];
        row = with_minimums_of(row, table, c.classes);
    }
    return table;
}

// Indexed by RuleSet.
constexpr std::array<ClassTable, rule_set_count> class_tables{
    classic_classes,
    with_combined_minimums(with_race_changes(classic_classes)),
};
// The index is the class code less one: 12 is the Abjurer, 14 the Diviner.
static_assert(class_tables[rule_set_index(RuleSet::book)][12].races == bit(Human));
static_assert(class_tables[rule_set_index(RuleSet::book)][14].races == human_elf_halfelf,
              "the Diviner keeps its races");
static_assert(class_tables[rule_set_index(RuleSet::book)][24].minimum_count == 4,
              "the Cleric/Ranger meets the ranger's four minimums");
static_assert(class_tables[rule_set_index(RuleSet::classic)][3].minimum_count == 0,
              "the classic set's combinations keep no minimums");

// "Fighter/Illusionist" and "Fighter/Mage/Cleric" have exactly 19 characters, so filling to this
// width cuts no name. A longer name added to the table would lose its end.
constexpr std::size_t text_edition_width = 19;

const ClassEntry* entry(int class_code, RuleSet rules = RuleSet::classic) {
    if (class_code < 1 || class_code > class_count) return nullptr;
    return &class_tables[rule_set_index(rules)][static_cast<std::size_t>(class_code - 1)];
}

}  // namespace

std::string class_name(int class_code, Edition edition) {
    // The classic table serves for every rule set here, since the book table changes races and
    // minimums but no names.
    const ClassEntry* e = entry(class_code);
    if (e == nullptr) return {};
    std::string name(e->name);
    if (edition == Edition::text) name.resize(text_edition_width, ' ');
    return name;
}

bool race_may_take_class(int class_code, int race, RuleSet rules) {
    const ClassEntry* e = entry(class_code, rules);
    // The range test has to stand before bit(race), which would otherwise shift by -1 for race 0.
    return e != nullptr && race >= 1 && race <= race_count && (e->races & bit(race)) != 0;
}

std::string class_minimums_text(int class_code, RuleSet rules) {
    const ClassEntry* e = entry(class_code, rules);
    if (e == nullptr || e->minimum_count == 0) return "none";
    std::string text;
    for (int i = 0; i < e->minimum_count; ++i) {
        const Minimum& m = e->minimums[static_cast<std::size_t>(i)];
        if (i > 0) text += ", ";
        text += ability_label(m.ability);
        text += ' ';
        text += std::to_string(m.score);
    }
    return text;
}

bool class_available(int class_code, int race, const Scores& adjusted, RuleSet rules) {
    if (!race_may_take_class(class_code, race, rules)) return false;
    // Cannot be null here: race_may_take_class has already returned false for a code without a
    // row.
    const ClassEntry* e = entry(class_code, rules);
    for (int i = 0; i < e->minimum_count; ++i) {
        const Minimum& m = e->minimums[static_cast<std::size_t>(i)];
        // A score equal to the minimum passes: a Paladin needs Cha 17, so 17 is enough and 16 is
        // not.
        if (adjusted[static_cast<std::size_t>(m.ability)] < m.score) return false;
    }
    return true;
}

std::string class_display_name(std::string_view name, int class_code, int race,
                               const Scores& adjusted, RuleSet rules) {
    std::string shown(name);
    if (class_available(class_code, race, adjusted, rules)) return shown;
    if (shown.empty()) return "*";
    // Overwriting instead of inserting keeps the length, so a blank-filled name still fits its
    // column: "Mage" becomes "*age".
    shown[0] = '*';
    return shown;
}

}  // namespace vellamor
