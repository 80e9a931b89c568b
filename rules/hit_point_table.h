#pragma once
// Level-one hit points by rule set: the die of each class group and the
// Constitution adjustment added after the dice.

#include <array>

#include "rules/ability_row.h"
#include "rules/class_details_table.h"
#include "rules/rule_set.h"

namespace vellamor {

// A die that rolls `lowest` + Rn for n = `spread`, that is `lowest` to `lowest` + `spread` - 1.
struct HitDie {
    int lowest = 1, spread = 1;
};

// Indexed by ClassGroup: warrior, priest, rogue, wizard.
using GroupDice = std::array<HitDie, 4>;

// The classic set never rolls below 2 (4 for warriors); the book's dice are
// plain d10, d8, d6 and d4.
inline constexpr std::array<GroupDice, rule_set_count> hit_dice_tables{{
    //  warrior   priest    rogue     wizard
    {{{4, 7}, {2, 7}, {2, 5}, {2, 3}}},   // classic: 4-10, 2-8, 2-6, 2-4
    {{{1, 10}, {1, 8}, {1, 6}, {1, 4}}},  // book: 1d10, 1d8, 1d6, 1d4
}};

constexpr HitDie hit_die(ClassGroup group, RuleSet rules) {
    return hit_dice_tables[rule_set_index(rules)][static_cast<std::size_t>(group)];
}

// The hit points a Constitution adds (or takes away) for the two kinds of class.
struct ConHitPointsRow {
    ScoreRange scores;
    int warrior = 0, other = 0;
};

// The classic set adds only; the book also takes away for a low Constitution,
// as the sheet's ConHpAdj says. Both cover every score a character can have,
// 2 to 19, in the same rows, so that they can be read side by side.
using ConHitPointsTable = std::array<ConHitPointsRow, 8>;
// clang-format off
inline constexpr std::array<ConHitPointsTable, rule_set_count> con_hit_points_tables{{
  {{ // classic
//   Score     warrior other
    {{ 2,  3},  0,      0},
    {{ 4,  6},  0,      0},
    {{ 7, 14},  0,      0},
    {{15, 15},  1,      1},
    {{16, 16},  2,      2},
    {{17, 17},  3,      2},
    {{18, 18},  4,      2},
    {{19, 19},  5,      2},
  }},
  {{ // book
    {{ 2,  3}, -2,     -2},
    {{ 4,  6}, -1,     -1},
    {{ 7, 14},  0,      0},
    {{15, 15},  1,      1},
    {{16, 16},  2,      2},
    {{17, 17},  3,      2},
    {{18, 18},  4,      2},
    {{19, 19},  5,      2},
  }},
}};
// clang-format on
static_assert(covers_scores(con_hit_points_tables[0], 2, 19));
static_assert(covers_scores(con_hit_points_tables[1], 2, 19));

// The adjustment for a score; 0 for a score without a row.
constexpr int con_hit_points(int constitution, ConBonusKind kind, RuleSet rules) {
    const ConHitPointsRow* row =
        find_score_row(con_hit_points_tables[rule_set_index(rules)], constitution);
    if (row == nullptr) return 0;
    return kind == ConBonusKind::warrior ? row->warrior : row->other;
}

// However poor the dice and the Constitution, a character starts with one hit point.
constexpr int least_hit_points = 1;

}  // namespace vellamor
