#pragma once
// race_abilities.csv as a table: one row per line of the CSV, in its order.
// Written by rules/play/data/make_tables.py; rules/tests/play_tables_test.cpp
// holds it against the CSV.

#include <array>
#include <optional>
#include <string_view>

#include "rules/play/tables/rows.h"

namespace vellamor::play_data {

// clang-format off
inline constexpr std::array<RaceAbilityRow, 39> race_abilities_table{{
    {"dwarf", "saving throw bonus vs rod/staff/wand and spell", "by Constitution (con_save_bonus.csv)"},
    {"dwarf", "saving throw bonus vs poison", "by Constitution (con_save_bonus.csv)"},
    {"dwarf", "magical item malfunction", "20%"},
    {"dwarf", "to-hit bonus vs orcs, half-orcs, goblins, hobgoblins", "+1"},
    {"dwarf", "ogres, trolls, ogre magi, giants, titans attack dwarf at", "-4"},
    {"dwarf", "infravision", "60 ft"},
    {"dwarf", "detect grade or slope in passage", "1-5 on 1d6"},
    {"dwarf", "detect new tunnel/passage construction", "1-5 on 1d6"},
    {"dwarf", "detect sliding/shifting walls or rooms", "1-4 on 1d6"},
    {"dwarf", "detect stonework traps, pits and deadfalls", "1-3 on 1d6"},
    {"dwarf", "determine approximate depth underground", "1-3 on 1d6"},
    {"elf", "resist sleep and charm", "90%"},
    {"elf", "to-hit bonus with bows (not crossbows), short sword, long sword", "+1"},
    {"elf", "surprise: opponents' penalty when alone or with elves/halflings, no metal armour", "-4 (-2 if a door must be opened)"},
    {"elf", "infravision", "60 ft"},
    {"elf", "notice concealed door when passing within 10 ft", "1 on 1d6"},
    {"elf", "find secret door when searching", "1-2 on 1d6"},
    {"elf", "find concealed door when searching", "1-3 on 1d6"},
    {"gnome", "saving throw bonus vs rod/staff/wand and spell", "by Constitution (con_save_bonus.csv)"},
    {"gnome", "magical item malfunction", "20%"},
    {"gnome", "to-hit bonus vs kobolds and goblins", "+1"},
    {"gnome", "gnolls, bugbears, ogres, trolls, ogre magi, giants, titans attack gnome at", "-4"},
    {"gnome", "infravision", "60 ft"},
    {"gnome", "detect grade or slope in passage", "1-5 on 1d6"},
    {"gnome", "detect unsafe walls, ceiling and floors", "1-7 on 1d10"},
    {"gnome", "determine approximate depth underground", "1-4 on 1d6"},
    {"gnome", "determine approximate direction underground", "1-3 on 1d6"},
    {"half-elf", "resist sleep and charm", "30%"},
    {"half-elf", "infravision", "60 ft"},
    {"half-elf", "notice concealed door when passing within 10 ft", "1 on 1d6"},
    {"half-elf", "find secret door when searching", "1-2 on 1d6"},
    {"half-elf", "find concealed door when searching", "1-3 on 1d6"},
    {"halfling", "saving throw bonus vs rod/staff/wand and spell", "by Constitution (con_save_bonus.csv)"},
    {"halfling", "saving throw bonus vs poison", "by Constitution (con_save_bonus.csv)"},
    {"halfling", "to-hit bonus with slings and thrown weapons", "+1"},
    {"halfling", "surprise: opponents' penalty when alone or with elves/halflings, no metal armour", "-4 (-2 if a door must be opened)"},
    {"halfling", "infravision", "15% 60 ft, else 25% 30 ft"},
    {"halfling", "detect grade or slope in passage (Stout blood)", "1-3 on 1d4"},
    {"halfling", "determine direction underground (Stout blood)", "1-3 on 1d6"},
}};
// clang-format on

}  // namespace vellamor::play_data
