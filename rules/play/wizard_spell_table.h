#pragma once
// A wizard's spells per day by level and spell level (Handbook Table 21).
// A specialist adds one at every spell level he can cast.

#include <array>

namespace vellamor {

struct WizardSpellRow {
    int level = 0;
    std::array<int, 9> spells{};  // [0] is the 1st spell level
};

// clang-format off
inline constexpr std::array<WizardSpellRow, 20> wizard_spell_table{{
//  level  1  2  3  4  5  6  7  8  9
    { 1, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
    { 2, {2, 0, 0, 0, 0, 0, 0, 0, 0}},
    { 3, {2, 1, 0, 0, 0, 0, 0, 0, 0}},
    { 4, {3, 2, 0, 0, 0, 0, 0, 0, 0}},
    { 5, {4, 2, 1, 0, 0, 0, 0, 0, 0}},
    { 6, {4, 2, 2, 0, 0, 0, 0, 0, 0}},
    { 7, {4, 3, 2, 1, 0, 0, 0, 0, 0}},
    { 8, {4, 3, 3, 2, 0, 0, 0, 0, 0}},
    { 9, {4, 3, 3, 2, 1, 0, 0, 0, 0}},
    {10, {4, 4, 3, 2, 2, 0, 0, 0, 0}},
    {11, {4, 4, 4, 3, 3, 0, 0, 0, 0}},
    {12, {4, 4, 4, 4, 4, 1, 0, 0, 0}},
    {13, {5, 5, 5, 4, 4, 2, 0, 0, 0}},
    {14, {5, 5, 5, 4, 4, 2, 1, 0, 0}},
    {15, {5, 5, 5, 5, 5, 2, 1, 0, 0}},
    {16, {5, 5, 5, 5, 5, 3, 2, 1, 0}},
    {17, {5, 5, 5, 5, 5, 3, 3, 2, 0}},
    {18, {5, 5, 5, 5, 5, 3, 3, 2, 1}},
    {19, {5, 5, 5, 5, 5, 3, 3, 3, 1}},
    {20, {5, 5, 5, 5, 5, 4, 3, 3, 2}},
}};
// clang-format on

}  // namespace vellamor
