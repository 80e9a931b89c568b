/*
 * Draws boxes, shadows and text through the graphics layer's current colour, fill style and text
 * style. The functions change these settings and do not restore them, so later drawing goes on
 * with whatever the last call set.
 */
#include "graphics/kit/screen_kit.h"

#include "platform/colours.h"

namespace vellamor {

void set_background(GraphicsLayer& g, int c) {
    g.set_palette(0, c);
    g.set_palette(c, 0);
}

void draw_solid_box(GraphicsLayer& g, Box box, int colour) {
    g.set_colour(colour);
    g.rectangle(box.x1, box.y1, box.x2, box.y2);
    g.set_fill_style(fill::solid, colour);
    // The outline just drawn stops the fill, and so would pixels of the same colour already
    // inside. The seed must lie within the outline, so a box needs at least three pixels each way.
    g.flood_fill(box.x1 + 1, box.y1 + 1, colour);
}

void draw_drop_shadow(GraphicsLayer& g, Box box, int depth, int shadow_index) {
    g.set_colour(shadow_index);
    // With y2 at 40 and depth 6 this draws rows 41 to 47, seven in all.
    for (int y = box.y2 + 1; y <= box.y2 + depth + 1; ++y)
        g.line(box.x1 + depth, y, box.x2 + depth, y);
    for (int x = box.x2 + 1; x <= box.x2 + depth + 1; ++x)
        g.line(x, box.y1 + depth, x, box.y2 + depth);
}

void draw_shadowed_box(GraphicsLayer& g, Box box, int colour, int depth, int shadow_index) {
    draw_drop_shadow(g, box, depth, shadow_index);
    draw_solid_box(g, box, colour);
}

// The layers here are absolute positions, unlike the offsets of the other overload, and the text
// style is the caller's.
void draw_layered_text(GraphicsLayer& g, std::string_view text,
                       std::initializer_list<Point> grey_layers, Point final_layer, int colour) {
    g.set_colour(colours::dark_grey);
    for (Point p : grey_layers) g.draw_text(p.x, p.y, text);
    g.set_colour(colour);
    g.draw_text(final_layer.x, final_layer.y, text);
}

void set_text_style(GraphicsLayer& g, TextStyle style) {
    g.set_text_style(style.font_number, 0, style.size);
}

void draw_placed(GraphicsLayer& g, const PlacedText& t, int colour) {
    set_text_style(g, t.style);
    draw_text_in(g, t.at, t.text, colour);
}

void draw_layered_text(GraphicsLayer& g, const PlacedText& t, std::span<const Point> offsets,
                       int colour) {
    set_text_style(g, t.style);
    g.set_colour(colours::dark_grey);
    for (Point d : offsets) g.draw_text(t.at.x + d.x, t.at.y + d.y, t.text);
    // Comes last so that the coloured text covers the grey layers where they overlap.
    draw_text_in(g, t.at, t.text, colour);
}

void draw_text_in(GraphicsLayer& g, Point at, std::string_view text, int colour) {
    g.set_colour(colour);
    g.draw_text(at.x, at.y, text);
}

}  // namespace vellamor
