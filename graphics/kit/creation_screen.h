#pragma once
// The creation screen's shared furniture: the panel colour under every menu,
// the score positions, and the boxes that the race, class, sex, name and
// prompt steps draw and erase.

#include <array>
#include <string>
#include <string_view>

#include "graphics/kit/screen_kit.h"
#include "platform/colours.h"
#include "platform/graphics.h"
#include "rules/abilities.h"
#include "rules/version.h"

namespace vellamor {

constexpr int panel_colour = colours::blue;   // under every menu of the chain
constexpr int shadow_colour = colours::cyan;  // shows black under the creation palette
constexpr int menu_colour = colours::red;     // the menu boxes
constexpr int label_colour = colours::light_cyan;
constexpr int value_colour = colours::white;
constexpr int unavailable_colour = colours::light_grey;
constexpr int highlight_colour = colours::light_blue;

// All text of the chain is in the small font at size 6, but its title.
constexpr TextStyle creation_text{font::small, 6};

constexpr Box creation_panel{40, 50, 540, 335};
constexpr Box creation_title_box{2, 2, 252, 40};
constexpr Box creation_version_box{370, 15, 607, 92};
constexpr PlacedText creation_title{
    {16, 9}, "Create a Character", {font::small, 7}, creation_title_box};
// The version box's lines, white over a dark grey layer two pixels right and one down; the
// credits name who made the program and what it is built with.
constexpr std::array<PlacedText, 3> creation_version_lines{{
    {{383, 20}, "Vellamor Version " VELLAMOR_GRAPHICS_VERSION, creation_text, creation_version_box},
    {{383, 43}, "By " VELLAMOR_AUTHOR, creation_text, creation_version_box},
    {{383, 66}, built_with.version_box, creation_text, creation_version_box},
}};
constexpr Point creation_version_layer{2, 1};

constexpr std::array<PlacedText, 8> ability_labels{{
    {{50, 73}, "Class:", creation_text, creation_panel},
    {{50, 88}, "Race:", creation_text, creation_panel},
    {{50, 110}, "Str:", creation_text, creation_panel},
    {{50, 125}, "Int:", creation_text, creation_panel},
    {{50, 140}, "Wis:", creation_text, creation_panel},
    {{50, 155}, "Dex:", creation_text, creation_panel},
    {{50, 170}, "Con:", creation_text, creation_panel},
    {{50, 185}, "Cha:", creation_text, creation_panel},
}};

// Where the details step writes the exceptional strength and the alignment,
// which the chain erases again when it steps back.
constexpr Point exceptional_at{130, 110};
constexpr Point align_label_at{340, 110};
constexpr Point alignment_at{400, 110};

// The creation screen before its first step: palette, panel, title box and
// version box.
void draw_creation_frame(GraphicsLayer& g);

// The eight labels "Class:" ... "Cha:" in `colour` (11 to show, panel colour to erase).
void draw_ability_labels(GraphicsLayer& g, int colour);

// Where the score of an ability stands: (100,110) for Str down to (100,185) for Cha.
constexpr Point score_position(Ability ability) {
    return {100, 110 + 15 * static_cast<int>(ability)};
}
void draw_score(GraphicsLayer& g, Ability ability, int value, int colour);
void draw_scores(GraphicsLayer& g, const Scores& scores, int colour);

void draw_number(GraphicsLayer& g, Point at, int value, int colour);

// A box with its drop shadow of depth 6.
void draw_shadowed_menu_box(GraphicsLayer& g, Box box, int colour);
// Erases a box and its shadow: (left, top)-(right + 7, bottom + 7) filled in the panel colour.
void erase_box_and_shadow(GraphicsLayer& g, Box box);

}  // namespace vellamor
