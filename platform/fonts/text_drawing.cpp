// Text on the raster: the 8 x 8 bitmap font and the four stroked fonts.
// Drawing and measuring share one per-glyph advance, so widths add up
// along a string and a text ends where its width says.
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/fonts/bitmap_font.h"
#include "platform/fonts/font_metrics.h"
#include "platform/fonts/stroke_font.h"
#include "platform/graphics.h"
#include "platform/line_pixels.h"

namespace vellamor {
namespace {

// The default case covers the small font and any number without a case of its own. Callers deal
// with the bitmap font before they get here, so font 0 is not expected to reach the switch.
const StrokeFont& stroke_font(int font_number) {
    switch (font_number) {
        case font::triplex:
            return triplex_stroke_font;
        case font::sans_serif:
            return sans_serif_stroke_font;
        case font::gothic:
            return gothic_stroke_font;
        default:
            return small_stroke_font;
    }
}

double stroke_scale(int font_number, int size) {
    return font_metrics::stroke_scale(font_number, size);
}

int scaled(double units, double scale) {
    // Half away from zero, as std::lround, without its library call.
    const double v = units * scale;
    // The cast drops the fraction toward zero, so half is added to the magnitude and the sign put
    // back afterwards: -2.6 becomes -(int)3.1 = -3, the mirror of 2.6 giving 3.
    return v >= 0 ? static_cast<int>(v + 0.5) : -static_cast<int>(-v + 0.5);
}

// The code page 437 letters with accents (128-165) drawn as their base
// letters; a blank where the character has no plain Latin letter (the
// currency signs 155-159).
constexpr char accented_base[] = "CueaaaaceeeiiiAAEaAooouuyOU     aiounN";
// The table needs one entry for each code from 128 to 165, 38 in all; the subtracted 1 is the
// string's closing null. A dropped or extra letter would shift the ones after it, so the count is
// checked at compile time.
static_assert(sizeof(accented_base) - 1 == 165 - 128 + 1);
constexpr int first_accented = 128;

// What a character is drawn as: itself when printable ASCII, its base letter
// when an accented letter, else a blank.
unsigned char drawable(unsigned char ch) {
    // The result is always within 32 to 126, which keeps the glyph table index in stroke_glyph
    // between 0 and 94. Codes below 32 and 127 give a negative i and end as blanks; 164 gives i =
    // 36, the letter n.
    if (ch >= 32 && ch <= 126) return ch;
    const int i = ch - first_accented;
    if (i >= 0 && i < static_cast<int>(sizeof(accented_base) - 1)) {
        return static_cast<unsigned char>(accented_base[i]);
    }
    return ' ';
}

const StrokeGlyph& stroke_glyph(const StrokeFont& f, unsigned char ch) {
    return f.glyphs[drawable(ch) - StrokeFont::first_char];
}

// Each glyph's advance is rounded by itself, not the sum of a string. At scale 0.3675 (small, size
// 5) a glyph 20 units wide advances 7 pixels, so ten of them take 70, not the 74 that rounding
// their total would give.
int stroke_advance(const StrokeGlyph& g, double scale) {
    return scaled(g.right - g.left, scale);
}

}  // namespace

void GraphicsLayer::set_text_style(int font_number, int /*direction: horizontal only*/, int size) {
    // An unknown font number falls back to the bitmap font, so font_ stays a valid index into the
    // scale table.
    font_ = (font_number >= font::default8x8 && font_number <= font::gothic) ? font_number
                                                                             : font::default8x8;
    text_size_ = size < 1 ? 1 : size;
}

void GraphicsLayer::draw_text(int x, int y, std::string_view text) {
    if (font_ == font::default8x8) {
        draw_bitmap_text(x, y, text);
    } else {
        draw_stroke_text(x, y, text);
    }
    touch_drawing_page();
    if (text_watcher_ != nullptr) {
        // The ink of a stroked font starts below y and its descenders reach a
        // third of the capitals' height below the baseline.
        const int drop =
            font_ == font::default8x8 ? 0 : font_metrics::ink_drop_px(font_, text_size_);
        const int height = text_height();
        // The box starts at the caller's y, not at the shifted ink. For small at size 6 the height
        // is 5 + 9 + 3 + 1 = 18: drop, capitals, descenders and one spare row.
        text_watcher_->text_drawn(
            {drawing_page_, x, y, text_width(text), drop + height + height / 3 + 1, colour_, text});
    }
}

void GraphicsLayer::draw_bitmap_text(int x, int y, std::string_view text) {
    const int cell = font_metrics::bitmap_cell * text_size_;
    // Taking each byte as unsigned char keeps codes above 127 positive, as drawable expects.
    for (unsigned char ch : text) {
        const auto& rows = bitmap_glyph(drawable(ch));
        for (int row = 0; row < 8; ++row) {
            for (int col = 0; col < 8; ++col) {
                // Clear bits are skipped, so whatever lies behind the letters stays visible.
                if (!(rows[static_cast<std::size_t>(row)] & (0x80 >> col))) continue;
                for (int dy = 0; dy < text_size_; ++dy) {
                    for (int dx = 0; dx < text_size_; ++dx) {
                        put_pixel(x + col * text_size_ + dx, y + row * text_size_ + dy, colour_);
                    }
                }
            }
        }
        x += cell;
    }
}

const GraphicsLayer::GlyphPixels& GraphicsLayer::stroke_glyph_pixels(unsigned char ch) const {
    // The cache outlives the call and is shared by all GraphicsLayer objects. It holds neither
    // colour nor position, so one entry serves every placement, and the returned reference stays
    // valid because map entries do not move on insertion.
    static std::map<std::uint32_t, GlyphPixels> drawn_glyphs;
    const auto key = static_cast<std::uint32_t>((font_ * 64 + text_size_) * 256 + drawable(ch));
    if (const auto found = drawn_glyphs.find(key); found != drawn_glyphs.end())
        return found->second;
    const StrokeFont& f = stroke_font(font_);
    const double scale = stroke_scale(font_, text_size_);
    const StrokeGlyph& g = stroke_glyph(f, ch);
    GlyphPixels drawn;
    const auto add = [&drawn](int x, int y) {
        drawn.pixels.emplace_back(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    };
    bool pen_down = false;
    int last_x = 0;
    int last_y = 0;
    for (int i = 0; i < g.count; ++i) {
        const StrokePoint p = f.points[g.first + i];
        if (p.x == pen_up) {
            pen_down = false;
            continue;
        }
        // Subtracting the left bound and the cap top makes pixels relative to the pen and the cap
        // line: a base line point at y = 9 is 21 units down, or 11 pixels for triplex at size 1.
        const int px = scaled(p.x - g.left, scale);
        const int py = scaled(p.y - font_metrics::cap_top, scale);
        if (pen_down) {
            for_each_line_pixel(last_x, last_y, px, py, add);
        } else if (i + 1 >= g.count || f.points[g.first + i + 1].x == pen_up) {
            add(px, py);  // a lone point: a dot of its own
        }
        last_x = px;
        last_y = py;
        pen_down = true;
    }
    // Each pixel once, row by row.
    std::sort(drawn.pixels.begin(), drawn.pixels.end(), [](auto a, auto b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    drawn.pixels.erase(std::unique(drawn.pixels.begin(), drawn.pixels.end()), drawn.pixels.end());
    for (const auto& [x, y] : drawn.pixels) {
        if (drawn.rows.empty() || drawn.rows.back().y != y)
            drawn.rows.push_back({y, x, x});
        else
            drawn.rows.back().right = x;
    }
    drawn.advance = stroke_advance(g, scale);
    return drawn_glyphs.emplace(key, std::move(drawn)).first->second;
}

void GraphicsLayer::draw_stroke_text(int x, int y, std::string_view text) {
    const int cap_y = y + font_metrics::ink_drop_px(font_, text_size_);
    Page& page = pages_[static_cast<std::size_t>(drawing_page_)];
    const auto colour = static_cast<std::uint8_t>(colour_);
    int pen_x = x;
    for (unsigned char ch : text) {
        const GlyphPixels& g = stroke_glyph_pixels(ch);
        for (const auto& [dx, dy] : g.pixels) {
            const int px = pen_x + dx, py = cap_y + dy;
            // Clipping is done here because the page is written directly; a px equal to width
            // would otherwise land at the start of the next row.
            if (px >= 0 && px < width && py >= 0 && py < height)
                page[static_cast<std::size_t>(py) * width + static_cast<std::size_t>(px)] = colour;
        }
        for (const GlyphPixels::Row& row : g.rows) {
            const int py = cap_y + row.y;
            if (py < 0 || py >= height) continue;
            const int left = std::max(pen_x + row.left, 0);
            const int right = std::min(pen_x + row.right, width - 1);
            // A row wholly off one side ends with left greater than right after clamping and is
            // not reported.
            if (left <= right) note_drawn(py, left, right);
        }
        // The pen moves on even when a glyph was clipped away, so text starting left of the page
        // still enters it at the right place.
        pen_x += g.advance;
    }
}

int GraphicsLayer::text_width(std::string_view text) const {
    if (font_ == font::default8x8) {
        return static_cast<int>(text.size()) * font_metrics::bitmap_cell * text_size_;
    }
    const StrokeFont& f = stroke_font(font_);
    const double scale = stroke_scale(font_, text_size_);
    int width = 0;
    // This sums the same rounded advances that move the pen in draw_stroke_text; an empty text
    // measures 0.
    for (unsigned char ch : text) width += stroke_advance(stroke_glyph(f, ch), scale);
    return width;
}

int GraphicsLayer::text_height() const {
    if (font_ == font::default8x8) return font_metrics::bitmap_cell * text_size_;
    // Only the capitals are measured, without ink drop or descenders, so draw_text adds both for
    // its watcher. Sans-serif at size 2 gives 21 * 0.6 = 12.6, rounded to 13.
    return scaled(font_metrics::cap_height, stroke_scale(font_, text_size_));
}

}  // namespace vellamor
