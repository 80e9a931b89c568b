#pragma once
// specialization.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<SpecializationRow, 21> specialization_table{{
    {"specialist", "melee", 1, 6, "3/2", 35},
    {"specialist", "melee", 7, 12, "2/1", 35},
    {"specialist", "melee", 13, std::nullopt, "5/2", 35},
    {"specialist", "light crossbow", 1, 6, "1/1", 35},
    {"specialist", "light crossbow", 7, 12, "3/2", 35},
    {"specialist", "light crossbow", 13, std::nullopt, "2/1", 35},
    {"specialist", "heavy crossbow", 1, 6, "1/2", 35},
    {"specialist", "heavy crossbow", 7, 12, "1/1", 35},
    {"specialist", "heavy crossbow", 13, std::nullopt, "3/2", 35},
    {"specialist", "thrown dagger", 1, 6, "3/1", 35},
    {"specialist", "thrown dagger", 7, 12, "4/1", 35},
    {"specialist", "thrown dagger", 13, std::nullopt, "5/1", 35},
    {"specialist", "thrown dart", 1, 6, "4/1", 35},
    {"specialist", "thrown dart", 7, 12, "5/1", 35},
    {"specialist", "thrown dart", 13, std::nullopt, "6/1", 35},
    {"specialist", "other non-bow missiles", 1, 6, "3/2", 35},
    {"specialist", "other non-bow missiles", 7, 12, "2/1", 35},
    {"specialist", "other non-bow missiles", 13, std::nullopt, "5/2", 35},
    {"warrior (not specialized)", "melee", 1, 6, "1/1", 15},
    {"warrior (not specialized)", "melee", 7, 12, "3/2", 15},
    {"warrior (not specialized)", "melee", 13, std::nullopt, "2/1", 15},
}};
// clang-format on

}  // namespace vellamor::play_data
