#include "rules/details_rules.h"

#include <cstddef>

#include "rules/class_details_table.h"

namespace vellamor {

namespace {

constexpr std::array<const char*, alignment_count> alignment_names{
    "Lawful Good",  "Lawful Neutral", "Lawful Evil",     "Neutral Good", "True Neutral",
    "Neutral Evil", "Chaotic Good",   "Chaotic Neutral", "Chaotic Evil",
};

constexpr std::size_t alignment_capacity = 15;
constexpr int halfling = 5;

// Sums of Rn draws: the money formulas are written that way, not as dice.
int draws(Random& random, int count, int n) {
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += random.random_below(n);
    return sum;
}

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

int roll_hit_die(ClassGroup group, Random& random) {
    switch (group) {
        case ClassGroup::warrior:
            return 4 + random.random_below(7);
        case ClassGroup::priest:
            return 2 + random.random_below(7);
        case ClassGroup::rogue:
            return 2 + random.random_below(5);
        case ClassGroup::wizard:
            return 2 + random.random_below(3);
    }
    return 0;
}

int con_bonus(int constitution, ConBonusKind kind) {
    if (constitution == 15) return 1;
    if (constitution == 16) return 2;
    if (constitution >= 17 && constitution <= 19)
        return kind == ConBonusKind::warrior ? constitution - 14 : 2;
    return 0;
}

std::int16_t small(int value) {
    return static_cast<std::int16_t>(value);
}

}  // namespace

std::string alignment_name(int alignment) {
    if (alignment < 1 || alignment > alignment_count) return {};
    return alignment_names[static_cast<std::size_t>(alignment - 1)];
}

bool class_permits_alignment(int class_code, int alignment) {
    const ClassDetails* row = find_class_details(class_code);
    return row == nullptr || (row->forbidden & alignment_bit(alignment)) == 0;
}

std::array<std::string, alignment_count> alignment_list(int class_code, Edition edition) {
    std::array<std::string, alignment_count> list;
    for (int a = 1; a <= alignment_count; ++a) {
        std::string entry = alignment_name(a);
        if (!class_permits_alignment(class_code, a)) entry[0] = '*';
        if (edition == Edition::text) entry.resize(alignment_capacity, ' ');
        list[static_cast<std::size_t>(a - 1)] = std::move(entry);
    }
    return list;
}

int roll_exceptional_strength(int strength, int race, Random& random) {
    if (strength != 18 || race == halfling) return 0;
    return 1 + random.random_below(100);
}

DetailsReply roll_details(const DetailsRequest& request, Random& random) {
    DetailsReply reply;
    reply.ExceptionalStr =
        small(roll_exceptional_strength(request.Strength, request.RaceIndex, random));

    // A class code outside the list has no row: nothing but the percentile.
    const ClassDetails* row = find_class_details(request.ClassIndex);
    if (!row) return reply;

    reply.Money = small(roll_money(row->money, random));

    int sum = 0;
    for (int i = 0; i < row->hit_dice.count; ++i)
        sum += roll_hit_die(row->hit_dice.group[static_cast<std::size_t>(i)], random);
    reply.HitPoints =
        small(sum / row->hit_dice.count + con_bonus(request.Constitution, row->con_bonus));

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
