#pragma once
// The discretionary points thieves and bards add to their skills: the
// allowance at the 1st level and at each level after it, how many of them one
// skill may take at once (0: no limit), and the highest any skill may reach.

#include <array>

#include "rules/play/play_classes.h"

namespace vellamor {

struct SkillPointRule {
    PlayClass play_class = PlayClass::thief;
    int points_at_first = 0;
    int max_in_one_skill_at_first = 0;
    int points_per_level = 0;
    int max_in_one_skill_per_level = 0;
    int skill_maximum_pct = 0;
};

// clang-format off
inline constexpr std::array<SkillPointRule, 2> thief_skill_point_table{{
//   class              1st  one skill  per level  one skill  maximum
    {PlayClass::thief,  60,  30,        30,        15,        95},
    {PlayClass::bard,   20,   0,        15,         0,        95},
}};
// clang-format on

}  // namespace vellamor
