#pragma once
// The pixels of a one-pixel line, both end points included: Bresenham over
// the whole line from its left (or, when vertical, its upper) end, so the
// pixels are the same whichever way round the ends are given and move with
// the line when it is shifted by whole pixels.

#include <cstdlib>
#include <utility>

namespace vellamor {

template <typename Visit>
void for_each_line_pixel(int x1, int y1, int x2, int y2, Visit visit) {
    if (x2 < x1 || (x2 == x1 && y2 < y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1;
    int y = y1;
    for (;;) {
        visit(x, y);
        if (x == x2 && y == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

}  // namespace vellamor
