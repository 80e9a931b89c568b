#pragma once
// Wisdom: magical defence, and the spell failure and bonus spells that only
// the priest classes see. Scores below 9 have no bonus spells cell at all,
// while 9-12 show "0": the difference reaches the sheet.

#include <array>
#include <string_view>

#include "rules/ability_row.h"

namespace vellamor {

struct WisdomRow {
    ScoreRange scores;
    int magic_adj = 0;              // WisMagicAdj
    int spell_failure = 0;          // WisSpellFailure, percent
    std::string_view bonus_spells;  // WisBonusSpells, text 255
};

// clang-format off
constexpr std::array<WisdomRow, 17> wisdom_table{{
//   Score    Magic Failure Bonus
    {{ 2, 2}, -4,   60,     ""},
    {{ 3, 3}, -3,   50,     ""},
    {{ 4, 4}, -2,   45,     ""},
    {{ 5, 5}, -1,   40,     ""},
    {{ 6, 6}, -1,   35,     ""},
    {{ 7, 7}, -1,   30,     ""},
    {{ 8, 8},  0,   25,     ""},
    {{ 9, 9},  0,   20,     "0"},
    {{10,10},  0,   15,     "0"},
    {{11,11},  0,   10,     "0"},
    {{12,12},  0,    5,     "0"},
    {{13,13},  0,    0,     "1"},
    {{14,14},  0,    0,     "1,1"},
    {{15,15},  1,    0,     "1,1,2"},
    {{16,16},  2,    0,     "1,1,2,2"},
    {{17,17},  3,    0,     "1,1,2,2,3"},
    {{18,18},  4,    0,     "1,1,2,2,3,4"},
}};
// clang-format on

static_assert(covers_scores(wisdom_table, 2, 18));

}  // namespace vellamor
