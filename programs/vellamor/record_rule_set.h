#pragma once
// A saved record holds no rule set (its layout is the programs' own), so
// the set a user names for it is checked against what the record holds.

#include <string>

#include "rules/records.h"
#include "rules/rule_set.h"

namespace vellamor::cli {

// Why `record` could not have been made by `rules` (a race and class or an
// alignment the set does not allow, scores below its minimums, exceptional
// strength outside its warriors), or empty when it could.
std::string not_made_by(const CharacterRecord& record, RuleSet rules);

}  // namespace vellamor::cli
