#pragma once
// weapons.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<WeaponRow, 73> weapons_table{{
    {"Arquebus", "500", 50000, 1, "10", 100, "M", "P", 15, "1d10", "1d10", "firearm", "no"},
    {"Battle axe", "5", 500, 1, "7", 70, "M", "S", 7, "1d8", "1d8", "axe", "yes"},
    {"Blowgun", "5", 500, 1, "2", 20, "L", "", 5, "", "", "blowgun", "no"},
    {"Blowgun barbed dart", "0.1", 10, 1, "0.1", 1, "S", "P", std::nullopt, "1d3", "1d2", "ammunition", "no"},
    {"Blowgun needle", "0.02", 2, 1, "0.1", 1, "S", "P", std::nullopt, "1", "1", "ammunition", "no"},
    {"Composite long bow", "100", 10000, 1, "3", 30, "L", "", 7, "", "", "bow", "no"},
    {"Composite short bow", "75", 7500, 1, "2", 20, "M", "", 6, "", "", "bow", "no"},
    {"Long bow", "75", 7500, 1, "3", 30, "L", "", 8, "", "", "bow", "yes"},
    {"Short bow", "30", 3000, 1, "2", 20, "M", "", 7, "", "", "bow", "yes"},
    {"Flight arrow", "0.3", 30, 12, "0.1", 1, "S", "P", std::nullopt, "1d6", "1d6", "ammunition", "no"},
    {"Sheaf arrow", "0.3", 30, 6, "0.1", 1, "S", "P", std::nullopt, "1d8", "1d8", "ammunition", "no"},
    {"Club", "0", 0, 1, "3", 30, "M", "B", 4, "1d6", "1d3", "club", "yes"},
    {"Hand crossbow", "300", 30000, 1, "3", 30, "S", "", 5, "", "", "crossbow", "yes"},
    {"Hand quarrel", "1", 100, 1, "0.1", 1, "S", "P", std::nullopt, "1d3", "1d2", "ammunition", "no"},
    {"Heavy crossbow", "50", 5000, 1, "14", 140, "M", "", 10, "", "", "crossbow", "yes"},
    {"Heavy quarrel", "0.2", 20, 1, "0.1", 1, "S", "P", std::nullopt, "1d4+1", "1d6+1", "ammunition", "no"},
    {"Light crossbow", "35", 3500, 1, "7", 70, "M", "", 7, "", "", "crossbow", "yes"},
    {"Light quarrel", "0.1", 10, 1, "0.1", 1, "S", "P", std::nullopt, "1d4", "1d4", "ammunition", "no"},
    {"Dagger or dirk", "2", 200, 1, "1", 10, "S", "P", 2, "1d4", "1d3", "dagger", "yes"},
    {"Dart", "0.5", 50, 1, "0.5", 5, "S", "P", 2, "1d3", "1d2", "dart", "no"},
    {"Footman's flail", "15", 1500, 1, "15", 150, "M", "B", 7, "1d6+1", "2d4", "flail", "yes"},
    {"Footman's mace", "8", 800, 1, "10", 100, "M", "B", 7, "1d6+1", "1d6", "mace", "yes"},
    {"Footman's pick", "8", 800, 1, "6", 60, "M", "P", 7, "1d6+1", "2d4", "pick", "yes"},
    {"Hand or throwing axe", "1", 100, 1, "5", 50, "M", "S", 4, "1d6", "1d4", "axe", "yes"},
    {"Harpoon", "20", 2000, 1, "6", 60, "L", "P", 7, "2d4", "2d6", "spear", "no"},
    {"Horseman's flail", "8", 800, 1, "5", 50, "M", "B", 6, "1d4+1", "1d4+1", "flail", "no"},
    {"Horseman's mace", "5", 500, 1, "6", 60, "M", "B", 6, "1d6", "1d4", "mace", "yes"},
    {"Horseman's pick", "7", 700, 1, "4", 40, "M", "P", 5, "1d4+1", "1d4", "pick", "no"},
    {"Javelin", "0.5", 50, 1, "2", 20, "M", "P", 4, "1d6", "1d6", "spear", "yes"},
    {"Knife", "0.5", 50, 1, "0.5", 5, "S", "P/S", 2, "1d3", "1d2", "knife", "no"},
    {"Heavy horse lance", "15", 1500, 1, "15", 150, "L", "P", 8, "1d8+1", "3d6", "lance", "yes"},
    {"Light horse lance", "6", 600, 1, "5", 50, "L", "P", 6, "1d6", "1d8", "lance", "yes"},
    {"Jousting lance", "20", 2000, 1, "20", 200, "L", "P", 10, "1d3-1", "1d2-1", "lance", "no"},
    {"Medium horse lance", "10", 1000, 1, "10", 100, "L", "P", 7, "1d6+1", "2d6", "lance", "yes"},
    {"Mancatcher", "30", 3000, 1, "8", 80, "L", "", 7, "", "", "mancatcher", "no"},
    {"Morning star", "10", 1000, 1, "12", 120, "M", "P/B", 7, "2d4", "1d6+1", "morning star", "no"},
    {"Awl pike", "5", 500, 1, "12", 120, "L", "P", 13, "1d6", "1d12", "polearm", "yes"},
    {"Bardiche", "7", 700, 1, "12", 120, "L", "S", 9, "2d4", "2d6", "polearm", "no"},
    {"Bec de corbin", "8", 800, 1, "10", 100, "L", "P/B", 9, "1d8", "1d6", "polearm", "no"},
    {"Bill-guisarme", "7", 700, 1, "15", 150, "L", "P/S", 10, "2d4", "1d10", "polearm", "yes"},
    {"Fauchard", "5", 500, 1, "7", 70, "L", "P/S", 8, "1d6", "1d8", "polearm", "yes"},
    {"Fauchard-fork", "8", 800, 1, "9", 90, "L", "P/S", 8, "1d8", "1d10", "polearm", "no"},
    {"Glaive", "6", 600, 1, "8", 80, "L", "S", 8, "1d6", "1d10", "polearm", "yes"},
    {"Glaive-guisarme", "10", 1000, 1, "10", 100, "L", "P/S", 9, "2d4", "2d6", "polearm", "no"},
    {"Guisarme", "5", 500, 1, "8", 80, "L", "S", 8, "2d4", "1d8", "polearm", "no"},
    {"Guisarme-voulge", "8", 800, 1, "15", 150, "L", "P/S", 10, "2d4", "2d4", "polearm", "no"},
    {"Halberd", "10", 1000, 1, "15", 150, "L", "P/S", 9, "1d10", "2d6", "polearm", "yes"},
    {"Hook fauchard", "10", 1000, 1, "8", 80, "L", "P/S", 9, "1d4", "1d4", "polearm", "no"},
    {"Lucern hammer", "7", 700, 1, "15", 150, "L", "P/B", 9, "2d4", "1d6", "polearm", "no"},
    {"Military fork", "5", 500, 1, "7", 70, "L", "P", 7, "1d8", "2d4", "polearm", "no"},
    {"Partisan", "10", 1000, 1, "8", 80, "L", "P", 9, "1d6", "1d6+1", "polearm", "no"},
    {"Ranseur", "6", 600, 1, "7", 70, "L", "P", 8, "2d4", "2d4", "polearm", "yes"},
    {"Spetum", "5", 500, 1, "7", 70, "L", "P", 8, "1d6+1", "2d6", "polearm", "no"},
    {"Voulge", "5", 500, 1, "12", 120, "L", "S", 10, "2d4", "2d4", "polearm", "no"},
    {"Quarterstaff", "0", 0, 1, "4", 40, "L", "B", 4, "1d6", "1d6", "staff", "no"},
    {"Scourge", "1", 100, 1, "2", 20, "S", "", 5, "1d4", "1d2", "whip", "no"},
    {"Sickle", "0.6", 60, 1, "3", 30, "S", "S", 4, "1d4+1", "1d4", "sickle", "no"},
    {"Sling", "0.05", 5, 1, "0.1", 1, "S", "", 6, "", "", "sling", "no"},
    {"Sling bullet", "0.01", 1, 1, "0.5", 5, "S", "B", std::nullopt, "1d4+1", "1d6+1", "ammunition", "no"},
    {"Sling stone", "0", 0, 1, "0.5", 5, "S", "B", std::nullopt, "1d4", "1d4", "ammunition", "no"},
    {"Spear", "0.8", 80, 1, "5", 50, "M", "P", 6, "1d6", "1d8", "spear", "yes"},
    {"Staff sling", "0.2", 20, 1, "2", 20, "M", "", 11, "", "", "sling", "no"},
    {"Bastard sword (one-handed)", "25", 2500, 1, "10", 100, "M", "S", 6, "1d8", "1d12", "sword", "yes"},
    {"Bastard sword (two-handed)", "25", 2500, 1, "10", 100, "M", "S", 8, "2d4", "2d8", "sword", "yes"},
    {"Broad sword", "10", 1000, 1, "4", 40, "M", "S", 5, "2d4", "1d6+1", "sword", "yes"},
    {"Khopesh", "10", 1000, 1, "7", 70, "M", "S", 9, "2d4", "1d6", "sword", "no"},
    {"Long sword", "15", 1500, 1, "4", 40, "M", "S", 5, "1d8", "1d12", "sword", "yes"},
    {"Scimitar", "15", 1500, 1, "4", 40, "M", "S", 5, "1d8", "1d8", "sword", "yes"},
    {"Short sword", "10", 1000, 1, "3", 30, "S", "P", 3, "1d6", "1d8", "sword", "no"},
    {"Two-handed sword", "50", 5000, 1, "15", 150, "L", "S", 10, "1d10", "3d6", "sword", "yes"},
    {"Trident", "15", 1500, 1, "5", 50, "L", "P", 7, "1d6+1", "3d4", "spear", "no"},
    {"Warhammer", "2", 200, 1, "6", 60, "M", "B", 4, "1d4+1", "1d4", "hammer", "yes"},
    {"Whip", "0.1", 10, 1, "2", 20, "M", "", 8, "1d2", "1", "whip", "no"},
}};
// clang-format on

}  // namespace vellamor::play_data
