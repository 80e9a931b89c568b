#pragma once
// races_play.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<RacePlayRow, 6> races_play_table{{
    {"dwarf", 6, 60, ""},
    {"elf", 12, 60, ""},
    {"gnome", 6, 60, ""},
    {"half-elf", 12, 60, ""},
    {"halfling", 6, std::nullopt, "15% chance of 60 ft; otherwise 25% chance of 30 ft; otherwise none"},
    {"human", 12, 0, ""},
}};
// clang-format on

}  // namespace vellamor::play_data
