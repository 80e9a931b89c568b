#pragma once
// specialization_rules.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<RuleRow, 9> specialization_rules_table{{
    {"who_may_specialize", "single-class fighters only"},
    {"extra_slots_melee_or_crossbow", "1"},
    {"extra_slots_bow_other_than_crossbow", "2"},
    {"melee_to_hit_bonus", "1"},
    {"melee_damage_bonus", "2"},
    {"bow_crossbow_point_blank_to_hit_bonus", "2"},
    {"point_blank_range_bows_ft", "6-30"},
    {"point_blank_range_crossbows_ft", "6-60"},
    {"bow_specialist_extra_attacks", "none"},
}};
// clang-format on

}  // namespace vellamor::play_data
