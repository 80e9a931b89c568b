#pragma once
// A bard's wizard spells per day by level and spell level (Handbook Table 32).

#include <array>

namespace vellamor {

struct BardSpellRow {
    int level = 0;
    std::array<int, 6> spells{};  // [0] is the 1st spell level
};

// clang-format off
inline constexpr std::array<BardSpellRow, 20> bard_spell_table{{
//  level  1  2  3  4  5  6
    { 1, {0, 0, 0, 0, 0, 0}},
    { 2, {1, 0, 0, 0, 0, 0}},
    { 3, {2, 0, 0, 0, 0, 0}},
    { 4, {2, 1, 0, 0, 0, 0}},
    { 5, {3, 1, 0, 0, 0, 0}},
    { 6, {3, 2, 0, 0, 0, 0}},
    { 7, {3, 2, 1, 0, 0, 0}},
    { 8, {3, 3, 1, 0, 0, 0}},
    { 9, {3, 3, 2, 0, 0, 0}},
    {10, {3, 3, 2, 1, 0, 0}},
    {11, {3, 3, 3, 1, 0, 0}},
    {12, {3, 3, 3, 2, 0, 0}},
    {13, {3, 3, 3, 2, 1, 0}},
    {14, {3, 3, 3, 3, 1, 0}},
    {15, {3, 3, 3, 3, 2, 0}},
    {16, {4, 3, 3, 3, 2, 1}},
    {17, {4, 4, 3, 3, 3, 1}},
    {18, {4, 4, 4, 3, 3, 2}},
    {19, {4, 4, 4, 4, 3, 2}},
    {20, {4, 4, 4, 4, 4, 3}},
}};
// clang-format on

}  // namespace vellamor
