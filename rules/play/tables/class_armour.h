#pragma once
// class_armour.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<ClassArmourRow, 8> class_armour_table{{
    {"fighter", "any", "any"},
    {"paladin", "any", "any"},
    {"ranger", "any", "any"},
    {"cleric", "any", "any"},
    {"druid", "Leather", "wooden only"},
    {"mage", "none", "none"},
    {"thief", "Leather;Padded;Studded leather;Elven chain mail", "none"},
    {"bard", "any up to and including Chain mail", "none"},
}};
// clang-format on

}  // namespace vellamor::play_data
