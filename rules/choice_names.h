#pragma once
// Races, classes, alignments and sexes named the way a user types them:
// the names the menus show, in any mix of capital and small letters, with
// or without blanks and hyphens ("half-elf", "fighter/mage", "lawful good"),
// or their numbers. Each lookup returns the code, or 0 for an unknown name.

#include <string_view>

namespace vellamor {

int find_race(std::string_view typed);   // 1-6, "Dwarf" ... "Human"
int find_class(std::string_view typed);  // 1-29, "Fighter" ... "Bard"
// 1-9, "Lawful Good" ... "Chaotic Evil", also the usual two letters
// ("LG", "CN"; "N" and "TN" for True Neutral).
int find_alignment(std::string_view typed);
int find_sex(std::string_view typed);  // 1 "male" or "m", 2 "female" or "f"

}  // namespace vellamor
