#pragma once
// wizard_spells_1.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<WizardSpellRow, 47> wizard_spells_1_table{{
    {"Affect Normal Fires", 1, "Alteration", "no"},
    {"Alarm", 1, "Abjuration", "no"},
    {"Alarm", 1, "Evocation", "no"},
    {"Armor", 1, "Conjuration", "no"},
    {"Audible Glamer", 1, "Illusion/Phantasm", "no"},
    {"Burning Hands", 1, "Alteration", "no"},
    {"Cantrip", 1, "All schools", "no"},
    {"Change Self", 1, "Illusion/Phantasm", "no"},
    {"Charm Person", 1, "Enchantment/Charm", "no"},
    {"Chill Touch", 1, "Necromancy", "no"},
    {"Color Spray", 1, "Alteration", "no"},
    {"Comprehend Languages", 1, "Alteration", "yes"},
    {"Dancing Lights", 1, "Alteration", "no"},
    {"Detect Magic", 1, "Divination", "no"},
    {"Detect Undead", 1, "Divination", "no"},
    {"Detect Undead", 1, "Necromancy", "no"},
    {"Enlarge", 1, "Alteration", "yes"},
    {"Erase", 1, "Alteration", "no"},
    {"Feather Fall", 1, "Alteration", "no"},
    {"Find Familiar", 1, "Conjuration/Summoning", "no"},
    {"Friends", 1, "Enchantment/Charm", "no"},
    {"Gaze Reflection", 1, "Alteration", "no"},
    {"Grease", 1, "Conjuration", "no"},
    {"Hold Portal", 1, "Alteration", "no"},
    {"Hypnotism", 1, "Enchantment/Charm", "no"},
    {"Identify", 1, "Divination", "no"},
    {"Jump", 1, "Alteration", "no"},
    {"Light", 1, "Alteration", "no"},
    {"Magic Missile", 1, "Evocation", "no"},
    {"Mending", 1, "Alteration", "no"},
    {"Message", 1, "Alteration", "no"},
    {"Mount", 1, "Conjuration/Summoning", "no"},
    {"Nystul's Magical Aura", 1, "Illusion/Phantasm", "no"},
    {"Phantasmal Force", 1, "Illusion/Phantasm", "no"},
    {"Protection From Evil", 1, "Abjuration", "yes"},
    {"Read Magic", 1, "Divination", "no"},
    {"Shield", 1, "Evocation", "no"},
    {"Shocking Grasp", 1, "Alteration", "no"},
    {"Sleep", 1, "Enchantment/Charm", "no"},
    {"Spider Climb", 1, "Alteration", "no"},
    {"Spook", 1, "Illusion/Phantasm", "no"},
    {"Taunt", 1, "Enchantment/Charm", "no"},
    {"Tenser's Floating Disc", 1, "Evocation", "no"},
    {"Unseen Servant", 1, "Conjuration/Summoning", "no"},
    {"Ventriloquism", 1, "Illusion/Phantasm", "no"},
    {"Wall of Fog", 1, "Evocation", "no"},
    {"Wizard Mark", 1, "Alteration", "no"},
}};
// clang-format on

}  // namespace vellamor::play_data
