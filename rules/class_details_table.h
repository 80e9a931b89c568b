#pragma once
// One row per class code: what the details step gives a first-level
// character of that class. A multi-class row's saves are the best of its
// components'; its slots, money and Constitution bonus kind come from its
// first group in the order warrior, priest, rogue, wizard (in the book set
// its slots are the larger of its groups').

#include <array>
#include <cstdint>

#include "rules/rule_set.h"

namespace vellamor {

enum class ClassGroup : std::uint8_t { warrior, priest, rogue, wizard };

// Warriors add up to +5 for a high Constitution, everyone else up to +2.
enum class ConBonusKind : std::uint8_t { warrior, other };

// Alignment 1-9 as a bit, for the forbidden-alignment masks.
constexpr std::uint16_t alignment_bit(int alignment) {
    return static_cast<std::uint16_t>(1u << (alignment - 1));
}
struct HitDice {
    std::array<ClassGroup, 3> group{};
    int count = 0;  // one die per group; the sum is divided by the count
};

struct ClassDetails {
    int code = 0;
    std::uint16_t forbidden = 0;
    // Paralyzation/poison/death, rod/staff/wand, petrification/polymorph,
    // breath weapon, spell.
    std::array<int, 5> saves{};
    int weapon_profs = 0, nonweapon_profs = 0;
    ClassGroup money = ClassGroup::warrior;
    HitDice hit_dice;
    ConBonusKind con_bonus = ConBonusKind::other;
    bool exceptional_strength = true;  // whether Strength 18 draws a percentile
};

namespace class_details_rows {
using enum ClassGroup;
constexpr std::uint16_t LG = alignment_bit(1), LN = alignment_bit(2), LE = alignment_bit(3),
                        NG = alignment_bit(4), TN = alignment_bit(5), NE = alignment_bit(6),
                        CG = alignment_bit(7), CN = alignment_bit(8), CE = alignment_bit(9);
constexpr std::uint16_t no_alignment = 0;
constexpr std::uint16_t all_but_LG = static_cast<std::uint16_t>(0x1FF & ~LG);
constexpr HitDice dice(ClassGroup a) {
    return {{a, a, a}, 1};
}
constexpr HitDice dice(ClassGroup a, ClassGroup b) {
    return {{a, b, b}, 2};
}
constexpr HitDice dice(ClassGroup a, ClassGroup b, ClassGroup c) {
    return {{a, b, c}, 3};
}
constexpr ConBonusKind W = ConBonusKind::warrior, O = ConBonusKind::other;

// clang-format off
constexpr std::array<ClassDetails, 29> table{{
//   code forbidden       P/P/D R/S/W P/P Breath Spell  weap nonw money    hit points                       Con
    { 1, no_alignment,    {14, 16, 15, 17, 17},     4, 3, warrior, dice(warrior),                  W},  // Fighter
    { 2, LG,              {13, 14, 12, 16, 15},     4, 3, warrior, dice(warrior, rogue),           W},  // Fighter/Thief
    { 3, no_alignment,    {10, 14, 13, 16, 15},     4, 3, warrior, dice(warrior, priest),          W},  // Fighter/Cleric
    { 4, no_alignment,    {14, 11, 13, 15, 12},     4, 3, warrior, dice(warrior, wizard),          W},  // Fighter/Mage
    { 5, no_alignment,    {14, 11, 13, 15, 12},     4, 3, warrior, dice(warrior, wizard),          W},  // Fighter/Illusionist
    { 6, no_alignment,    {10, 14, 13, 16, 15},     4, 3, warrior, dice(warrior, priest),          W},  // Fighter/Druid
    { 7, LG,              {13, 11, 12, 15, 12},     4, 3, warrior, dice(warrior, wizard, rogue),   W},  // Fighter/Mage/Thief
    { 8, no_alignment,    {10, 11, 13, 15, 12},     4, 3, warrior, dice(warrior, priest, wizard),  W},  // Fighter/Mage/Cleric
    { 9, all_but_LG,      {14, 16, 15, 17, 17},     4, 3, warrior, dice(warrior),                  W},  // Paladin
    {10, no_alignment,    {14, 16, 15, 17, 17},     4, 3, warrior, dice(warrior),                  W},  // Ranger
    {11, no_alignment,    {14, 11, 13, 15, 12},     1, 4, wizard,  dice(wizard),                   O},  // Mage
    {12, no_alignment,    {13, 11, 12, 15, 12},     2, 3, rogue,   dice(wizard, rogue),            O},  // Mage/Thief
    {13, no_alignment,    {14, 11, 13, 15, 12},     1, 4, wizard,  dice(wizard),                   O},  // Abjurer
    {14, no_alignment,    {14, 11, 13, 15, 12},     1, 4, wizard,  dice(wizard),                   O},  // Conjurer
    {15, no_alignment,    {14, 11, 13, 15, 12},     1, 4, wizard,  dice(wizard),                   O},  // Diviner
    {16, no_alignment,    {14, 11, 13, 15, 12},     1, 4, wizard,  dice(wizard),                   O},  // Enchanter
    {17, no_alignment,    {14, 11, 13, 15, 12},     1, 4, wizard,  dice(wizard),                   O},  // Illusionist
    {18, no_alignment,    {14, 11, 13, 15, 12},     1, 4, wizard,  dice(wizard),                   O},  // Invoker
    {19, no_alignment,    {14, 11, 13, 15, 12},     1, 4, wizard,  dice(wizard),                   O},  // Necromancer
    {20, no_alignment,    {14, 11, 13, 15, 12},     1, 4, wizard,  dice(wizard),                   O},  // Transmuter
    {21, no_alignment,    {13, 11, 12, 15, 12},     2, 3, rogue,   dice(wizard, rogue),            O},  // Illusionist/Thief
    {22, no_alignment,    {10, 14, 13, 16, 15},     2, 4, priest,  dice(priest),                   O},  // Cleric
    {23, no_alignment,    {10, 11, 13, 15, 12},     2, 4, priest,  dice(wizard, priest),           O},  // Cleric/Illusionist
    {24, no_alignment,    {10, 14, 12, 16, 15},     2, 4, priest,  dice(rogue, priest),            O},  // Cleric/Thief
    {25, no_alignment,    {10, 14, 13, 16, 15},     4, 3, warrior, dice(warrior, priest),          W},  // Cleric/Ranger
    {26, no_alignment,    {10, 11, 13, 15, 12},     2, 4, priest,  dice(wizard, priest),           O},  // Cleric/Mage
    {27, no_alignment,    {10, 14, 13, 16, 15},     2, 4, priest,  dice(priest),                   O},  // Druid
    {28, LG,              {13, 14, 12, 16, 15},     2, 3, rogue,   dice(rogue),                    O},  // Thief
    {29, LG | LE | CG | CE, {13, 14, 12, 16, 15},   2, 3, rogue,   dice(rogue),                    O},  // Bard
}};
// clang-format on

// Where the book's alignments differ: its rangers are good, its druids truly
// neutral, and no thief of any combination is Lawful Good.
struct AlignmentChange {
    int code = 0;
    std::uint16_t forbidden = 0;
};
constexpr std::uint16_t good_only = LN | LE | TN | NE | CN | CE;
constexpr std::uint16_t true_neutral_only = LG | LN | LE | NG | NE | CG | CN | CE;
constexpr std::array<AlignmentChange, 7> book_alignment_changes{{
    {6, true_neutral_only},   // Fighter/Druid
    {10, good_only},          // Ranger
    {12, LG},                 // Mage/Thief
    {21, LG},                 // Illusionist/Thief
    {24, LG},                 // Cleric/Thief
    {25, good_only},          // Cleric/Ranger
    {27, true_neutral_only},  // Druid
}};

constexpr bool has_group(const HitDice& dice, ClassGroup group) {
    for (int i = 0; i < dice.count; ++i)
        if (dice.group[static_cast<std::size_t>(i)] == group) return true;
    return false;
}

// A group's proficiency slots, as its single-class rows have them.
struct Slots {
    int weapon = 0, nonweapon = 0;
};
constexpr Slots group_slots(ClassGroup group) {
    // The Fighter, Cleric, Thief and Mage rows stand for their groups.
    constexpr std::array<int, 4> row_of_group{1, 22, 28, 11};
    const ClassDetails& row =
        table[static_cast<std::size_t>(row_of_group[static_cast<int>(group)] - 1)];
    return {row.weapon_profs, row.nonweapon_profs};
}

// The book's table: the classic rows with its alignments; exceptional
// strength for warriors only (every row with a warrior's die: the fighter,
// paladin and ranger, alone or in a combination); and a multi-class row
// starts with the larger slot count of its groups, weapon and nonweapon
// each, where the classic set takes its first group's.
constexpr std::array<ClassDetails, 29> book_table() {
    std::array<ClassDetails, 29> rows = table;
    for (const AlignmentChange& change : book_alignment_changes)
        rows[static_cast<std::size_t>(change.code - 1)].forbidden = change.forbidden;
    for (ClassDetails& row : rows) {
        row.exceptional_strength = has_group(row.hit_dice, warrior);
        if (row.hit_dice.count < 2) continue;
        for (int i = 0; i < row.hit_dice.count; ++i) {
            const Slots slots = group_slots(row.hit_dice.group[static_cast<std::size_t>(i)]);
            if (slots.weapon > row.weapon_profs) row.weapon_profs = slots.weapon;
            if (slots.nonweapon > row.nonweapon_profs) row.nonweapon_profs = slots.nonweapon;
        }
    }
    return rows;
}
}  // namespace class_details_rows

inline constexpr const auto& class_details_table = class_details_rows::table;

// Indexed by RuleSet.
inline constexpr std::array<std::array<ClassDetails, 29>, rule_set_count> class_details_tables{
    class_details_rows::table,
    class_details_rows::book_table(),
};

constexpr bool class_codes_in_order() {
    for (std::size_t i = 0; i < class_details_table.size(); ++i)
        if (class_details_table[i].code != static_cast<int>(i) + 1) return false;
    return true;
}
static_assert(class_details_table.size() == 29);
static_assert(class_codes_in_order());

constexpr int exceptional_strength_rows(RuleSet rules) {
    int n = 0;
    for (const ClassDetails& row : class_details_tables[rule_set_index(rules)])
        n += row.exceptional_strength ? 1 : 0;
    return n;
}
static_assert(exceptional_strength_rows(RuleSet::classic) == 29);
// Codes 1 to 10 and the Cleric/Ranger.
static_assert(exceptional_strength_rows(RuleSet::book) == 11);
// The Fighter/Mage: the warrior's 4 weapon slots and the wizard's 4 nonweapon slots.
static_assert(class_details_tables[rule_set_index(RuleSet::book)][3].weapon_profs == 4 &&
              class_details_tables[rule_set_index(RuleSet::book)][3].nonweapon_profs == 4);
static_assert(class_details_tables[rule_set_index(RuleSet::classic)][3].nonweapon_profs == 3);

// The row of class 1-29 in a rule set, or nullptr for a code outside the list.
constexpr const ClassDetails* find_class_details(int class_code, RuleSet rules = RuleSet::classic) {
    if (class_code < 1 || class_code > static_cast<int>(class_details_table.size())) return nullptr;
    return &class_details_tables[rule_set_index(rules)][static_cast<std::size_t>(class_code - 1)];
}

}  // namespace vellamor
