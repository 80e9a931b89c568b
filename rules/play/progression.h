#pragma once
// What a class gives at each level: THAC0, saving throws, experience, hit
// dice, spells per day, turning undead, backstab, ranger skills, thief and
// bard skill points and the demihumans' level limits. Plain functions of the
// tables beside this file; a class entry (ClassCode 1-29) is read through
// its classes, each at its own level.

#include <array>
#include <cstdint>
#include <optional>

#include "rules/class_details_table.h"
#include "rules/play/level_limit_table.h"
#include "rules/play/play_classes.h"
#include "rules/play/saving_throw_table.h"
#include "rules/play/turn_undead_table.h"
#include "rules/rule_set.h"

namespace vellamor {

// The highest level the tables hold and every class's maximum level.
inline constexpr int max_level = 20;

// A class entry's levels, one for each of class_components(code) in order.
using ClassLevels = std::array<int, 3>;

// THAC0 of a group at level 1 or above; past the 20th level it goes on
// improving at the group's rate.
int thac0(ClassGroup group, int level);
int thac0(PlayClass play_class, int level);
// The best (lowest) of the entry's classes at their levels.
int class_thac0(int class_code, const ClassLevels& levels);

// Saving throws of a group at level 0 (warriors only) or above.
SaveTargets saving_throws(ClassGroup group, int level);
SaveTargets saving_throws(PlayClass play_class, int level);
// The best (lowest) of the entry's classes in each category.
SaveTargets class_saving_throws(int class_code, const ClassLevels& levels);

// The experience a class needs to reach `level` (1 to max_level). A druid's
// hierophant levels count on from the 16th's total.
std::int64_t xp_required(PlayClass play_class, int level);
// The experience for the level after `level`; nothing at max_level.
std::optional<std::int64_t> xp_for_next_level(PlayClass play_class, int level);
// The level `xp` reaches (1 to max_level; negative counts as none).
int level_for_experience(PlayClass play_class, std::int64_t xp);

// A class's hit dice at a level in all: `dice` dice of `die_sides` sides
// and then `fixed_points`.
struct LevelHitDice {
    int dice = 0;
    int die_sides = 0;
    int fixed_points = 0;
};
LevelHitDice hit_dice_at(PlayClass play_class, int level);

// What reaching `level` adds: one die (die_sides > 0), with the Constitution
// bonus, or fixed points without it (die_sides 0).
struct HitPointGain {
    int die_sides = 0;
    int fixed_points = 0;
    bool con_bonus = false;
};
HitPointGain hit_point_gain(PlayClass play_class, int level);

enum class SpellKind : std::uint8_t { none, wizard, priest };

// Spells per day before the bonus spells of Wisdom. `casting_level` is the
// level the spells are cast at (lower than the class level for rangers and
// paladins; 0 while the class casts none).
struct SpellsPerDay {
    SpellKind kind = SpellKind::none;
    int casting_level = 0;
    std::array<int, 9> by_spell_level{};  // [0] is the 1st spell level

    int highest_spell_level() const;  // 0 for none
};
// Specialists add one at each spell level they can cast; a priest needs
// Wisdom 17 for 6th-level spells and 18 for 7th-level spells.
SpellsPerDay spells_per_day(PlayClass play_class, int level, int wisdom);

// The priest level a class turns undead as at `level`, 0 when it cannot:
// a cleric at his own level, a paladin at two levels lower.
int turning_level(PlayClass play_class, int level);
// The turning table's column (0-11) and results for a priest level of 1 or above.
int turn_undead_column(int priest_level);
std::array<TurnResult, turn_undead_table.size()> turn_undead_results(int priest_level);

// The thief's backstab multiplier at a level of 1 or above.
int backstab_multiplier(int thief_level);

struct RangerSkills {
    int hide_in_shadows_pct = 0;
    int move_silently_pct = 0;
};
RangerSkills ranger_skills(int ranger_level);

// The discretionary points a thief or bard gets on reaching `level`, at most
// `max_in_one_skill` of them in one skill (0: no such limit), no skill above
// `skill_maximum_pct`. Nothing for other classes.
struct SkillPointAllowance {
    int points = 0;
    int max_in_one_skill = 0;
    int skill_maximum_pct = 0;
};
std::optional<SkillPointAllowance> skill_point_allowance(PlayClass play_class, int level);
// All the points from the 1st level through `level`; 0 for other classes.
int skill_points_through(PlayClass play_class, int level);

// The highest level race 1-6 may reach in the class: no_level (0) when the
// race may not take it, at most max_level. A specialist of a race that the
// book's illusionist row leaves out has the race's mage limit.
int level_limit(PlayClass play_class, int race);
// The limits of each of the entry's classes, in the order of class_components(code).
ClassLevels class_level_limits(int class_code, int race);
// Every class ends at the tables' last level.
int class_max_level(PlayClass play_class);

}  // namespace vellamor
