#pragma once
// The character menu: the sheet, then P (print), S (save) and A (abandon).

#include "platform/platform.h"
#include "rules/records.h"
#include "rules/rule_set.h"

namespace vellamor {

// Writes the record to "QELTEMP.DAT" before each call of the sheet, the
// printout and saving, and returns once the character is saved or
// abandoned. A failed save or print keeps the menu going. The saved PDF's
// play values are those of `rules`, the set the run plays by.
void run_character_menu(GraphicsPlatform& p, const CharacterRecord& record,
                        RuleSet rules = RuleSet::classic);

}  // namespace vellamor
