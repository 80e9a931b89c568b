#pragma once
// The details step's rules: alignments a class permits, level-one saving
// throws and proficiency slots, starting money, hit points and exceptional
// strength.

#include <array>
#include <string>

#include "platform/random.h"
#include "rules/edition.h"
#include "rules/records.h"
#include "rules/rule_set.h"

namespace vellamor {

constexpr int alignment_count = 9;

// Alignment 1-9 ("Lawful Good" ... "Chaotic Evil").
std::string alignment_name(int alignment);

// Whether the class permits alignment 1-9 (a class code outside the list forbids none).
bool class_permits_alignment(int class_code, int alignment, RuleSet rules = RuleSet::classic);

// The nine entries for a class: the name, or its unavailable form ("*awful
// Good") where the class forbids it. In the text edition each entry is
// blank-filled to 15 characters.
std::array<std::string, alignment_count> alignment_list(int class_code, Edition edition,
                                                        RuleSet rules = RuleSet::classic);

// 0, or 1 + R100 (1-100, 100 standing for 18/00) when Strength is 18 and the
// race is not Halfling. Whether the class may have it at all is the rule
// set's (ClassDetails::exceptional_strength); roll_details asks it first.
int roll_exceptional_strength(int strength, int race, Random& random);

// Everything of the reply but the alignment name, for the request's class,
// Strength, Constitution and race: exceptional strength first (no draw for a
// class the rule set denies it), then money, then hit points with the
// Constitution adjustment, never below 1; saves and slots from the table.
DetailsReply roll_details(const DetailsRequest& request, Random& random,
                          RuleSet rules = RuleSet::classic);

}  // namespace vellamor
