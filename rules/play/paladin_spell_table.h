#pragma once
// A paladin's priest spells from the 9th level on (Handbook Table 18).

#include <array>

namespace vellamor {

struct PaladinSpellRow {
    int level = 0;
    int casting_level = 0;
    std::array<int, 4> spells{};  // priest spells; [0] is the 1st spell level
};

// clang-format off
inline constexpr std::array<PaladinSpellRow, 12> paladin_spell_table{{
//  level  casting  1  2  3  4
    { 9, 1,      {1, 0, 0, 0}},
    {10, 2,      {2, 0, 0, 0}},
    {11, 3,      {2, 1, 0, 0}},
    {12, 4,      {2, 2, 0, 0}},
    {13, 5,      {2, 2, 1, 0}},
    {14, 6,      {3, 2, 1, 0}},
    {15, 7,      {3, 2, 1, 1}},
    {16, 8,      {3, 3, 2, 1}},
    {17, 9,      {3, 3, 3, 1}},
    {18, 9,      {3, 3, 3, 1}},
    {19, 9,      {3, 3, 3, 2}},
    {20, 9,      {3, 3, 3, 3}},
}};
// clang-format on

}  // namespace vellamor
