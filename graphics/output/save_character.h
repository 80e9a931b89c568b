#pragma once
// Saving from the character menu: the file-name prompt in the command box,
// then NAME.DAT, NAME.CHR and NAME.PDF.

#include "platform/platform.h"
#include "rules/rule_set.h"
#include "ui/character_menu.h"

namespace vellamor {

// Reads the record from "QELTEMP.DAT" (deleting it), asks for a name of one
// to eight letters, shows "Saving. . ." and writes NAME.DAT, NAME.CHR and
// NAME.PDF, whose play values are those of `rules`, the set the run plays
// by. A save that fails shows its reason in the command box's bottom row
// and returns failed, so that the character menu can go on.
CommandResult save_character(GraphicsPlatform& p, RuleSet rules = RuleSet::classic);

}  // namespace vellamor
