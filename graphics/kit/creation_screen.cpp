/*
 * Paints the fixed parts of the creation screen, then labels and scores over them. The label and
 * score helpers take their colour from the caller, so the same call with panel_colour erases what
 * an earlier one wrote.
 */
#include "graphics/kit/creation_screen.h"

#include "platform/colours.h"

namespace vellamor {

void draw_creation_frame(GraphicsLayer& g) {
    set_background(g, shadow_colour);
    draw_shadowed_box(g, creation_panel, panel_colour, 10, shadow_colour);

    draw_shadowed_box(g, creation_title_box, menu_colour, 6, shadow_colour);
    draw_layered_text(g, creation_title, three_grey_layers, value_colour);

    draw_shadowed_box(g, creation_version_box, colours::magenta, 6, shadow_colour);
    for (const PlacedText& line : creation_version_lines)
        draw_layered_text(g, line, std::array{creation_version_layer}, value_colour);
}

void draw_ability_labels(GraphicsLayer& g, int colour) {
    for (const PlacedText& l : ability_labels) draw_placed(g, l, colour);
}

void draw_score(GraphicsLayer& g, Ability ability, int value, int colour) {
    draw_number(g, score_position(ability), value, colour);
}

void draw_scores(GraphicsLayer& g, const Scores& scores, int colour) {
    for (int a = Str; a <= Cha; ++a)
        draw_score(g, static_cast<Ability>(a), scores[static_cast<std::size_t>(a)], colour);
}

// Leaves the text style alone, so the caller must have set one. Erasing a number takes the same
// value and style that drew it.
void draw_number(GraphicsLayer& g, Point at, int value, int colour) {
    draw_text_in(g, at, std::to_string(value), colour);
}

void draw_shadowed_menu_box(GraphicsLayer& g, Box box, int colour) {
    draw_shadowed_box(g, box, colour, 6, shadow_colour);
}

// The depth 6 shadow reaches 6 + 1 pixels past the box: with a right edge of 200 its last column
// is 207.
void erase_box_and_shadow(GraphicsLayer& g, Box box) {
    draw_solid_box(g, {box.x1, box.y1, box.x2 + 7, box.y2 + 7}, panel_colour);
}

}  // namespace vellamor
