#pragma once
// class_weapons.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<ClassWeaponRow, 41> class_weapons_table{{
    {"cleric", "Club", "any weapon of type B (bludgeoning); this list is the Table 44 B-type weapons"},
    {"cleric", "Footman's flail", "any weapon of type B (bludgeoning); this list is the Table 44 B-type weapons"},
    {"cleric", "Horseman's flail", "any weapon of type B (bludgeoning); this list is the Table 44 B-type weapons"},
    {"cleric", "Footman's mace", "any weapon of type B (bludgeoning); this list is the Table 44 B-type weapons"},
    {"cleric", "Horseman's mace", "any weapon of type B (bludgeoning); this list is the Table 44 B-type weapons"},
    {"cleric", "Morning star", "any weapon of type B (bludgeoning); this list is the Table 44 B-type weapons"},
    {"cleric", "Quarterstaff", "any weapon of type B (bludgeoning); this list is the Table 44 B-type weapons"},
    {"cleric", "Warhammer", "any weapon of type B (bludgeoning); this list is the Table 44 B-type weapons"},
    {"cleric", "Sling", "any weapon of type B (bludgeoning); this list is the Table 44 B-type weapons"},
    {"cleric", "Staff sling", "any weapon of type B (bludgeoning); this list is the Table 44 B-type weapons"},
    {"cleric", "Lucern hammer", "any weapon of type B (bludgeoning); this list is the Table 44 B-type weapons"},
    {"cleric", "Bec de corbin", "any weapon of type B (bludgeoning); this list is the Table 44 B-type weapons"},
    {"druid", "Club", ""},
    {"druid", "Sickle", ""},
    {"druid", "Dart", ""},
    {"druid", "Spear", ""},
    {"druid", "Dagger or dirk", ""},
    {"druid", "Scimitar", ""},
    {"druid", "Sling", ""},
    {"druid", "Quarterstaff", ""},
    {"thief", "Club", ""},
    {"thief", "Dagger or dirk", ""},
    {"thief", "Dart", ""},
    {"thief", "Hand crossbow", ""},
    {"thief", "Knife", ""},
    {"thief", "Lasso", ""},
    {"thief", "Short bow", ""},
    {"thief", "Sling", ""},
    {"thief", "Broad sword", ""},
    {"thief", "Long sword", ""},
    {"thief", "Short sword", ""},
    {"thief", "Quarterstaff", ""},
    {"mage", "Dagger or dirk", "also all specialist wizards"},
    {"mage", "Quarterstaff", "also all specialist wizards"},
    {"mage", "Dart", "also all specialist wizards"},
    {"mage", "Knife", "also all specialist wizards"},
    {"mage", "Sling", "also all specialist wizards"},
    {"fighter", "any", ""},
    {"paladin", "any", ""},
    {"ranger", "any", ""},
    {"bard", "any", ""},
}};
// clang-format on

}  // namespace vellamor::play_data
