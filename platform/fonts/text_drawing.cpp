// Text on the raster: the 8 x 8 bitmap font and the four stroked fonts.
// Drawing and measuring share one per-glyph advance, so widths add up
// along a string and a text ends where its width says.
#include <cmath>

#include "platform/fonts/bitmap_font.h"
#include "platform/fonts/font_metrics.h"
#include "platform/fonts/stroke_font.h"
#include "platform/graphics.h"

namespace vellamor {
namespace {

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
    return v >= 0 ? static_cast<int>(v + 0.5) : -static_cast<int>(-v + 0.5);
}

// The code page 437 letters with accents (128-165) drawn as their base
// letters; a blank where the character has no plain Latin letter (the
// currency signs 155-159).
constexpr char accented_base[] = "CueaaaaceeeiiiAAEaAooouuyOU     aiounN";
static_assert(sizeof(accented_base) - 1 == 165 - 128 + 1);
constexpr int first_accented = 128;

// What a character is drawn as: itself when printable ASCII, its base letter
// when an accented letter, else a blank.
unsigned char drawable(unsigned char ch) {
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

int stroke_advance(const StrokeGlyph& g, double scale) {
    return scaled(g.right - g.left, scale);
}

}  // namespace

void GraphicsLayer::set_text_style(int font_number, int /*direction: horizontal only*/, int size) {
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
        text_watcher_->text_drawn(
            {drawing_page_, x, y, text_width(text), drop + height + height / 3 + 1, colour_, text});
    }
}

void GraphicsLayer::draw_bitmap_text(int x, int y, std::string_view text) {
    const int cell = font_metrics::bitmap_cell * text_size_;
    for (unsigned char ch : text) {
        const auto& rows = bitmap_glyph(drawable(ch));
        for (int row = 0; row < 8; ++row) {
            for (int col = 0; col < 8; ++col) {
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

void GraphicsLayer::draw_stroke_text(int x, int y, std::string_view text) {
    const StrokeFont& f = stroke_font(font_);
    const double scale = stroke_scale(font_, text_size_);
    const int cap_y = y + font_metrics::ink_drop_px(font_, text_size_);
    int pen_x = x;
    for (unsigned char ch : text) {
        const StrokeGlyph& g = stroke_glyph(f, ch);
        bool pen_down = false;
        int last_x = 0;
        int last_y = 0;
        for (int i = 0; i < g.count; ++i) {
            const StrokePoint p = f.points[g.first + i];
            if (p.x == pen_up) {
                pen_down = false;
                continue;
            }
            const int px = pen_x + scaled(p.x - g.left, scale);
            const int py = cap_y + scaled(p.y - font_metrics::cap_top, scale);
            if (pen_down) {
                line(last_x, last_y, px, py);
            } else if (i + 1 >= g.count || f.points[g.first + i + 1].x == pen_up) {
                put_pixel(px, py, colour_);  // a lone point: a dot of its own
            }
            last_x = px;
            last_y = py;
            pen_down = true;
        }
        pen_x += stroke_advance(g, scale);
    }
}

int GraphicsLayer::text_width(std::string_view text) const {
    if (font_ == font::default8x8) {
        return static_cast<int>(text.size()) * font_metrics::bitmap_cell * text_size_;
    }
    const StrokeFont& f = stroke_font(font_);
    const double scale = stroke_scale(font_, text_size_);
    int width = 0;
    for (unsigned char ch : text) width += stroke_advance(stroke_glyph(f, ch), scale);
    return width;
}

int GraphicsLayer::text_height() const {
    if (font_ == font::default8x8) return font_metrics::bitmap_cell * text_size_;
    return scaled(font_metrics::cap_height, stroke_scale(font_, text_size_));
}

}  // namespace vellamor
