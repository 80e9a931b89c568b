// The software raster: pages, palette, lines, boxes and flood fill. Text
// drawing lives in fonts/text_drawing.cpp.
#include "platform/graphics.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/line_pixels.h"

namespace vellamor {
namespace {

// The sixteen standard colours as EGA colour values.
constexpr std::array<std::uint8_t, 16> default_palette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                          56, 57, 58, 59, 60, 61, 62, 63};

// The light slash hatch "///": one pixel a row, moving left as it goes down,
// so that the rows join into rising diagonals. Bit 7 is the leftmost pixel.
constexpr std::array<std::uint8_t, 8> light_slash_pattern = {0x01, 0x02, 0x04, 0x08,
                                                             0x10, 0x20, 0x40, 0x80};

bool inside(int x, int y) {
    return x >= 0 && x < GraphicsLayer::width && y >= 0 && y < GraphicsLayer::height;
}

std::size_t offset(int x, int y) {
    return static_cast<std::size_t>(y) * GraphicsLayer::width + static_cast<std::size_t>(x);
}

}  // namespace

GraphicsLayer::GraphicsLayer(Display& display) : display_(display) {
    palette_ = default_palette;
    presented_palette_ = default_palette;
    changes_.add_all();
}

std::uint32_t GraphicsLayer::ega_rgb(int value) {
    const auto level = [value](int high_bit, int low_bit) -> std::uint32_t {
        return ((value >> high_bit) & 1 ? 0xAAu : 0u) + ((value >> low_bit) & 1 ? 0x55u : 0u);
    };
    const std::uint32_t blue = level(0, 3);
    const std::uint32_t green = level(1, 4);
    const std::uint32_t red = level(2, 5);
    return (red << 16) | (green << 8) | blue;
}

int GraphicsLayer::install_font(int font_number) {
    if (font_number == failing_resource_) return -1;
    if (font_number < font::triplex || font_number > font::gothic) return -1;
    return font_number;
}

int GraphicsLayer::install_driver() {
    return failing_resource_ == -1 ? -1 : 0;
}

void GraphicsLayer::reset_settings() {
    palette_ = default_palette;
    colour_ = 15;
    fill_pattern_ = fill::solid;
    fill_colour_ = 15;
    font_ = font::default8x8;
    text_size_ = 1;
    drawing_page_ = 0;
    if (shown_page_ != 0) changes_.add_all();
    shown_page_ = 0;
    ++version_;
    ++pixels_version_;
}

void GraphicsLayer::clear_page(int page) {
    pages_[static_cast<std::size_t>(page & 1)].fill(0);
    if (text_watcher_ != nullptr) text_watcher_->page_cleared(page & 1);
    if (page == shown_page_) {
        changes_.add_all();
        ++version_;
        ++pixels_version_;
    }
}

void GraphicsLayer::touch_drawing_page() {
    if (drawing_page_ == shown_page_) {
        ++version_;
        ++pixels_version_;
    }
}

void GraphicsLayer::open_graphics() {
    if (!display_.open()) {
        status_ = -2;  // no graphics hardware found
        open_ = false;
        return;
    }
    status_ = 0;
    open_ = true;
    reset_settings();
    clear_page(0);
}

void GraphicsLayer::close_graphics() {
    display_.close();
    open_ = false;
    ++version_;
}

void GraphicsLayer::set_graphics_mode() {
    reset_settings();
    clear_page(0);
}

void GraphicsLayer::set_palette(int index, int value) {
    if (index < 0 || index > 15) return;
    palette_[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(value & 63);
    ++version_;
}

void GraphicsLayer::set_colour(int colour) {
    colour_ = colour & 15;
}

void GraphicsLayer::put_pixel(int x, int y, int colour) {
    if (!inside(x, y)) return;
    pages_[static_cast<std::size_t>(drawing_page_)][offset(x, y)] =
        static_cast<std::uint8_t>(colour);
    note_drawn(y, x, x);
}

std::uint8_t GraphicsLayer::pixel(int page, int x, int y) const {
    if (!inside(x, y)) return 0;
    return pages_[static_cast<std::size_t>(page & 1)][offset(x, y)];
}

void GraphicsLayer::line(int x1, int y1, int x2, int y2) {
    // Bresenham over the whole line, so both end points are drawn and the
    // pixels are the same whichever way round the ends are given.
    if (x2 < x1 || (x2 == x1 && y2 < y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (y1 == y2) {
        // Horizontal: the drop shadows and rules are made of these.
        if (y1 < 0 || y1 >= height || x2 < 0 || x1 >= width) return;
        x1 = std::max(x1, 0);
        x2 = std::min(x2, width - 1);
        std::memset(&pages_[static_cast<std::size_t>(drawing_page_)][offset(x1, y1)], colour_,
                    static_cast<std::size_t>(x2 - x1 + 1));
        note_drawn(y1, x1, x2);
        touch_drawing_page();
        return;
    }
    if (x1 == x2) {
        // Vertical: the other half of every drop shadow.
        if (x1 < 0 || x1 >= width) return;
        std::uint8_t* pixels = pages_[static_cast<std::size_t>(drawing_page_)].data();
        for (int y = std::max(std::min(y1, y2), 0); y <= std::min(std::max(y1, y2), height - 1);
             ++y) {
            pixels[offset(x1, y)] = static_cast<std::uint8_t>(colour_);
            note_drawn(y, x1, x1);
        }
        touch_drawing_page();
        return;
    }
    for_each_line_pixel(x1, y1, x2, y2, [this](int x, int y) { put_pixel(x, y, colour_); });
    touch_drawing_page();
}

void GraphicsLayer::rectangle(int x1, int y1, int x2, int y2) {
    line(x1, y1, x2, y1);
    line(x2, y1, x2, y2);
    line(x2, y2, x1, y2);
    line(x1, y2, x1, y1);
}

void GraphicsLayer::set_fill_style(int pattern, int colour) {
    fill_pattern_ = pattern;
    fill_colour_ = colour & 15;
}

void GraphicsLayer::flood_fill(int x, int y, int border) {
    if (!inside(x, y)) return;
    Page& page = pages_[static_cast<std::size_t>(drawing_page_)];
    if (page[offset(x, y)] == border) return;
    // A border that no pixel can hold closes nothing but filled pixels.
    const bool border_possible = border >= 0 && border <= 255;
    const auto border_byte = static_cast<std::uint8_t>(border_possible ? border : 0);

    // A byte per pixel says whether the fill may still go there: not a border
    // pixel and not yet filled. A row's bytes are taken from the page before
    // anything is painted on them, so filled pixels (which may take the
    // border's own colour) never change where the fill goes. Each row takes
    // only the columns the fill has reached, one interval that widens as
    // needed: everything painted lies inside it, so outside it the page
    // still holds what it held before the fill.
    fill_open_.resize(page.size());
    fill_row_taken_.assign(height, {width, -1});
    const auto take = [&](int row, int left, int right) {
        auto& [first, last] = fill_row_taken_[static_cast<std::size_t>(row)];
        const std::uint8_t* pixels = &page[offset(0, row)];
        std::uint8_t* open = &fill_open_[offset(0, row)];
        const auto take_columns = [&](int from, int to) {
            if (!border_possible) {
                std::memset(open + from, 1, static_cast<std::size_t>(to - from + 1));
                return;
            }
            for (int px = from; px <= to; ++px) open[px] = pixels[px] != border_byte;
        };
        if (first > last) {
            take_columns(left, right);
            first = static_cast<std::int16_t>(left);
            last = static_cast<std::int16_t>(right);
            return;
        }
        if (left < first) take_columns(left, first - 1);
        if (right > last) take_columns(last + 1, right);
        first = static_cast<std::int16_t>(std::min<int>(first, left));
        last = static_cast<std::int16_t>(std::max<int>(last, right));
    };
    // The nearest border pixel of the untaken page left of `before` (-1: none).
    const auto border_left_of = [&](int row, int before) {
        if (!border_possible || before <= 0) return -1;
        const std::uint8_t* pixels = &page[offset(0, row)];
        const void* found = ::memrchr(pixels, border_byte, static_cast<std::size_t>(before));
        return found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - pixels) : -1;
    };
    // The nearest border pixel of the untaken page from `from` on (width: none).
    const auto border_right_from = [&](int row, int from) {
        if (!border_possible || from >= width) return width;
        const std::uint8_t* pixels = &page[offset(0, row)];
        const void* found =
            std::memchr(pixels + from, border_byte, static_cast<std::size_t>(width - from));
        return found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - pixels) : width;
    };
    // The hatch's eight rows, each laid out across the whole width once, so
    // that a span of hatch is copied like a span of solid colour.
    std::array<std::array<std::uint8_t, width>, 8> hatch{};
    if (fill_pattern_ == fill::light_slash) {
        for (std::size_t r = 0; r < hatch.size(); ++r)
            for (int px = 0; px < width; ++px)
                hatch[r][static_cast<std::size_t>(px)] =
                    (light_slash_pattern[r] & (0x80 >> (px & 7)))
                        ? static_cast<std::uint8_t>(fill_colour_)
                        : 0;
    }
    const auto paint = [&](int row, int left, int right) {
        std::uint8_t* pixels = &page[offset(0, row)];
        if (fill_pattern_ == fill::light_slash) {
            std::memcpy(pixels + left,
                        &hatch[static_cast<std::size_t>(row & 7)][static_cast<std::size_t>(left)],
                        static_cast<std::size_t>(right - left + 1));
        } else {
            const int value = fill_pattern_ == 0 ? 0 : fill_colour_;
            std::memset(pixels + left, value, static_cast<std::size_t>(right - left + 1));
        }
        std::memset(&fill_open_[offset(left, row)], 0, static_cast<std::size_t>(right - left + 1));
        note_drawn(row, left, right);
    };

    take(y, x, x);
    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        const auto [sx, sy] = seeds.back();
        seeds.pop_back();
        const std::uint8_t* open = &fill_open_[offset(0, sy)];
        if (!open[sx]) continue;
        // The span's ends are the nearest closed pixels on either side: in
        // the taken columns, or else the nearest border pixel beyond them.
        const auto [first, last] = fill_row_taken_[static_cast<std::size_t>(sy)];
        const void* closed_left = ::memrchr(open + first, 0, static_cast<std::size_t>(sx - first));
        int left = closed_left
                       ? static_cast<int>(static_cast<const std::uint8_t*>(closed_left) - open) + 1
                       : border_left_of(sy, first) + 1;
        const void* closed_right =
            std::memchr(open + sx, 0, static_cast<std::size_t>(last - sx + 1));
        int right =
            closed_right
                ? static_cast<int>(static_cast<const std::uint8_t*>(closed_right) - open) - 1
                : border_right_from(sy, last + 1) - 1;
        take(sy, left, right);
        paint(sy, left, right);
        // One seed for each run of open pixels in the rows above and below.
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= height) continue;
            take(ny, left, right);
            const std::uint8_t* next = &fill_open_[offset(0, ny)];
            int px = left;
            while (px <= right) {
                const auto rest = static_cast<std::size_t>(right - px + 1);
                const void* run = std::memchr(next + px, 1, rest);
                if (run == nullptr) break;
                px = static_cast<int>(static_cast<const std::uint8_t*>(run) - next);
                seeds.emplace_back(px, ny);
                const void* end =
                    std::memchr(next + px, 0, static_cast<std::size_t>(right - px + 1));
                if (end == nullptr) break;
                px = static_cast<int>(static_cast<const std::uint8_t*>(end) - next);
            }
        }
    }
    touch_drawing_page();
}

void GraphicsLayer::set_drawing_page(int page) {
    drawing_page_ = page & 1;
}

void GraphicsLayer::set_shown_page(int page) {
    if ((page & 1) != shown_page_) {
        changes_.add_all();
        ++version_;
        ++pixels_version_;
    }
    shown_page_ = page & 1;
}

ScreenChanges GraphicsLayer::take_changes() {
    note_palette_changes();
    ScreenChanges taken = changes_;
    changes_.clear();
    return taken;
}

void GraphicsLayer::note_palette_changes() {
    std::array<bool, 16> changed{};
    bool any = false;
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        changed[i] = palette_[i] != presented_palette_[i];
        any = any || changed[i];
    }
    presented_palette_ = palette_;
    if (!any || changes_.whole) return;
    // A flashing screen changes a few entries used by a few texts, so only
    // the pixels of those colours are repainted: each row's extent of each
    // colour, found in one pass over the shown page and kept while its
    // pixels stay as they are (a flashing screen changes only its palette).
    if (colour_rows_version_ != pixels_version_ || colour_rows_.empty()) {
        colour_rows_.assign(16 * height, ScreenChanges::Span{});
        const Page& shown = pages_[static_cast<std::size_t>(shown_page_)];
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* row = &shown[offset(0, y)];
            ScreenChanges::Span* spans = &colour_rows_[static_cast<std::size_t>(y) * 16];
            for (int x = 0; x < width; ++x) {
                ScreenChanges::Span& span = spans[row[x] & 15];
                if (span.left > x) span.left = static_cast<std::int16_t>(x);
                span.right = static_cast<std::int16_t>(x);
            }
        }
        colour_rows_version_ = pixels_version_;
    }
    for (int y = 0; y < height; ++y) {
        const ScreenChanges::Span* spans = &colour_rows_[static_cast<std::size_t>(y) * 16];
        int left = width, right = -1;
        for (std::size_t c = 0; c < 16; ++c) {
            if (!changed[c] || spans[c].empty()) continue;
            left = std::min<int>(left, spans[c].left);
            right = std::max<int>(right, spans[c].right);
        }
        if (left <= right) changes_.add(y, left, right);
    }
}

void expand_to_argb(const GraphicsLayer& g, std::uint32_t* out) {
    std::array<std::uint32_t, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i] = 0xFF000000u | GraphicsLayer::ega_rgb(g.palette()[i]);
    }
    const GraphicsLayer::Page& page = g.page(g.shown_page());
    for (std::size_t i = 0; i < page.size(); ++i) out[i] = colours[page[i] & 15];
}

}  // namespace vellamor
