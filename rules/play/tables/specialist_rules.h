#pragma once
// specialist_rules.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<RuleRow, 7> specialist_rules_table{{
    {"extra_spell_per_spell_level_must_be_of_specialty_school", "yes"},
    {"bonus_to_learn_spells_of_own_school_pct", "15"},
    {"penalty_to_learn_spells_of_other_schools_pct", "-15"},
    {"saving_throw_penalty_imposed_on_targets_of_own_school_spells", "-1"},
    {"own_saving_throw_bonus_vs_own_school", "1"},
    {"lesser_divination_available_to_all", "yes"},
    {"minimum_intelligence", "9"},
}};
// clang-format on

}  // namespace vellamor::play_data
