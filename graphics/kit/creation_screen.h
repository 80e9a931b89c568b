#pragma once
// The creation screen's shared furniture: the panel colour under every menu,
// the score positions, and the boxes that the race, class, sex, name and
// prompt steps draw and erase.

#include <string>
#include <string_view>

#include "rules/abilities.h"
#include "platform/graphics.h"
#include "graphics/kit/screen_kit.h"

namespace vellamor {

constexpr int panel_colour = 1;   // blue, under every menu of the chain
constexpr int shadow_colour = 3;  // shows black under the creation palette
constexpr int menu_colour = 4;    // red menu boxes
constexpr int label_colour = 11;
constexpr int value_colour = 15;
constexpr int unavailable_colour = 7;
constexpr int highlight_colour = 9;

// Where the details step writes the exceptional strength and the alignment,
// which the chain erases again when it steps back.
constexpr Point exceptional_at{130, 110};
constexpr Point align_label_at{340, 110};
constexpr Point alignment_at{400, 110};

// Step 1: palette, panel, title box and version box.
void draw_creation_frame(GraphicsLayer& g);

// The eight labels "Class:" ... "Cha:" in `colour` (11 to show, panel colour to erase).
void draw_ability_labels(GraphicsLayer& g, int colour);

// Where the score of an ability stands: (100,110) for Str down to (100,185) for Cha.
Point score_position(Ability ability);
void draw_score(GraphicsLayer& g, Ability ability, int value, int colour);
void draw_scores(GraphicsLayer& g, const Scores& scores, int colour);

void draw_number(GraphicsLayer& g, Point at, int value, int colour);

// A box with its drop shadow of depth 6.
void draw_shadowed_menu_box(GraphicsLayer& g, Box box, int colour);
// Erases a box and its shadow: (left, top)-(right + 7, bottom + 7) filled in the panel colour.
void erase_box_and_shadow(GraphicsLayer& g, Box box);

}  // namespace vellamor
