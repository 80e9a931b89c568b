#pragma once
// The creation chain of the graphics edition and the texts it writes on the
// creation screen besides its menus.

#include <array>

#include "graphics/kit/creation_screen.h"
#include "platform/platform.h"
#include "rules/rule_set.h"

namespace vellamor {

// The graphics edition's creation chain, from the method screen to the
// character menu, by a rule set; returns with graphics closed.
void create_character_by(GraphicsPlatform& p, RuleSet rules);
// The same by the classic rules.
void create_character(GraphicsPlatform& p);

// The method screen.
constexpr std::array<PlacedText, 9> method_texts{{
    {{50, 60}, "Method of rolling the attributes:", creation_text, creation_panel},
    {{50, 100}, "(You should ask your DM if you use any", creation_text, creation_panel},
    {{50, 114}, " other than method 1.)", creation_text, creation_panel},
    {{50, 140}, "1. Roll 3d6 once, and use the total amount.", creation_text, creation_panel},
    {{50, 155}, "2. Roll 3d6 twice, using the best of the two.", creation_text, creation_panel},
    {{50, 170}, "3. Roll 4d6 once, and discard the lowest.", creation_text, creation_panel},
    {{50, 185}, "4. Roll 3d6 twelve times, choose the best six.", creation_text, creation_panel},
    {{50, 200}, "5. Use my method, average rolls from 12 to 16.", creation_text, creation_panel},
    {{60, 230}, "Use which method :", creation_text, creation_panel},
}};

// The texts the details step leaves on the screen and those the chain puts beside them.
constexpr Point race_name_at{110, 88};
constexpr Point class_name_at{120, 73};

// The details beside the scores: a label in the label colour and its value after it.
struct DetailLine {
    PlacedText label;
    Point value_at;
};
constexpr std::array<DetailLine, 7> detail_lines{{
    {{{340, 140}, "Height:", creation_text, creation_panel}, {410, 140}},
    {{{340, 155}, "Weight:", creation_text, creation_panel}, {410, 155}},
    {{{340, 170}, "Age:", creation_text, creation_panel}, {380, 170}},
    {{{340, 185}, "Experience:", creation_text, creation_panel}, {450, 185}},
    {{{340, 200}, "Gp:", creation_text, creation_panel}, {370, 200}},
    {{{340, 215}, "HitPoints:", creation_text, creation_panel}, {440, 215}},
    {{{50, 215}, "Level:", creation_text, creation_panel}, {115, 215}},
}};
constexpr PlacedText saving_throws_heading{
    {170, 110}, "SAVING THROWS", creation_text, creation_panel};
// Paralyzation, rod, petrification, breath and spell, 15 pixels apart.
constexpr std::array<DetailLine, 5> save_lines{{
    {{{190, 125}, "P/P/D:", creation_text, creation_panel}, {255, 125}},
    {{{190, 140}, "R/S/W:", creation_text, creation_panel}, {255, 140}},
    {{{190, 155}, "Pe/Po:", creation_text, creation_panel}, {255, 155}},
    {{{190, 170}, "Breat:", creation_text, creation_panel}, {255, 170}},
    {{{190, 185}, "Spell:", creation_text, creation_panel}, {255, 185}},
}};

// The last prompt before the character menu, in a brown box.
constexpr PlacedText menu_prompt{
    {115, 290}, "Press a key to go to the Character Menu", creation_text, {110, 280, 500, 320}};

}  // namespace vellamor
