#pragma once
// Helpers of the shell's tests: running a screen until its key script runs
// out (so that its raster can be inspected while graphics is still open),
// and counting pixels of a colour in a box.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include "graphics/kit/screen_kit.h"
#include "platform/fonts/font_metrics.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/pixels.h"

namespace vellamor::testing {

// Runs `screen` until it returns, ends the program, or waits for a key the
// script does not have; the screen's raster stays as it was at that moment.
inline void run_until_script_ends(HeadlessPlatform& h,
                                  const std::function<void(GraphicsPlatform&)>& screen) {
    try {
        (void)h.run(screen);
    } catch (const ScriptExhausted&) {
    }
}

// The box a text covers at (x, y) in the given style.
inline Box text_box(GraphicsLayer& g, int font_number, int size, int x, int y,
                    std::string_view text) {
    g.set_text_style(font_number, 0, size);
    return {x, y, x + g.text_width(text) - 1, y + g.text_height() - 1};
}

inline bool inside(Box inner, Box outer) {
    return inner.x1 >= outer.x1 && inner.y1 >= outer.y1 && inner.x2 <= outer.x2 &&
           inner.y2 <= outer.y2;
}

// The pixels a text covers when drawn alone in its style; an empty text gives x1 > x2.
inline Box ink_box(const PlacedText& t) {
    HeadlessDisplay display;
    GraphicsLayer g{display};
    g.open_graphics();
    draw_placed(g, t, 15);
    Box ink{GraphicsLayer::width, GraphicsLayer::height, -1, -1};
    for (int y = 0; y < GraphicsLayer::height; ++y)
        for (int x = 0; x < GraphicsLayer::width; ++x)
            if (g.pixel(0, x, y) == 15) {
                ink.x1 = std::min(ink.x1, x);
                ink.y1 = std::min(ink.y1, y);
                ink.x2 = std::max(ink.x2, x);
                ink.y2 = std::max(ink.y2, y);
            }
    return ink;
}

// The band a line of text in `style` at `at` inks: from its cap top, drawn
// the style's ink drop below `at`, for `pitch` rows, and to `x2`.
inline Box line_area(TextStyle style, Point at, int x2, int pitch = 14) {
    const int top = at.y + font_metrics::ink_drop_px(style.font_number, style.size);
    return {at.x, top, x2, top + pitch - 1};
}

// The rows of the small letters' bodies of a line in `style` at `at`, below
// the ascenders and above the base line, so a slash or a bracket of the line
// above or below never reaches them.
inline Box letter_bodies(TextStyle style, Point at, int x2) {
    HeadlessDisplay display;
    GraphicsLayer g{display};
    g.set_text_style(style.font_number, 0, style.size);
    const Box line = line_area(style, at, x2);
    return {line.x1, line.y1 + 2, x2, line.y1 + g.text_height() - 1};
}

// Strictly inside: a stroke on the outline would break the box's edge, and
// one left there stays when the text is erased in the colour inside.
inline Box inner(Box b) {
    return {b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1};
}

// Whether the text's ink lies inside its holder, with a message saying where it is when not.
inline ::testing::AssertionResult ink_inside_holder(const PlacedText& t) {
    const Box ink = ink_box(t);
    if (ink.x1 > ink.x2)
        return ::testing::AssertionFailure() << "nothing drawn for \"" << t.text << "\"";
    if (inside(ink, inner(t.holder))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "\"" << t.text << "\" at (" << t.at.x << ", " << t.at.y << ") covers (" << ink.x1
           << ", " << ink.y1 << ")-(" << ink.x2 << ", " << ink.y2 << "), its box is ("
           << t.holder.x1 << ", " << t.holder.y1 << ")-(" << t.holder.x2 << ", " << t.holder.y2
           << ")";
}

}  // namespace vellamor::testing
