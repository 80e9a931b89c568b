#pragma once
// Counting pixels: how many pixels of a colour a box of a page holds.

#include "graphics/kit/screen_kit.h"
#include "platform/graphics.h"

namespace vellamor::testing {

// Pixels of `colour` in `box` (edges included) of `page`.
inline int count_pixels(const GraphicsLayer& g, int page, Box box, int colour) {
    int n = 0;
    for (int y = box.y1; y <= box.y2; ++y)
        for (int x = box.x1; x <= box.x2; ++x)
            if (g.pixel(page, x, y) == colour) ++n;
    return n;
}

// The same on the shown page.
inline int count_pixels(const GraphicsLayer& g, Box box, int colour) {
    return count_pixels(g, g.shown_page(), box, colour);
}

}  // namespace vellamor::testing
