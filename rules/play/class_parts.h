#pragma once
// What the play values read of a character's classes: their names, groups
// and prime requisites, over the level tables of rules/play/progression.h.

#include <string>
#include <string_view>
#include <vector>

#include "rules/abilities.h"
#include "rules/play/play_character.h"
#include "rules/play/progression.h"

namespace vellamor::play {

// The classes of ClassCode 1-29 in the order of the class name
// ("Fighter/Mage/Thief": fighter, mage, thief); empty for another code.
std::vector<BaseClass> class_parts(int class_code);

std::string base_class_name(BaseClass base);      // "Fighter"
std::string_view base_class_key(BaseClass base);  // "fighter", as the tables name it
ClassGroup class_group(BaseClass base);
// The abilities whose scores of 16 or more earn the 10 % bonus.
std::vector<Ability> prime_requisites(BaseClass base);

// The discretionary skill points through a level, and the most that one
// skill may take of them (0: no limit).
int thief_points(BaseClass base, int level);
int thief_points_per_skill(BaseClass base, int level);
inline constexpr int skill_maximum_pct = 95;

}  // namespace vellamor::play
