#pragma once
// Dexterity: reaction and defensive adjustments, both held as the signed
// texts of the table.

#include <array>
#include <string_view>

#include "rules/ability_row.h"

namespace vellamor {

struct DexterityRow {
    ScoreRange scores;
    std::string_view reaction_adj;   // DexReactionAdj, text 5
    std::string_view defensive_adj;  // DexDefensiveAdj, text 5
};

// clang-format off
constexpr std::array<DexterityRow, 10> dexterity_table{{
//   Score    Reaction Defensive
    {{ 3, 3}, "-3",    "+4"},
    {{ 4, 4}, "-2",    "+3"},
    {{ 5, 5}, "-1",    "+2"},
    {{ 6, 6}, "0",     "+1"},
    {{ 7,14}, "0",     "0"},
    {{15,15}, "0",     "-1"},
    {{16,16}, "+1",    "-2"},
    {{17,17}, "+2",    "-3"},
    {{18,18}, "+2",    "-4"},
    {{19,19}, "+3",    "-4"},
}};
// clang-format on

static_assert(covers_scores(dexterity_table, 3, 19));

}  // namespace vellamor
