#pragma once
// specialist_schools.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<SpecialistSchoolRow, 8> specialist_schools_table{{
    {"abjurer", "Abjuration", "human", "Wisdom", 15, "Alteration;Illusion", 1},
    {"conjurer", "Conjuration/Summoning", "human;half-elf", "Constitution", 15, "Greater Divination;Invocation/Evocation", 1},
    {"diviner", "Greater Divination", "human;half-elf;elf", "Wisdom", 16, "Conjuration/Summoning", 1},
    {"enchanter", "Enchantment/Charm", "human;half-elf;elf", "Charisma", 16, "Invocation/Evocation;Necromancy", 1},
    {"illusionist", "Illusion", "human;gnome", "Dexterity", 16, "Necromancy;Invocation/Evocation;Abjuration", 1},
    {"invoker", "Invocation/Evocation", "human", "Constitution", 16, "Enchantment/Charm;Conjuration/Summoning", 1},
    {"necromancer", "Necromancy", "human", "Wisdom", 16, "Illusion;Enchantment/Charm", 1},
    {"transmuter", "Alteration", "human;half-elf", "Dexterity", 15, "Abjuration;Necromancy", 1},
}};
// clang-format on

}  // namespace vellamor::play_data
