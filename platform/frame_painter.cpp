/*
 * Turns raster rows into window pixels through lookup tables that depend only on the window's
 * size. fit rebuilds the tables when that size changes, and paint_span reads them, so fit has to
 * run before any span is painted. paint_all calls it itself; paint_changes falls back to paint_all
 * on a new size and otherwise reuses the tables. The rectangles returned come from the same
 * tables, so they line up with the pixels written.
 */
#include "platform/frame_painter.h"

#include <algorithm>
#include <cstring>

namespace vellamor {
namespace {

constexpr int raster_width = GraphicsLayer::width;
constexpr int raster_height = GraphicsLayer::height;
// The shape the raster was shown in.
constexpr int aspect_width = 4;
constexpr int aspect_height = 3;

// ceil(a * b / c) for non-negative values.
int scaled_up(int a, int b, int c) {
    return static_cast<int>((static_cast<long long>(a) * b + c - 1) / c);
}

std::uint32_t* row_pixels(const PixelTarget& target, int y) {
    return target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
}

}  // namespace

// Tries the full window width first, then the full height if that is too tall: 1000 x 600 gives
// 1000 x 750, then 800 x 600 at x = 100. An empty window gives an empty area.
PixelRect picture_area(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    int w = width;
    int h = width * aspect_height / aspect_width;
    if (h > height) {
        h = height;
        w = height * aspect_width / aspect_height;
    }
    // At 640 x 400 the 4:3 shape would be 533 wide, so the raster is shown at 640 x 350 with y =
    // 25.
    if (w < raster_width && width >= raster_width && height >= raster_height) {
        w = raster_width;
        h = raster_height;
    }
    return {(width - w) / 2, (height - h) / 2, w, h};
}

void FramePainter::fit(const PixelTarget& target) {
    if (target.width == target_width_ && target.height == target_height_) return;
    target_width_ = target.width;
    target_height_ = target.height;
    area_ = picture_area(target.width, target.height);
    column_start_.resize(raster_width + 1);
    // Rounding up matches the rounding down in source_column_. In an 800-wide picture, raster
    // column 1 starts at ceil(1.25) = 2, and picture column 2 looks up 2 * 640 / 800 = 1. Changing
    // one rounding alone would make partial repaints differ from full ones.
    for (int x = 0; x <= raster_width; ++x)
        column_start_[static_cast<std::size_t>(x)] =
            area_.x + scaled_up(x, area_.width, raster_width);
    row_start_.resize(raster_height + 1);
    for (int y = 0; y <= raster_height; ++y)
        row_start_[static_cast<std::size_t>(y)] =
            area_.y + scaled_up(y, area_.height, raster_height);
    source_column_.resize(static_cast<std::size_t>(area_.width));
    for (int dx = 0; dx < area_.width; ++dx)
        source_column_[static_cast<std::size_t>(dx)] =
            static_cast<std::uint16_t>(static_cast<long long>(dx) * raster_width / area_.width);
}

// `left` and `right` are inclusive raster columns, while the window bounds derived from them
// exclude their end. Only the first window row is scaled; the others are copies of it.
void FramePainter::paint_span(int row, int left, int right, const GraphicsLayer::Page& page,
                              const TargetColours& colours, const PixelTarget& target) const {
    const int top = row_start_[static_cast<std::size_t>(row)];
    const int bottom = row_start_[static_cast<std::size_t>(row) + 1];
    const int first = column_start_[static_cast<std::size_t>(left)];
    const int end = column_start_[static_cast<std::size_t>(right) + 1];
    // In a shrunken picture a raster row or column can own no window pixels.
    if (top >= bottom || first >= end) return;
    const std::uint8_t* source = &page[static_cast<std::size_t>(row) * raster_width];
    std::uint32_t* out = row_pixels(target, top);
    const int scale = area_.width / raster_width;
    if (scale * raster_width == area_.width) {
        // A whole-number scale: each raster pixel becomes `scale` equal pixels.
        std::uint32_t* p = out + first;
        for (int x = left; x <= right; ++x) {
            // The mask keeps the index within the 16 colours whatever byte the page holds.
            const std::uint32_t c = colours[source[x] & 15];
            for (int k = 0; k < scale; ++k) *p++ = c;
        }
    } else {
        for (int dx = first; dx < end; ++dx)
            out[dx] = colours[source[source_column_[static_cast<std::size_t>(dx - area_.x)]] & 15];
    }
    const auto bytes = static_cast<std::size_t>(end - first) * sizeof(std::uint32_t);
    for (int y = top + 1; y < bottom; ++y)
        std::memcpy(row_pixels(target, y) + first, out + first, bytes);
}

PixelRect FramePainter::paint_all(const GraphicsLayer::Page& page, const TargetColours& colours,
                                  const PixelTarget& target) {
    fit(target);
    constexpr std::uint32_t black = 0;
    const auto fill = [&](int x1, int y1, int x2, int y2) {
        for (int y = y1; y < y2; ++y)
            std::fill(row_pixels(target, y) + x1, row_pixels(target, y) + x2, black);
    };
    // Top and bottom strips take the full width, the side strips only the picture's height, so no
    // border pixel is filled twice.
    fill(0, 0, target.width, area_.y);
    fill(0, area_.y + area_.height, target.width, target.height);
    fill(0, area_.y, area_.x, area_.y + area_.height);
    fill(area_.x + area_.width, area_.y, target.width, area_.y + area_.height);
    for (int y = 0; y < raster_height; ++y)
        paint_span(y, 0, raster_width - 1, page, colours, target);
    return {0, 0, target.width, target.height};
}

// The target must still hold the previous painting, because only changed spans are written and a
// returned rectangle may cover pixels between them.
std::vector<PixelRect> FramePainter::paint_changes(const ScreenChanges& changes,
                                                   const GraphicsLayer::Page& page,
                                                   const TargetColours& colours,
                                                   const PixelTarget& target) {
    if (changes.whole || target.width != target_width_ || target.height != target_height_)
        return {paint_all(page, colours, target)};
    std::vector<PixelRect> rects;
    // Neighbouring changed rows make one band, so that a moved highlight
    // is a rectangle or two rather than a rectangle a row.
    int band_top = -1;
    int band_left = 0;
    int band_end = 0;
    const auto close_band = [&](int bottom_row) {
        const int top = row_start_[static_cast<std::size_t>(band_top)];
        const int bottom = row_start_[static_cast<std::size_t>(bottom_row) + 1];
        // A band made only of dropped rows has no height and yields no rectangle.
        if (top < bottom && band_left < band_end)
            rects.push_back({band_left, top, band_end - band_left, bottom - top});
        band_top = -1;
    };
    for (int y = changes.first_row; y <= changes.last_row; ++y) {
        const ScreenChanges::Span span = changes.rows[static_cast<std::size_t>(y)];
        if (span.empty()) {
            if (band_top >= 0) close_band(y - 1);
            continue;
        }
        paint_span(y, span.left, span.right, page, colours, target);
        const int first = column_start_[static_cast<std::size_t>(span.left)];
        const int end = column_start_[static_cast<std::size_t>(span.right) + 1];
        if (band_top < 0) {
            band_top = y;
            band_left = first;
            band_end = end;
        } else {
            // The band grows to the union of its rows: 100 to 200 followed by 300 to 310 becomes
            // 100 to 310.
            band_left = std::min(band_left, first);
            band_end = std::max(band_end, end);
        }
    }
    // A band reaching the last changed row has no empty row after it to close it.
    if (band_top >= 0) close_band(changes.last_row);
    return rects;
}

}  // namespace vellamor
