#pragma once
// Strength: hit and damage adjustments, carrying, pressing, doors and bars.
// Strength 18 has six rows; the exceptional strength percentile picks one.

#include <array>
#include <string_view>

#include "rules/ability_row.h"

namespace vellamor {

struct StrengthRow {
    ScoreRange scores;            // Strength, or the percentile range on the 18 rows
    std::string_view hit_dam;     // StrHitDam, text 6
    int weight_allow = 0;         // StrWeightAllow
    int max_press = 0;            // StrMaxPress
    std::string_view open_doors;  // StrOpenDoors, text 6
    int bend_bars = 0;            // StrBendBars
};

// clang-format off
constexpr std::array<StrengthRow, 11> strength_table{{
//   Score     Hit/Dam  Weight Press  Open  Bend
    {{ 2,  2}, "-3/-2",   1,     5,   "1",    0},
    {{ 3,  3}, "-3/-1",   5,    10,   "2",    0},
    {{ 4,  5}, "-2/-1",  10,    25,   "3",    0},
    {{ 6,  7}, "-1/+0",  20,    55,   "4",    0},
    {{ 8,  9}, "+0/+0",  35,    90,   "5",    1},
    {{10, 11}, "+0/+0",  40,   115,   "6",    2},
    {{12, 13}, "+0/+0",  45,   140,   "7",    4},
    {{14, 15}, "+0/+0",  55,   170,   "8",    7},
    {{16, 16}, "+0/+1",  70,   195,   "9",   10},
    {{17, 17}, "+1/+1",  85,   220,   "10",  13},
    {{18, 18}, "+1/+2", 110,   255,   "11",  16},
}};

// Strength 18 by exceptional strength percentile; 100 is 18/00.
constexpr std::array<StrengthRow, 5> exceptional_strength_table{{
//   18/       Hit/Dam  Weight Press  Open     Bend
    {{ 1,  50}, "+1/+3", 135,   280,   "12",    20},
    {{51,  75}, "+2/+3", 160,   305,   "13",    25},
    {{76,  90}, "+2/+4", 185,   330,   "14",    30},
    {{91,  99}, "+2/+5", 235,   380,   "15(3)", 35},
    {{100, 100}, "+3/+6", 335,  480,   "16(6)", 40},
}};
// clang-format on

static_assert(covers_scores(strength_table, 2, 18));
static_assert(covers_scores(exceptional_strength_table, 1, 100));

constexpr bool strength_texts_fit() {
    for (const auto& row : strength_table)
        if (!fits(row.hit_dam, 6) || !fits(row.open_doors, 6)) return false;
    for (const auto& row : exceptional_strength_table)
        if (!fits(row.hit_dam, 6) || !fits(row.open_doors, 6)) return false;
    return true;
}
static_assert(strength_texts_fit());

}  // namespace vellamor
