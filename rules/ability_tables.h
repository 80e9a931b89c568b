#pragma once
// The ability score tables: the 22 values that each score carries.

#include "rules/abilities.h"
#include "rules/records.h"

namespace vellamor {

// Sets record lines 6-27 from the six adjusted scores and ExceptionalStr:
// every value is first cleared (0 or empty), then looked up; a score with no
// row, or a blank cell, leaves the value cleared.
void derive_ability_values(const Scores& scores, int exceptional_str, CharacterRecord& record);

}  // namespace vellamor
