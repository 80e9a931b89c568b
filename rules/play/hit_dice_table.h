#pragma once
// The hit die of each class group, the last level that rolls one and the
// fixed points each later level adds instead; no Constitution bonus then.

#include <array>

#include "rules/class_details_table.h"

namespace vellamor {

struct GroupHitDice {
    ClassGroup group = ClassGroup::warrior;
    int die_sides = 0;
    int dice_through_level = 0;
    int fixed_points_after = 0;
    bool con_bonus_after = false;
};

// clang-format off
inline constexpr std::array<GroupHitDice, 4> group_hit_dice_table{{
//   group                 die  dice to level  then per level  Con bonus then
    {ClassGroup::warrior, 10,   9,            3,              false},
    {ClassGroup::priest,   8,   9,            2,              false},
    {ClassGroup::rogue,    6,  10,            2,              false},
    {ClassGroup::wizard,   4,  10,            1,              false},
}};
// clang-format on

}  // namespace vellamor
