#pragma once
// Saving throws by class group and level (Handbook Table 60). Warriors have
// a row for 0-level men-at-arms; the top row of each group has no upper level.

#include <array>

#include "rules/class_details_table.h"

namespace vellamor {

// The five categories in the order of the sheet: paralyzation/poison/death
// magic, rod/staff/wand, petrification/polymorph, breath weapon, spell.
using SaveTargets = std::array<int, 5>;

struct SavingThrowRow {
    ClassGroup group = ClassGroup::warrior;
    int level_min = 0;
    int level_max = 0;  // and_above for the top row
    SaveTargets saves{};
};

inline constexpr int and_above = 1000;

namespace saving_throw_rows {
using enum ClassGroup;
// clang-format off
inline constexpr std::array<SavingThrowRow, 28> table{{
//   group   levels           P/P/D R/S/W P/P Breath Spell
    {priest,   1,         3, {10, 14, 13, 16, 15}},
    {priest,   4,         6, { 9, 13, 12, 15, 14}},
    {priest,   7,         9, { 7, 11, 10, 13, 12}},
    {priest,  10,        12, { 6, 10,  9, 12, 11}},
    {priest,  13,        15, { 5,  9,  8, 11, 10}},
    {priest,  16,        18, { 4,  8,  7, 10,  9}},
    {priest,  19, and_above, { 2,  6,  5,  8,  7}},
    {rogue,    1,         4, {13, 14, 12, 16, 15}},
    {rogue,    5,         8, {12, 12, 11, 15, 13}},
    {rogue,    9,        12, {11, 10, 10, 14, 11}},
    {rogue,   13,        16, {10,  8,  9, 13,  9}},
    {rogue,   17,        20, { 9,  6,  8, 12,  7}},
    {rogue,   21, and_above, { 8,  4,  7, 11,  5}},
    {warrior,  0,         0, {16, 18, 17, 20, 19}},
    {warrior,  1,         2, {14, 16, 15, 17, 17}},
    {warrior,  3,         4, {13, 15, 14, 16, 16}},
    {warrior,  5,         6, {11, 13, 12, 13, 14}},
    {warrior,  7,         8, {10, 12, 11, 12, 13}},
    {warrior,  9,        10, { 8, 10,  9,  9, 11}},
    {warrior, 11,        12, { 7,  9,  8,  8, 10}},
    {warrior, 13,        14, { 5,  7,  6,  5,  8}},
    {warrior, 15,        16, { 4,  6,  5,  4,  7}},
    {warrior, 17, and_above, { 3,  5,  4,  4,  6}},
    {wizard,   1,         5, {14, 11, 13, 15, 12}},
    {wizard,   6,        10, {13,  9, 11, 13, 10}},
    {wizard,  11,        15, {11,  7,  9, 11,  8}},
    {wizard,  16,        20, {10,  5,  7,  9,  6}},
    {wizard,  21, and_above, { 8,  3,  5,  7,  4}},
}};
// clang-format on
}  // namespace saving_throw_rows

inline constexpr const auto& saving_throw_table = saving_throw_rows::table;

}  // namespace vellamor
