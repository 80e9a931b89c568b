#pragma once
// The state of the text edition's creation chain while it runs, and the
// steps that its files share. All of it is dropped when the chain returns.

#include <string>
#include <vector>

#include "platform/colours.h"
#include "platform/platform.h"
#include "rules/abilities.h"
#include "rules/character.h"
#include "rules/rule_set.h"
#include "ui/creation_flow.h"
#include "ui/pick_list.h"

namespace vellamor::text {

struct CreationChain {
    CreationChain(Platform& platform, RuleSet rule_set) : p(platform), rules(rule_set) {}
    Platform& p;
    RuleSet rules;
    int method = 0;                    // the method key, '1'-'5'
    Scores rolled{};                   // the scores as rolled, before the racial adjustment
    std::vector<std::string> races;    // the race list, blank-filled, starred where unavailable
    std::vector<std::string> classes;  // the class list, likewise
    ClassCursorMemory class_cursor;
    Character character;
};

// The cell colours of the creation screen's panel, its working area. In a
// namespace of their own: the graphics edition's palette colours of the same
// screen have the plain names.
namespace panel_cells {
constexpr int panel = colours::blue;
constexpr int label = colours::light_cyan;
constexpr int value = colours::white;
constexpr int menu = colours::red;
constexpr int highlight = colours::cyan;
}  // namespace panel_cells

// Text at a screen cell (the full screen window is set first).
void put(Console& c, int column, int row, std::string_view text, int colour, int background,
         bool highlighted = false);
// The six scores at (15, 10) to (15, 15), right-aligned in two cells.
void draw_scores(Console& c, const Scores& scores);

// The race menu; on `chosen` the race is set, its name shown and its
// adjustment applied.
StepOutcome run_race_menu(CreationChain& chain);
// The class menu; on `back` the adjustment is taken back and the race name
// blanked.
StepOutcome run_class_menu(CreationChain& chain);
// The sex choice; on `chosen` the sex is set and shown.
StepOutcome run_sex_choice(CreationChain& chain);
// The name entry into 29 cyan cells; returns the name (at most 28 characters).
std::string read_character_name(Platform& p);
// From the finished character to the end of the character menu.
void run_character_menu(CreationChain& chain);

}  // namespace vellamor::text
