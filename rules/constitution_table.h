#pragma once
// Constitution: hit point adjustment ("+2(+3)": +2, +3 for warriors),
// system shock, resurrection survival and poison save.

#include <array>
#include <string_view>

#include "rules/ability_row.h"

namespace vellamor {

struct ConstitutionRow {
    ScoreRange scores;
    std::string_view hp_adj;       // ConHpAdj, text 10
    int system_shock = 0;          // ConSystemShock, percent
    int resurrection = 0;          // ConResurrection, percent
    std::string_view poison_save;  // ConPoisonSave, text 10
};

// clang-format off
constexpr std::array<ConstitutionRow, 18> constitution_table{{
//   Score    HpAdj     Shock Survival Poison
    {{ 2, 2}, "-2",     30,   35,      "-1"},
    {{ 3, 3}, "-2",     35,   40,      "0"},
    {{ 4, 4}, "-1",     40,   45,      "0"},
    {{ 5, 5}, "-1",     45,   50,      "0"},
    {{ 6, 6}, "-1",     50,   55,      "0"},
    {{ 7, 7}, "0",      55,   60,      "0"},
    {{ 8, 8}, "0",      60,   65,      "0"},
    {{ 9, 9}, "0",      65,   70,      "0"},
    {{10,10}, "0",      70,   75,      "0"},
    {{11,11}, "0",      75,   80,      "0"},
    {{12,12}, "0",      80,   85,      "0"},
    {{13,13}, "0",      85,   90,      "0"},
    {{14,14}, "0",      88,   92,      "0"},
    {{15,15}, "+1",     90,   94,      "0"},
    {{16,16}, "+2",     95,   96,      "0"},
    {{17,17}, "+2(+3)", 97,   98,      "0"},
    {{18,18}, "+2(+4)", 99,  100,      "0"},
    {{19,19}, "+2(+5)", 99,  100,      "+1"},
}};
// clang-format on

static_assert(covers_scores(constitution_table, 2, 19));

}  // namespace vellamor
