#pragma once
// Charisma: henchmen, loyalty base and reaction adjustment.

#include <array>
#include <string_view>

#include "rules/ability_row.h"

namespace vellamor {

struct CharismaRow {
    ScoreRange scores;
    int henchmen = 0;               // ChaHenchmen
    std::string_view loyalty_base;  // ChaLoyaltyBase, text 5
    std::string_view reaction_adj;  // ChaReactionAdj, text 5
};

// clang-format off
constexpr std::array<CharismaRow, 15> charisma_table{{
//   Score    Hench Loyalty Reaction
    {{ 2, 2},  1,   "-7",   "-6"},
    {{ 3, 3},  1,   "-6",   "-5"},
    {{ 4, 4},  1,   "-5",   "-4"},
    {{ 5, 5},  2,   "-4",   "-3"},
    {{ 6, 6},  2,   "-3",   "-2"},
    {{ 7, 7},  3,   "-2",   "-1"},
    {{ 8, 8},  3,   "-1",   "0"},
    {{ 9,11},  4,   "0",    "0"},
    {{12,12},  5,   "0",    "0"},
    {{13,13},  5,   "0",    "+1"},
    {{14,14},  6,   "+1",   "+2"},
    {{15,15},  7,   "+3",   "+3"},
    {{16,16},  8,   "+4",   "+5"},
    {{17,17}, 10,   "+6",   "+6"},
    {{18,18}, 15,   "+8",   "+7"},
}};
// clang-format on

static_assert(covers_scores(charisma_table, 2, 18));

}  // namespace vellamor
