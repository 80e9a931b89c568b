#pragma once
// priest_spells_1.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<PriestSpellRow, 25> priest_spells_1_table{{
    {"Animal Friendship", 1, "Animal"},
    {"Bless", 1, "All"},
    {"Combine", 1, "All"},
    {"Command", 1, "Charm"},
    {"Create Water", 1, "Elemental (Water)"},
    {"Cure Light Wounds", 1, "Healing"},
    {"Detect Evil", 1, "All"},
    {"Detect Magic", 1, "Divination"},
    {"Detect Poison", 1, "Divination"},
    {"Detect Snares & Pits", 1, "Divination"},
    {"Endure Cold/Endure Heat", 1, "Protection"},
    {"Entangle", 1, "Plant"},
    {"Faerie Fire", 1, "Weather"},
    {"Invisibility to Animals", 1, "Animal"},
    {"Invisibility to Undead", 1, "Necromantic"},
    {"Light", 1, "Sun"},
    {"Locate Animals or Plants", 1, "Divination"},
    {"Magical Stone", 1, "Combat"},
    {"Pass Without Trace", 1, "Plant"},
    {"Protection From Evil", 1, "Protection"},
    {"Purify Food & Drink", 1, "All"},
    {"Remove Fear", 1, "Charm"},
    {"Sanctuary", 1, "Protection"},
    {"Shillelagh", 1, "Combat"},
    {"Shillelagh", 1, "Plant"},
}};
// clang-format on

}  // namespace vellamor::play_data
