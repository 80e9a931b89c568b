#pragma once
// The single classes behind each ClassCode, their groups and prime
// requisites, and the progression values by level that the play values read.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "rules/abilities.h"
#include "rules/play/play_character.h"

namespace vellamor::play {

// The classes of ClassCode 1-29 in the order of the class name
// ("Fighter/Mage/Thief": fighter, mage, thief); empty for another code.
std::vector<BaseClass> class_parts(int class_code);

std::string_view base_class_name(BaseClass base);  // "Fighter"
std::string_view base_class_key(BaseClass base);   // "fighter", as the tables name it
ClassGroup class_group(BaseClass base);
bool is_specialist(BaseClass base);
// The column of the experience table (specialists use the mage's).
BaseClass experience_column(BaseClass base);
// The abilities whose scores of 16 or more earn the 10 % bonus.
std::vector<Ability> prime_requisites(BaseClass base);

// THAC0 of a group at a level (20 less the group's points per step).
int thac0(ClassGroup group, int level);
// The experience needed for a level of the class; empty past the table.
std::optional<int> experience_for_level(BaseClass base, int level);
// Spells per day by spell level (index 0 = first) before any bonus;
// empty for a class that casts none at that level.
// A priest needs Wisdom 17 for 6th-level spells and 18 for 7th-level ones.
std::vector<int> spells_per_day(BaseClass base, int level, int wisdom = 18);
// The column of the turning table for a priest level (0 = level 1; -1 none).
int turning_column(int priest_level);
struct TurningRow {
    std::string_view undead;
    std::array<std::string_view, 12> results;
};
const std::array<TurningRow, 13>& turning_table();
// The backstab multiplier of a thief level.
int backstab_multiplier(int level);
// A ranger's hide in shadows and move silently of a level.
struct RangerBase {
    int hide_in_shadows = 0, move_silently = 0;
};
RangerBase ranger_base(int level);
// The discretionary skill points by the level reached, and the most that
// one skill may take (0: no limit).
int thief_points(BaseClass base, int level);
int thief_points_per_skill(BaseClass base, int level);
inline constexpr int skill_maximum_pct = 95;

}  // namespace vellamor::play
