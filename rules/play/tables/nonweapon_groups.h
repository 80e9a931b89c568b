#pragma once
// nonweapon_groups.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<NonweaponGroupRow, 8> nonweapon_groups_table{{
    {"priest", "general"},
    {"priest", "priest"},
    {"rogue", "general"},
    {"rogue", "rogue"},
    {"warrior", "general"},
    {"warrior", "warrior"},
    {"wizard", "general"},
    {"wizard", "wizard"},
}};
// clang-format on

}  // namespace vellamor::play_data
