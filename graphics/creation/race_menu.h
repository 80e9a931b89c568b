#pragma once
// The race menu of the creation screen.

#include <array>
#include <string>

#include "graphics/kit/creation_screen.h"
#include "platform/platform.h"
#include "rules/abilities.h"
#include "ui/creation_flow.h"

namespace vellamor {

// The race list: six entries indexed by RaceCode - 1, reset to the six names
// at every roll; drawing the menu stars the races the scores rule out.
using RaceList = std::array<std::string, 6>;
RaceList fresh_race_list();

constexpr Box race_menu_box{140, 100, 230, 190};
// Drawn in the box colour under the box, on the panel.
constexpr PlacedText reroll_hint{{141, 200}, "Press R to reroll", creation_text, creation_panel};

// Entry r (RaceCode) at (145, 90 + 14 r).
constexpr Point race_entry_at(int race) {
    return {145, 90 + 14 * race};
}

struct RaceChoice {
    StepOutcome result = StepOutcome::back;
    int race = 0;  // the RaceCode when chosen
};

// Draws the menu, reads keys until Enter, R/r or Escape, and erases what the
// outcome asks: the six entries on a reroll; "Press R to reroll" and the box
// on Enter and Escape.
RaceChoice run_race_menu(GraphicsPlatform& p, RaceList& races, const Scores& rolled);

}  // namespace vellamor
