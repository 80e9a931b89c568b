#pragma once
// encumbrance_effects.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<EncumbranceEffectRow, 5> encumbrance_effects_table{{
    {"unencumbered", "1", 12, 6, 0, 0},
    {"light", "2/3", 8, 4, 0, 0},
    {"moderate", "1/2", 6, 3, -1, 0},
    {"heavy", "1/3", 4, 2, -2, 1},
    {"severe", "to 1", 1, 1, -4, 3},
}};
// clang-format on

}  // namespace vellamor::play_data
