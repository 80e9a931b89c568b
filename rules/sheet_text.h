#pragma once
// The two text forms of a character sheet: the saved sheet file NAME.CHR
// (20 lines) and the printout (27 lines). Lines are code page 437 without
// their CR LF. Lines 26 and 27 of the record are expected as integers (the
// reader's LoyaltyLines::as_integers).

#include <string>
#include <vector>

#include "rules/records.h"

namespace vellamor {

std::vector<std::string> saved_sheet_lines(const CharacterRecord& record);
std::vector<std::string> printed_sheet_lines(const CharacterRecord& record);

}  // namespace vellamor
