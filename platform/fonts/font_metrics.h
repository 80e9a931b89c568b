#pragma once
// How big the fonts are drawn: every size constant of the graphics layer's
// text lives here. A stroked font is drawn at one linear scale per font,
// `px_per_unit_per_size` * size pixels per font unit, with the font's cap top
// (font unit y = cap_top) `ink_drop_px` pixels below the text's y. The
// screens' tightest places decide these numbers; the font tests hold them to
// those places.

#include <array>

#include "platform/graphics.h"

namespace vellamor::font_metrics {

// The y, in font units, of the top of the capital letters; it is drawn on the text's y.
constexpr int cap_top = -12;
// Capital letters span this many font units (the cap top to the base line).
constexpr int cap_height = 21;

// Pixels per font unit at size 1, by font number (0, the bitmap font, unused).
// A glyph spans 28 units from the cap top to the foot of its descender.
constexpr std::array<double, 5> px_per_unit_per_size = {
    0.0,
    // triplex: size 1 puts "Press F1 for Help" in 160 px, 15 px tall.
    0.52,
    // small: size 5 is 11 px tall and a 61-character definition line about
    // 390 px; size 6 is 13 px tall, within the 14 px menu pitch, and its
    // widest letter (m) 10 px, the name entry's step; size 7 is 15 px tall
    // with "Create a Character" in 156 px.
    0.0735,
    // sans-serif: size 1 is 8 px tall; size 2 puts "General Information" in
    // 186 px, 17 px tall; size 5 "Character Generator" in 480 px, 42 px tall.
    0.30,
    // gothic: size 15 keeps the title's large "&" at x 159 clear of
    // "Dungeons" at x 216; size 7 is then 32 px tall.
    0.165,
};

// Sans-serif at size 1 writes only the "Press a key. . ." prompts, under
// three dark grey layers one pixel apart; at the linear scale it would be
// 8 px tall and smudged by them. It is drawn like the menu's triplex hints
// at size 1 instead: this many times the linear size.
constexpr double sans_serif_size1_boost = 1.6;

// Pixels per font unit for a stroked font at a size.
constexpr double stroke_scale(int font_number, int size) {
    const double linear = px_per_unit_per_size[static_cast<std::size_t>(font_number)] * size;
    return font_number == font::sans_serif && size == 1 ? linear * sans_serif_size1_boost : linear;
}

// How far below the text's y the cap top of a stroked font is drawn, in
// pixels, added after scaling so the glyphs keep their shapes. The screens
// put texts so close above the boxes that hold them that ink drawn from y
// itself would poke out, and the strokes left on a box's edge would stay
// after the text is erased:
// - small 5: the save prompt's letters at y 320 in their field, whose edge is
//   row 320 too; brackets and braces rise one pixel above the capitals.
// - small 6: the name field (280-298) under the cells at y 278, which take
//   any printable character, brackets and slashes rising two pixels above the
//   capitals, need 5; the class menu's first row at y 104 over its box at
//   106 needs 3. The race menu's last row (Human at y 174, in a box ending
//   at 190) allows at most 6.
// Every other font and size sits where its y puts it.
struct InkDrop {
    int font_number;
    int size;
    int drop_px;
};
constexpr std::array<InkDrop, 2> ink_drops{{
    {font::small, 5, 2},
    {font::small, 6, 5},
}};

constexpr int ink_drop_px(int font_number, int size) {
    for (const InkDrop& d : ink_drops)
        if (d.font_number == font_number && d.size == size) return d.drop_px;
    return 0;
}

// The bitmap font: 8 x 8 pixels per character at size 1, each pixel size x size.
constexpr int bitmap_cell = 8;

}  // namespace vellamor::font_metrics
