#pragma once
// nonweapon_rules.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<RuleRow, 2> nonweapon_rules_table{{
    {"extra_slots_for_proficiency_outside_own_groups", "1"},
    {"multi_or_dual_class_may_use_groups_of_all_its_classes", "yes"},
}};
// clang-format on

}  // namespace vellamor::play_data
