// The window's picture painted change by change must equal a full repaint
// after any drawing and palette changes, and every pixel that changed must
// lie in a rectangle handed to the window system.
#include "platform/frame_painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/random.h"

namespace vellamor {
namespace {

constexpr int w = GraphicsLayer::width;
constexpr int h = GraphicsLayer::height;

// Turns the palette into the colours the painter writes: the RGB value of each entry with the top
// byte set to FF, which makes it opaque.
TargetColours colours_of(const GraphicsLayer& g) {
    TargetColours c{};
    for (std::size_t i = 0; i < c.size(); ++i)
        c[i] = 0xFF000000u | GraphicsLayer::ega_rgb(g.palette()[i]);
    return c;
}

// A stand-alone pixel buffer in place of a real window. Its rows are 3 pixels longer than the
// picture, so a painter that confuses width with pitch puts its rows in the wrong place: at width
// 640 the second row starts at index 643. The odd fill value makes pixels that were not painted
// easy to tell.
struct Window {
    Window(int width, int height)
        : pixels(static_cast<std::size_t>((width + 3) * height), 0x12345678u),
          target{pixels.data(), width + 3, width, height} {}
    // Must stay declared before the target, which takes the buffer's address while the members are
    // being built in order. A copied Window would still point at the first one's buffer.
    std::vector<std::uint32_t> pixels;
    PixelTarget target;
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y * target.pitch + x)];
    }
};

// Makes one random change to the layer: a shape, a fill, a text, a palette entry or a page switch.
// The results build up over many calls, which gives the painter overlapping shapes and colours to
// keep track of.
void random_drawing(GraphicsLayer& g, Random& random) {
    // Coordinates run from -20 to 19 past the last column, so shapes also cross the edges and have
    // to be clipped.
    const auto rx = [&] { return random.random_below(w + 40) - 20; };
    const auto ry = [&] { return random.random_below(h + 40) - 20; };
    g.set_colour(random.random_below(16));
    switch (random.random_below(12)) {
        case 0:
        case 1:
            g.line(rx(), ry(), rx(), ry());
            break;
        case 2: {
            const int y = ry();
            g.line(rx(), y, rx(), y);
            break;
        }
        case 3: {
            const int x = rx();
            g.line(x, ry(), x, ry());
            break;
        }
        case 4:
            g.rectangle(rx(), ry(), rx(), ry());
            break;
        case 5:
            g.set_fill_style(random.random_below(2) == 0 ? fill::solid : fill::light_slash,
                             random.random_below(16));
            g.flood_fill(rx(), ry(), random.random_below(16));
            break;
        case 6:
            g.set_text_style(random.random_below(5), 0, 1 + random.random_below(3));
            g.draw_text(rx(), ry(), "Fighter/Mage");
            break;
        case 7:
        case 8:
            g.set_palette(random.random_below(16), random.random_below(64));
            break;
        case 9:
            // The drawing page and the shown page are picked separately, so some shapes land on
            // the hidden page and appear only after a later switch.
            g.set_drawing_page(random.random_below(2));
            break;
        case 10:
            g.set_shown_page(random.random_below(2));
            break;
        default:
            // Clearing happens in about one call of 96, 1/12 times 1/8, so that the drawings have
            // time to pile up.
            if (random.random_below(8) == 0) g.set_graphics_mode();
            break;
    }
}

TEST(FramePainter, ChangesPaintedOneByOneEqualAFullRepaint) {
    struct Size {
        int width, height;
    };
    // Whole-number scales, stretched rows, letterboxing both ways, the
    // raster unscaled, and shrunk below its size.
    for (const Size size : {Size{1280, 960}, Size{640, 480}, Size{1001, 777}, Size{1280, 400},
                            Size{700, 400}, Size{320, 200}, Size{1920, 1440}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        HeadlessDisplay display;
        GraphicsLayer g(display);
        g.open_graphics();
        // The seed comes from the size, 9920 for 1280x960, so each size has its own sequence and a
        // failing round can be repeated.
        Random random(static_cast<std::uint64_t>(size.width * 7 + size.height));
        // One window receives only the changes, the other a full repaint each round. The first
        // keeps its pixels between rounds, so a change missed once stays visible as a difference.
        Window step(size.width, size.height), full(size.width, size.height);
        FramePainter step_painter, full_painter;
        for (int round = 0; round < 150; ++round) {
            const int steps = 1 + random.random_below(4);
            for (int i = 0; i < steps; ++i) random_drawing(g, random);
            // Copied before painting, to find afterwards which pixels the painter touched with a
            // new value.
            const std::vector<std::uint32_t> before = step.pixels;
            const ScreenChanges changes = g.take_changes();
            const TargetColours colours = colours_of(g);
            const GraphicsLayer::Page& page = g.page(g.shown_page());
            const std::vector<PixelRect> rects =
                step_painter.paint_changes(changes, page, colours, step.target);
            full_painter.paint_all(page, colours, full.target);

            int differing = 0, outside_rects = 0;
            for (int y = 0; y < size.height; ++y) {
                for (int x = 0; x < size.width; ++x) {
                    differing += step.at(x, y) != full.at(x, y);
                    const auto i = static_cast<std::size_t>(y * step.target.pitch + x);
                    // Pixels that kept their value may lie outside the rectangles. One that
                    // changed there would be right in the buffer but would not reach the screen.
                    if (step.pixels[i] == before[i]) continue;
                    bool inside = false;
                    for (const PixelRect& r : rects)
                        inside = inside ||
                                 (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height);
                    outside_rects += !inside;
                }
            }
            // Fatal, because later rounds would inherit the wrong pixels and report the same error
            // again.
            ASSERT_EQ(differing, 0) << "round " << round;
            ASSERT_EQ(outside_rects, 0) << "round " << round;
        }
    }
}

TEST(FramePainter, AHighlightMoveRepaintsOnlyItsRows) {
    HeadlessDisplay display;
    GraphicsLayer g(display);
    g.open_graphics();
    Window window(1280, 960);
    FramePainter painter;
    // Takes and paints the changes left from opening, so that the next call deals with the text
    // alone.
    painter.paint_changes(g.take_changes(), g.page(0), colours_of(g), window.target);
    g.set_text_style(font::sans_serif, 0, 2);
    g.set_colour(4);
    g.draw_text(220, 80, "Create a Character");
    const std::vector<PixelRect> rects =
        painter.paint_changes(g.take_changes(), g.page(0), colours_of(g), window.target);
    ASSERT_EQ(rects.size(), 1u);
    // The limit is an eighth of the window, 153600 of its 1228800 pixels.
    EXPECT_LT(rects[0].width * rects[0].height, 1280 * 960 / 8);
    // Nothing drawn: nothing to update.
    EXPECT_TRUE(
        painter.paint_changes(g.take_changes(), g.page(0), colours_of(g), window.target).empty());
}

TEST(FramePainter, APaletteChangeRepaintsThePixelsOfThatEntry) {
    HeadlessDisplay display;
    GraphicsLayer g(display);
    g.open_graphics();
    g.set_colour(14);
    g.line(100, 200, 300, 200);
    g.set_colour(2);
    g.line(10, 10, 600, 10);
    (void)g.take_changes();
    g.set_palette(14, 4);
    g.set_palette(3, 3);  // the same value: no change
    const ScreenChanges changes = g.take_changes();
    // The line in colour 2 on row 10 does not use entry 14, so the changes start at row 200 and
    // cover just columns 100 to 300.
    EXPECT_FALSE(changes.whole);
    EXPECT_EQ(changes.first_row, 200);
    EXPECT_EQ(changes.last_row, 200);
    EXPECT_EQ(changes.rows[200].left, 100);
    EXPECT_EQ(changes.rows[200].right, 300);

    // Drawn between two flash steps: the next step repaints the new pixels too.
    g.set_colour(14);
    g.line(5, 300, 50, 300);
    (void)g.take_changes();
    g.set_palette(14, 5);
    const ScreenChanges again = g.take_changes();
    EXPECT_EQ(again.first_row, 200);
    EXPECT_EQ(again.last_row, 300);
    EXPECT_EQ(again.rows[300].left, 5);
    EXPECT_EQ(again.rows[300].right, 50);
    // The first and last row only bound the changes. Rows between them without a pixel of the
    // entry stay empty, so each row has to be looked at by itself.
    EXPECT_TRUE(again.rows[250].empty());
}

// The areas are centred and mostly 4:3. A 1280x1024 window gets 1280 * 3 / 4 = 960 rows and 32
// spare ones above; 320x200 gets 200 * 4 / 3 = 266 columns, rounded down, with 27 to the left. A
// 700x400 window instead takes 640x350, with margins of 30 and 25. An empty window gives an empty
// area.
TEST(PictureArea, KeepsTheShapeAndFitsTheWindow) {
    struct Case {
        int width, height;
        PixelRect area;
    };
    for (const Case c : {Case{1280, 960, {0, 0, 1280, 960}}, Case{1280, 1024, {0, 32, 1280, 960}},
                         Case{1600, 960, {160, 0, 1280, 960}}, Case{700, 400, {30, 25, 640, 350}},
                         Case{320, 200, {27, 0, 266, 200}}, Case{0, 0, {0, 0, 0, 0}}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(picture_area(c.width, c.height), c.area);
    }
}

}  // namespace
}  // namespace vellamor
