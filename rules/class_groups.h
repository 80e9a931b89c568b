#pragma once
// Which classes see the spell-learning values of Intelligence (wizards) and
// the bonus spells and spell failure of Wisdom (priests) on the sheet, the
// saved sheet file and the printout.

namespace vellamor {

// ClassCode 4, 5, 7, 8, 11-21, 23 and 26.
bool is_wizard_class(int class_code);
// ClassCode 3, 6, 8 and 22-27.
bool is_priest_class(int class_code);

}  // namespace vellamor
