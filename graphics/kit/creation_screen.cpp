#include "graphics/kit/creation_screen.h"

#include <array>

#include "rules/version.h"

namespace vellamor {

namespace {

constexpr Box panel{40, 50, 540, 335};
constexpr Box title_box{2, 2, 252, 40};
constexpr Box version_box{370, 15, 607, 92};

constexpr std::array<PlacedText, 8> ability_labels{{
    {{50, 73}, "Class:"},
    {{50, 88}, "Race:"},
    {{50, 110}, "Str:"},
    {{50, 125}, "Int:"},
    {{50, 140}, "Wis:"},
    {{50, 155}, "Dex:"},
    {{50, 170}, "Con:"},
    {{50, 185}, "Cha:"},
}};

// The credits name who made the program and what it is built with.
const std::array<std::string, 3> version_lines{
    std::string(product_name) + " Version " + graphics_version,
    "By the Vellamor project",
    built_with.version_box,
};

}  // namespace

void draw_creation_frame(GraphicsLayer& g) {
    set_background(g, shadow_colour);
    g.set_text_style(font::small, 0, 6);
    draw_shadowed_box(g, panel, panel_colour, 10, shadow_colour);

    draw_shadowed_box(g, title_box, menu_colour, 6, shadow_colour);
    g.set_text_style(font::small, 0, 7);
    draw_layered_text(g, "Create a Character", {{19, 11}, {18, 10}, {17, 9}}, {16, 9},
                      value_colour);
    g.set_text_style(font::small, 0, 6);

    draw_shadowed_box(g, version_box, 5, 6, shadow_colour);
    for (int i = 0; i < 3; ++i) {
        const int y = 20 + 23 * i;
        draw_layered_text(g, version_lines[static_cast<std::size_t>(i)], {{385, y + 1}}, {383, y},
                          value_colour);
    }
}

void draw_ability_labels(GraphicsLayer& g, int colour) {
    for (const PlacedText& l : ability_labels) draw_text_in(g, l.at, l.text, colour);
}

Point score_position(Ability ability) {
    return {100, 110 + 15 * static_cast<int>(ability)};
}

void draw_score(GraphicsLayer& g, Ability ability, int value, int colour) {
    draw_number(g, score_position(ability), value, colour);
}

void draw_scores(GraphicsLayer& g, const Scores& scores, int colour) {
    for (int a = Str; a <= Cha; ++a)
        draw_score(g, static_cast<Ability>(a), scores[static_cast<std::size_t>(a)], colour);
}

void draw_number(GraphicsLayer& g, Point at, int value, int colour) {
    draw_text_in(g, at, std::to_string(value), colour);
}

void draw_shadowed_menu_box(GraphicsLayer& g, Box box, int colour) {
    draw_shadowed_box(g, box, colour, 6, shadow_colour);
}

void erase_box_and_shadow(GraphicsLayer& g, Box box) {
    draw_solid_box(g, {box.x1, box.y1, box.x2 + 7, box.y2 + 7}, panel_colour);
}

}  // namespace vellamor
