#pragma once
// The highest level a demihuman may reach in each class (Handbook Table 7);
// humans have no limit. A class a race may not take at all is `no`.
//
// The book gives the illusionist a row for gnomes only; the other
// specialists have no row. Where the rule set lets an elf or half-elf be a
// specialist, the race's mage limit applies (see level_limit()).

#include <array>

#include "rules/play/play_classes.h"

namespace vellamor {

inline constexpr int no_level = 0;
inline constexpr int unlimited_level = 1000;

// Indexed by RaceCode - 1: Dwarf, Elf, Gnome, HalfElf, Halfling, Human.
struct LevelLimitRow {
    PlayClass play_class = PlayClass::fighter;
    std::array<int, 6> by_race{};
};

namespace level_limit_rows {
using enum PlayClass;
constexpr int no = no_level, U = unlimited_level;
// clang-format off
inline constexpr std::array<LevelLimitRow, 9> table{{
//   class         Dwarf Elf Gnome HalfElf Halfling Human
    {fighter,     {15,   12, 11,   14,      9,      U}},
    {paladin,     {no,   no, no,   no,     no,      U}},
    {ranger,      {no,   15, no,   16,     no,      U}},
    {mage,        {no,   15, no,   12,     no,      U}},
    {illusionist, {no,   no, 15,   no,     no,      U}},
    {cleric,      {10,   12,  9,   14,      8,      U}},
    {druid,       {no,   no, no,    9,     no,      U}},
    {thief,       {12,   12, 13,   12,     15,      U}},
    {bard,        {no,   no, no,    U,     no,      U}},
}};
// clang-format on
}  // namespace level_limit_rows

inline constexpr const auto& level_limit_table = level_limit_rows::table;

}  // namespace vellamor
