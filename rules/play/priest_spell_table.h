#pragma once
// A priest's spells per day by level and spell level (Handbook Table 24).
// 6th-level spells need Wisdom 17 and 7th-level spells Wisdom 18.

#include <array>

namespace vellamor {

struct PriestSpellRow {
    int level = 0;
    std::array<int, 7> spells{};  // [0] is the 1st spell level
};

// clang-format off
inline constexpr std::array<PriestSpellRow, 20> priest_spell_table{{
//  level  1  2  3  4  5  6  7
    { 1, {1, 0, 0, 0, 0, 0, 0}},
    { 2, {2, 0, 0, 0, 0, 0, 0}},
    { 3, {2, 1, 0, 0, 0, 0, 0}},
    { 4, {3, 2, 0, 0, 0, 0, 0}},
    { 5, {3, 3, 1, 0, 0, 0, 0}},
    { 6, {3, 3, 2, 0, 0, 0, 0}},
    { 7, {3, 3, 2, 1, 0, 0, 0}},
    { 8, {3, 3, 3, 2, 0, 0, 0}},
    { 9, {4, 4, 3, 2, 1, 0, 0}},
    {10, {4, 4, 3, 3, 2, 0, 0}},
    {11, {5, 4, 4, 3, 2, 1, 0}},
    {12, {6, 5, 5, 3, 2, 2, 0}},
    {13, {6, 6, 6, 4, 2, 2, 0}},
    {14, {6, 6, 6, 5, 3, 2, 1}},
    {15, {6, 6, 6, 6, 4, 2, 1}},
    {16, {7, 7, 7, 6, 4, 3, 1}},
    {17, {7, 7, 7, 7, 5, 3, 2}},
    {18, {8, 8, 8, 8, 6, 4, 2}},
    {19, {9, 9, 8, 8, 6, 4, 2}},
    {20, {9, 9, 9, 8, 7, 5, 2}},
}};
// clang-format on

}  // namespace vellamor
