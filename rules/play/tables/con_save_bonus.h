#pragma once
// con_save_bonus.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<ConSaveBonusRow, 5> con_save_bonus_table{{
    {4, 6, 1},
    {7, 10, 2},
    {11, 13, 3},
    {14, 17, 4},
    {18, 19, 5},
}};
// clang-format on

}  // namespace vellamor::play_data
