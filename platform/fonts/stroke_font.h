#pragma once
// Stroked fonts as compiled-in data: each glyph is a run of points in font
// units (x to the right, y downward, the cap top near y = -12), joined by
// straight strokes, with a pen-up marker between separate strokes.

#include <cstdint>

namespace vellamor {

struct StrokeGlyph {
    std::int8_t left;  // the glyph's left bound; its advance is right - left
    std::int8_t right;
    std::uint16_t first;  // index of its first point in the font's point table
    std::uint16_t count;  // number of points, pen-up markers included
};

struct StrokePoint {
    std::int8_t x;
    std::int8_t y;
};

// A point with this x lifts the pen: the next point starts a new stroke.
constexpr std::int8_t pen_up = -128;

// The printable ASCII glyphs 32 to 127, in order.
struct StrokeFont {
    const StrokeGlyph* glyphs;
    const StrokePoint* points;
    static constexpr int first_char = 32;
    static constexpr int glyph_count = 96;
};

// Built from the Hershey vector font data at build time.
extern const StrokeFont triplex_stroke_font;
extern const StrokeFont small_stroke_font;
extern const StrokeFont sans_serif_stroke_font;
extern const StrokeFont gothic_stroke_font;

}  // namespace vellamor
