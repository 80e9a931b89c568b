#pragma once
// armour.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<ArmourRow, 21> armour_table{{
    {"Banded mail", "200", 20000, "35", 350, 4, std::nullopt, "body", "yes"},
    {"Brigandine", "120", 12000, "35", 350, 6, std::nullopt, "body", "no"},
    {"Bronze plate mail", "400", 40000, "45", 450, 4, std::nullopt, "body", "no"},
    {"Chain mail", "75", 7500, "40", 400, 5, std::nullopt, "body", "yes"},
    {"Elven chain mail", "", std::nullopt, "15", 150, 5, std::nullopt, "body", "no"},
    {"Field plate", "2000", 200000, "60", 600, 2, std::nullopt, "body", "yes"},
    {"Full plate", "4000-10000", 400000, "70", 700, 1, std::nullopt, "body", "no"},
    {"Hide", "15", 1500, "30", 300, 6, std::nullopt, "body", "yes"},
    {"Leather", "5", 500, "15", 150, 8, std::nullopt, "body", "yes"},
    {"Padded", "4", 400, "10", 100, 8, std::nullopt, "body", "no"},
    {"Plate mail", "600", 60000, "50", 500, 3, std::nullopt, "body", "yes"},
    {"Ring mail", "100", 10000, "30", 300, 7, std::nullopt, "body", "no"},
    {"Scale mail", "120", 12000, "40", 400, 6, std::nullopt, "body", "yes"},
    {"Splint mail", "80", 8000, "40", 400, 4, std::nullopt, "body", "no"},
    {"Studded leather", "20", 2000, "25", 250, 7, std::nullopt, "body", "yes"},
    {"Body shield", "10", 1000, "15", 150, std::nullopt, 1, "shield", "yes"},
    {"Buckler", "1", 100, "3", 30, std::nullopt, 1, "shield", "yes"},
    {"Medium shield", "7", 700, "10", 100, std::nullopt, 1, "shield", "yes"},
    {"Small shield", "3", 300, "5", 50, std::nullopt, 1, "shield", "yes"},
    {"Great helm", "30", 3000, "10", 100, std::nullopt, std::nullopt, "helmet", "no"},
    {"Basinet", "8", 800, "5", 50, std::nullopt, std::nullopt, "helmet", "no"},
}};
// clang-format on

}  // namespace vellamor::play_data
