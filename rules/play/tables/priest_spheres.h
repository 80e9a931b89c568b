#pragma once
// priest_spheres.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<PriestSphereRow, 26> priest_spheres_table{{
    {"cleric", "All", "major"},
    {"cleric", "Astral", "major"},
    {"cleric", "Charm", "major"},
    {"cleric", "Combat", "major"},
    {"cleric", "Creation", "major"},
    {"cleric", "Divination", "major"},
    {"cleric", "Guardian", "major"},
    {"cleric", "Healing", "major"},
    {"cleric", "Necromantic", "major"},
    {"cleric", "Protection", "major"},
    {"cleric", "Summoning", "major"},
    {"cleric", "Sun", "major"},
    {"cleric", "Elemental", "minor"},
    {"druid", "All", "major"},
    {"druid", "Animal", "major"},
    {"druid", "Elemental", "major"},
    {"druid", "Healing", "major"},
    {"druid", "Plant", "major"},
    {"druid", "Weather", "major"},
    {"druid", "Divination", "minor"},
    {"paladin", "Combat", "major"},
    {"paladin", "Divination", "major"},
    {"paladin", "Healing", "major"},
    {"paladin", "Protection", "major"},
    {"ranger", "Animal", "major"},
    {"ranger", "Plant", "major"},
}};
// clang-format on

}  // namespace vellamor::play_data
