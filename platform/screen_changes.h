#pragma once
// The part of a raster that may look different since a presenter last
// showed it: for each row the leftmost and rightmost column drawn on, or
// the whole screen at once. A presenter repaints only that, so that moving
// a highlight costs the rows it touched rather than the whole frame.

#include <algorithm>
#include <array>
#include <cstdint>

namespace vellamor {

struct ScreenChanges {
    static constexpr int width = 640;
    static constexpr int height = 350;

    // The columns left..right of one row; empty while left > right.
    struct Span {
        std::int16_t left = width;
        std::int16_t right = -1;
        bool empty() const { return left > right; }
    };

    // Everything shown may have changed: a page flip, a clear, a reset.
    bool whole = false;
    // The rows from first_row to last_row hold every non-empty span.
    int first_row = height;
    int last_row = -1;
    std::array<Span, height> rows{};

    bool empty() const { return !whole && first_row > last_row; }

    // Columns left..right of row y, already clipped to the raster.
    void add(int y, int left, int right) {
        Span& span = rows[static_cast<std::size_t>(y)];
        span.left = static_cast<std::int16_t>(std::min<int>(span.left, left));
        span.right = static_cast<std::int16_t>(std::max<int>(span.right, right));
        first_row = std::min(first_row, y);
        last_row = std::max(last_row, y);
    }

    void add_all() { whole = true; }

    void clear() {
        for (int y = first_row; y <= last_row; ++y) rows[static_cast<std::size_t>(y)] = Span{};
        first_row = height;
        last_row = -1;
        whole = false;
    }
};

}  // namespace vellamor
