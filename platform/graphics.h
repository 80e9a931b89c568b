#pragma once
// The graphics layer: one 640 x 350 raster of colour indices 0-15 with two
// pages, a 16-entry palette of EGA colour values (0-63) and four stroked
// fonts plus an 8 x 8 bitmap font, all drawn in software. Screens draw only
// through this class; a Display shows the result (an SDL window, or nothing
// in tests), and the backend presents the shown page whenever the program
// waits.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/screen_changes.h"

namespace vellamor {

// Text fonts, by their numbers in the graphics layer.
namespace font {
constexpr int default8x8 = 0;
constexpr int triplex = 1;
constexpr int small = 2;
constexpr int sans_serif = 3;
constexpr int gothic = 4;
}  // namespace font

// Fill patterns.
namespace fill {
constexpr int solid = 1;
constexpr int light_slash = 3;
}  // namespace fill

// What shows the raster. The window (or its stand-in) is made at the first
// open and kept for the run.
class Display {
  public:
    virtual ~Display() = default;
    // Makes the display ready for graphics; false when there is no display.
    virtual bool open() = 0;
    // Graphics closed: the display shows the blank (black) text screen.
    virtual void close() = 0;
};

// A Display that shows nothing; `available` decides whether open succeeds.
class HeadlessDisplay : public Display {
  public:
    bool open() override { return available; }
    void close() override {}
    bool available = true;
};

// Told of each text the layer draws and of each page cleared, so that a
// backend can offer the screen's words to assistive technology. Watching
// changes nothing on the raster.
struct DrawnText {
    int page = 0;
    int x = 0, y = 0;           // top-left corner, as draw_text takes it
    int width = 0, height = 0;  // the box that holds the text's ink
    int colour = 0;
    std::string_view text;  // code page 437
};

class TextWatcher {
  public:
    virtual ~TextWatcher() = default;
    virtual void text_drawn(const DrawnText& text) = 0;
    virtual void page_cleared(int page) = 0;
};

class GraphicsLayer {
  public:
    static constexpr int width = 640;
    static constexpr int height = 350;
    using Page = std::array<std::uint8_t, width * height>;

    explicit GraphicsLayer(Display& display);

    // Built-in resources. Each returns 0 or greater on success, negative on failure.
    int install_font(int font_number);  // font::triplex .. font::gothic
    int install_driver();
    // Test hook: the named resource (a font number, or -1 for the driver) fails to install.
    void fail_install(int resource) { failing_resource_ = resource; }

    // Opens the 640 x 350 mode: clears page 0, resets palette and settings
    // (colour 15, solid fill in 15, 8 x 8 font size 1, page 0 drawn and
    // shown). Sets the status: 0 success, negative failure (no display).
    void open_graphics();
    int graphics_status() const { return status_; }
    void close_graphics();
    bool is_open() const { return open_; }
    // Re-enters the mode on an open driver: clears, resets palette and settings.
    void set_graphics_mode();

    void set_palette(int index, int value);  // index 0-15, EGA colour value 0-63
    void set_colour(int colour);
    int colour() const { return colour_; }
    void line(int x1, int y1, int x2, int y2);
    void rectangle(int x1, int y1, int x2, int y2);
    void set_fill_style(int pattern, int colour);
    // Fills the region around (x, y) bounded by pixels of `border`.
    void flood_fill(int x, int y, int border);
    void set_text_style(int font_number, int direction, int size);
    // Glyph strokes in the drawing colour, top-left corner of the text at (x, y).
    void draw_text(int x, int y, std::string_view text);
    // Width in pixels in the current style; widths add up along a string.
    int text_width(std::string_view text) const;
    // Height in pixels of the current style's capital letters.
    int text_height() const;
    void set_drawing_page(int page);
    void set_shown_page(int page);
    // The one watcher of the texts drawn (nullptr: none).
    void watch_texts(TextWatcher* watcher) { text_watcher_ = watcher; }

    // Inspection, for presenters and tests.
    std::uint8_t pixel(int page, int x, int y) const;
    std::uint8_t pixel(int x, int y) const { return pixel(drawing_page_, x, y); }
    const Page& page(int number) const { return pages_[static_cast<std::size_t>(number & 1)]; }
    const std::array<std::uint8_t, 16>& palette() const { return palette_; }
    int shown_page() const { return shown_page_; }
    int drawing_page() const { return drawing_page_; }
    // Counts every change to what the display would show.
    std::uint64_t version() const { return version_; }
    // What may look different on the shown page since the last call, palette
    // changes included (as the pixels that use a changed entry), and starts
    // afresh. For the one presenter of this raster.
    ScreenChanges take_changes();
    // The RGB (0xRRGGBB) of an EGA colour value 0-63.
    static std::uint32_t ega_rgb(int value);

  private:
    void put_pixel(int x, int y, int colour);
    void reset_settings();
    void clear_page(int page);
    // Counts a change when the drawing page is the one shown.
    void touch_drawing_page();
    // Notes columns left..right of row y (clipped) as changed, when drawn on the shown page.
    void note_drawn(int y, int left, int right) {
        if (drawing_page_ == shown_page_) changes_.add(y, left, right);
    }
    // Adds the pixels that use a palette entry changed since the last take.
    void note_palette_changes();
    void draw_bitmap_text(int x, int y, std::string_view text);
    void draw_stroke_text(int x, int y, std::string_view text);

    // A stroked glyph's pixels as its strokes draw them with the pen at the
    // origin (its left edge, its cap top), and each row's extent of them:
    // drawn once a run for each font, size and character (the table is
    // shared by every raster of the process, which draws from one thread),
    // then moved into place.
    struct GlyphPixels {
        struct Row {
            std::int16_t y, left, right;
        };
        std::vector<std::pair<std::int16_t, std::int16_t>> pixels;  // x, y
        std::vector<Row> rows;
        int advance = 0;
    };
    const GlyphPixels& stroke_glyph_pixels(unsigned char ch) const;

    Display& display_;
    std::array<Page, 2> pages_{};
    std::array<std::uint8_t, 16> palette_{};
    int status_ = -1;
    bool open_ = false;
    int colour_ = 15;
    int fill_pattern_ = fill::solid;
    int fill_colour_ = 15;
    int font_ = font::default8x8;
    int text_size_ = 1;
    int drawing_page_ = 0;
    int shown_page_ = 0;
    int failing_resource_ = -2;
    std::uint64_t version_ = 0;
    TextWatcher* text_watcher_ = nullptr;
    // Counts the changes to the shown page's pixels (not its palette).
    std::uint64_t pixels_version_ = 0;
    ScreenChanges changes_;
    // Each row's extent of each colour on the shown page (16 spans a row),
    // as of pixels_version_ colour_rows_version_: what a palette change repaints.
    std::vector<ScreenChanges::Span> colour_rows_;
    std::uint64_t colour_rows_version_ = 0;
    std::array<std::uint8_t, 16> presented_palette_{};
    // Scratch space of the flood fill, kept between fills to spare allocations.
    std::vector<std::uint8_t> fill_open_;
    // Per row, the columns whose open bytes are taken (first > last: none yet).
    std::vector<std::pair<std::int16_t, std::int16_t>> fill_row_taken_;
};

// The shown page as 640 x 350 ARGB8888 pixels (alpha 0xFF) through the palette,
// row after row; `out` holds width * height values.
void expand_to_argb(const GraphicsLayer& g, std::uint32_t* out);

}  // namespace vellamor
