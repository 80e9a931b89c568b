#pragma once
// The race menu of the creation screen.

#include <array>
#include <string>

#include "rules/abilities.h"
#include "platform/platform.h"

namespace vellamor {

// The race list: six entries indexed by RaceCode - 1, reset to the six names
// at every roll; drawing the menu stars the races the scores rule out.
using RaceList = std::array<std::string, 6>;
RaceList fresh_race_list();

enum class RaceMenuResult { chosen, reroll, back };

struct RaceChoice {
    RaceMenuResult result = RaceMenuResult::back;
    int race = 0;  // the RaceCode when chosen
};

// Draws the menu, reads keys until Enter, R/r or Escape, and erases what the
// outcome asks: the six entries on a reroll; "Press R to reroll" and the box
// on Enter and Escape.
RaceChoice run_race_menu(Platform& p, RaceList& races, const Scores& rolled);

}  // namespace vellamor
