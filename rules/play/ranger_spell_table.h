#pragma once
// A ranger's priest spells (plant and animal spheres) from the 8th level on
// (Handbook Table 17); the rows stop at the 16th, whose spells every higher
// level keeps.

#include <array>

namespace vellamor {

struct RangerSpellRow {
    int level = 0;
    int casting_level = 0;
    std::array<int, 3> spells{};  // priest spells; [0] is the 1st spell level
};

// clang-format off
inline constexpr std::array<RangerSpellRow, 9> ranger_spell_table{{
//  level  casting  1  2  3
    { 8, 1,      {1, 0, 0}},
    { 9, 2,      {2, 0, 0}},
    {10, 3,      {2, 1, 0}},
    {11, 4,      {2, 2, 0}},
    {12, 5,      {2, 2, 1}},
    {13, 6,      {3, 2, 1}},
    {14, 7,      {3, 2, 2}},
    {15, 8,      {3, 3, 2}},
    {16, 9,      {3, 3, 3}},
}};
// clang-format on

}  // namespace vellamor
