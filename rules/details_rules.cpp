/*
 * Produces the figures of the details step from a class's row in the details table and a random
 * source. The row decides which dice are rolled for money and hit points and which alignments are
 * starred, while saves and slots are copied from it. The draws run in a fixed order, percentile,
 * money, hit dice, so reordering them changes the result for the same random sequence.
 */
#include "rules/details_rules.h"

#include <algorithm>
#include <cstddef>

#include "rules/class_details_table.h"
#include "rules/hit_point_table.h"

namespace vellamor {

namespace {

constexpr std::array<const char*, alignment_count> alignment_names{
    "Lawful Good",  "Lawful Neutral", "Lawful Evil",     "Neutral Good", "True Neutral",
    "Neutral Evil", "Chaotic Good",   "Chaotic Neutral", "Chaotic Evil",
};

// The longest name, "Chaotic Neutral", has exactly 15 characters, so filling cuts nothing.
constexpr std::size_t alignment_capacity = 15;
constexpr int halfling = 5;

// Sums of Rn draws: the money formulas are written that way, not as dice.
int draws(Random& random, int count, int n) {
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += random.random_below(n);
    return sum;
}

// Each draw starts at 0, so the added constant makes up one per die. Warriors get 5 to 20 times
// 10, that is 50-200; wizards 20-50, priests 30-180 and rogues 20-120.
int roll_money(ClassGroup group, Random& random) {
    switch (group) {
        case ClassGroup::warrior:
            return (draws(random, 5, 4) + 5) * 10;
        case ClassGroup::wizard:
            return (random.random_below(4) + 2) * 10;
        case ClassGroup::priest:
            return (draws(random, 3, 6) + 3) * 10;
        case ClassGroup::rogue:
            return (draws(random, 2, 6) + 2) * 10;
    }
    return 0;
}

int roll_hit_die(ClassGroup group, RuleSet rules, Random& random) {
    const HitDie die = hit_die(group, rules);
    return die.lowest + random.random_below(die.spread);
}

std::int16_t small(int value) {
    return static_cast<std::int16_t>(value);
}

}  // namespace

std::string alignment_name(int alignment) {
    if (alignment < 1 || alignment > alignment_count) return {};
    return alignment_names[static_cast<std::size_t>(alignment - 1)];
}

bool class_permits_alignment(int class_code, int alignment, RuleSet rules) {
    const ClassDetails* row = find_class_details(class_code, rules);
    return row == nullptr || (row->forbidden & alignment_bit(alignment)) == 0;
}

std::array<std::string, alignment_count> alignment_list(int class_code, Edition edition,
                                                        RuleSet rules) {
    std::array<std::string, alignment_count> list;
    for (int a = 1; a <= alignment_count; ++a) {
        std::string entry = alignment_name(a);
        // The loop stays within 1-9, so the name is never empty and has a first character to
        // replace.
        if (!class_permits_alignment(class_code, a, rules)) entry[0] = '*';
        if (edition == Edition::text) entry.resize(alignment_capacity, ' ');
        list[static_cast<std::size_t>(a - 1)] = std::move(entry);
    }
    return list;
}

int roll_exceptional_strength(int strength, int race, Random& random) {
    // Returns without a draw, leaving the random sequence where it was.
    if (strength != 18 || race == halfling) return 0;
    return 1 + random.random_below(100);
}

DetailsReply roll_details(const DetailsRequest& request, Random& random, RuleSet rules) {
    DetailsReply reply;
    // A class code outside the list has no row: nothing but the percentile.
    const ClassDetails* row = find_class_details(request.ClassIndex, rules);
    // A missing row still rolls the percentile, so this test must come before the early return.
    if (row == nullptr || row->exceptional_strength)
        reply.ExceptionalStr =
            small(roll_exceptional_strength(request.Strength, request.RaceIndex, random));
    if (!row) return reply;

    reply.Money = small(roll_money(row->money, random));

    int sum = 0;
    for (int i = 0; i < row->hit_dice.count; ++i)
        sum += roll_hit_die(row->hit_dice.group[static_cast<std::size_t>(i)], rules, random);
    // The dice are averaged, rounding down, before the Constitution adjustment is added whole:
    // rolls of 7 and 4 give 11 / 2 = 5, and +2 makes 7. The row must list at least one die, as its
    // count is the divisor.
    const int hit_points =
        sum / row->hit_dice.count + con_hit_points(request.Constitution, row->con_bonus, rules);
    // With the book's dice a roll of 1 and an adjustment of -2 give -1, which is raised to 1.
    reply.HitPoints = small(std::max(hit_points, least_hit_points));

    reply.SaveParalyzation = small(row->saves[0]);
    reply.SaveRodStaffWand = small(row->saves[1]);
    reply.SavePetrification = small(row->saves[2]);
    reply.SaveBreath = small(row->saves[3]);
    reply.SaveSpell = small(row->saves[4]);
    reply.WeaponProfs = small(row->weapon_profs);
    reply.NonweaponProfs = small(row->nonweapon_profs);
    return reply;
}

}  // namespace vellamor
