#pragma once
#include "rules/rule_set.h"
#include "platform/platform.h"

namespace vellamor {

// The graphics edition's creation chain, from the method screen to the
// character menu, by a rule set; returns with graphics closed.
void create_character_by(Platform& p, RuleSet rules);
// The same by the classic rules.
void create_character(Platform& p);

}  // namespace vellamor
