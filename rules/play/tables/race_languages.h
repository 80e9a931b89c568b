#pragma once
// race_languages.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<RaceLanguageRow, 37> race_languages_table{{
    {"dwarf", "common"},
    {"dwarf", "dwarf"},
    {"dwarf", "gnome"},
    {"dwarf", "goblin"},
    {"dwarf", "kobold"},
    {"dwarf", "orc"},
    {"elf", "common"},
    {"elf", "elf"},
    {"elf", "gnome"},
    {"elf", "halfling"},
    {"elf", "goblin"},
    {"elf", "hobgoblin"},
    {"elf", "orc"},
    {"elf", "gnoll"},
    {"gnome", "common"},
    {"gnome", "dwarf"},
    {"gnome", "gnome"},
    {"gnome", "halfling"},
    {"gnome", "goblin"},
    {"gnome", "kobold"},
    {"gnome", "burrowing mammals"},
    {"half-elf", "common"},
    {"half-elf", "elf"},
    {"half-elf", "gnome"},
    {"half-elf", "halfling"},
    {"half-elf", "goblin"},
    {"half-elf", "hobgoblin"},
    {"half-elf", "orc"},
    {"half-elf", "gnoll"},
    {"halfling", "common"},
    {"halfling", "halfling"},
    {"halfling", "dwarf"},
    {"halfling", "elf"},
    {"halfling", "gnome"},
    {"halfling", "goblin"},
    {"halfling", "orc"},
    {"human", "common"},
}};
// clang-format on

}  // namespace vellamor::play_data
