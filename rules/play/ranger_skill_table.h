#pragma once
// A ranger's Hide in Shadows and Move Silently by level (Handbook Table 16),
// before armour and race. The last row holds for the 15th level and above.

#include <array>

namespace vellamor {

struct RangerSkillRow {
    int level = 0;
    int hide_in_shadows_pct = 0;
    int move_silently_pct = 0;
};

// clang-format off
inline constexpr std::array<RangerSkillRow, 15> ranger_skill_table{{
//   level  hide  move
    { 1,    10,   15},
    { 2,    15,   21},
    { 3,    20,   27},
    { 4,    25,   33},
    { 5,    31,   40},
    { 6,    37,   47},
    { 7,    43,   55},
    { 8,    49,   62},
    { 9,    56,   70},
    {10,    63,   78},
    {11,    70,   86},
    {12,    77,   94},
    {13,    85,   99},
    {14,    93,   99},
    {15,    99,   99},
}};
// clang-format on

}  // namespace vellamor
