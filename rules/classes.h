#pragma once
// The 29 class entries, the races that may take them and their minimum scores.

#include <string>
#include <string_view>

#include "rules/abilities.h"
#include "rules/edition.h"
#include "rules/rule_set.h"

namespace vellamor {

constexpr int class_count = 29;

// The name of class 1-29; in the text edition blank-filled to 19.
std::string class_name(int class_code, Edition edition);

// Whether race 1-6 with these adjusted scores may take the class.
bool class_available(int class_code, int race, const Scores& adjusted,
                     RuleSet rules = RuleSet::classic);

// Whether race 1-6 may take the class at all, whatever the scores.
bool race_may_take_class(int class_code, int race, RuleSet rules = RuleSet::classic);

// The class's minimum adjusted scores as "Str 12, Con 9, Wis 13, Cha 17";
// "none" for an entry without minimums. The book's multi-class entries have
// the minimums of each of their classes.
std::string class_minimums_text(int class_code, RuleSet rules = RuleSet::classic);

// The unavailable form of `name` (first character "*", the rest, blanks
// included, unchanged) when the class is not available, else `name`.
std::string class_display_name(std::string_view name, int class_code, int race,
                               const Scores& adjusted, RuleSet rules = RuleSet::classic);

}  // namespace vellamor
