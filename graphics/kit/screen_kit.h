#pragma once
// The drawing conventions every graphics screen shares: the background by
// palette swap, solid boxes, drop shadows and shadowed (layered) text.

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/graphics.h"

namespace vellamor {

struct Point {
    int x = 0, y = 0;
};

struct Box {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A font and its size, as the graphics layer takes them.
struct TextStyle {
    int font_number = font::default8x8;
    int size = 1;
};

// A fixed text and where it stands; where a screen lists its texts as data,
// also how it is drawn and the box whose inside holds its ink, so that the
// drawing code and the tests that measure the ink read one layout.
struct PlacedText {
    Point at;
    const char* text = "";
    TextStyle style{};
    Box holder{};
};

// The dark grey layers of a shadowed caption or prompt: three, down to the right.
constexpr std::array<Point, 3> three_grey_layers{{{3, 2}, {2, 1}, {1, 0}}};

// The holder of texts that stand free on the screen: its inside is the raster.
constexpr Box whole_screen{-1, -1, GraphicsLayer::width, GraphicsLayer::height};

// A text drawn at `at` moved by (dx, dy), as its grey layers stand.
constexpr PlacedText shifted(PlacedText t, int dx, int dy) {
    t.at = {t.at.x + dx, t.at.y + dy};
    return t;
}

void set_text_style(GraphicsLayer& g, TextStyle style);
// Sets the text's style and draws it in `colour`.
void draw_placed(GraphicsLayer& g, const PlacedText& t, int colour);

// Palette entry 0 shows colour value `c` and entry `c` shows black, so index
// `c` draws black and serves for drop shadows.
void set_background(GraphicsLayer& g, int c);

// Rectangle outline in `colour`, solid fill in `colour`, flood fill from one
// pixel inside the top-left corner bounded by `colour`.
void draw_solid_box(GraphicsLayer& g, Box box, int colour);

// Drop shadow of depth d in `shadow_index`: horizontal lines for y from
// y2 + 1 to y2 + d + 1, each from x1 + d to x2 + d; vertical lines for x from
// x2 + 1 to x2 + d + 1, each from y1 + d to y2 + d.
void draw_drop_shadow(GraphicsLayer& g, Box box, int depth, int shadow_index);

// The shadow first, then the solid box.
void draw_shadowed_box(GraphicsLayer& g, Box box, int colour, int depth, int shadow_index);

// A text drawn in dark grey (8) at each of `grey_layers`, then in `colour` at `final_layer`.
void draw_layered_text(GraphicsLayer& g, std::string_view text,
                       std::initializer_list<Point> grey_layers, Point final_layer, int colour);

// The same for a placed text, its grey layers `offsets` away from it (sets its style).
void draw_layered_text(GraphicsLayer& g, const PlacedText& t, std::span<const Point> offsets,
                       int colour);

// A text in a colour at a place (sets the drawing colour).
void draw_text_in(GraphicsLayer& g, Point at, std::string_view text, int colour);

}  // namespace vellamor
