#pragma once
// encumbrance.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<EncumbranceRow, 16> encumbrance_table{{
    {"2", 1, 2, 3, 4, 6},
    {"3", 5, 6, 7, 8, 10},
    {"4-5", 10, 13, 16, 19, 25},
    {"6-7", 20, 29, 38, 46, 55},
    {"8-9", 35, 50, 65, 80, 90},
    {"10-11", 40, 58, 76, 96, 110},
    {"12-13", 45, 69, 93, 117, 140},
    {"14-15", 55, 85, 115, 145, 170},
    {"16", 70, 100, 130, 160, 195},
    {"17", 85, 121, 157, 193, 220},
    {"18", 110, 149, 188, 227, 255},
    {"18/01-50", 135, 174, 213, 252, 280},
    {"18/51-75", 160, 199, 238, 277, 305},
    {"18/76-90", 185, 224, 263, 302, 330},
    {"18/91-99", 235, 274, 313, 352, 380},
    {"18/00", 335, 374, 413, 452, 480},
}};
// clang-format on

}  // namespace vellamor::play_data
