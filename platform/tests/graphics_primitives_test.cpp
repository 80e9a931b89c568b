// The raster's primitives, checked pixel by pixel on the in-memory pages.
#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics.h"

namespace vellamor {
namespace {

class GraphicsTest : public ::testing::Test {
  protected:
    GraphicsTest() { g.open_graphics(); }

    // Pixels of the drawing page equal to `colour` inside (x1, y1)-(x2, y2).
    int count(int colour, int x1 = 0, int y1 = 0, int x2 = GraphicsLayer::width - 1,
              int y2 = GraphicsLayer::height - 1) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) n += g.pixel(x, y) == colour;
        }
        return n;
    }

    HeadlessDisplay display;
    GraphicsLayer g{display};
};

TEST_F(GraphicsTest, LinesIncludeBothEndsAndAreTheSameEitherWayRound) {
    struct Case {
        int x1, y1, x2, y2;
    };
    for (Case c : {Case{10, 10, 10, 10}, Case{5, 7, 40, 7}, Case{3, 2, 3, 30}, Case{0, 0, 17, 5},
                   Case{50, 9, 20, 40}, Case{100, 100, 97, 60}}) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        g.set_graphics_mode();
        g.set_colour(9);
        g.line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(g.pixel(c.x1, c.y1), 9);
        EXPECT_EQ(g.pixel(c.x2, c.y2), 9);
        // One pixel wide: one pixel per step along the longer axis.
        const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
        EXPECT_EQ(count(9), steps + 1);
        const GraphicsLayer::Page forward = g.page(0);
        g.set_graphics_mode();
        g.set_colour(9);
        g.line(c.x2, c.y2, c.x1, c.y1);
        EXPECT_TRUE(g.page(0) == forward);
    }
}

TEST_F(GraphicsTest, DrawingIsClippedToTheRaster) {
    g.set_colour(2);
    g.line(-50, 10, 700, 10);
    g.line(600, -20, 600, 400);
    g.rectangle(-5, -5, 645, 355);
    g.set_text_style(font::sans_serif, 0, 5);
    g.draw_text(600, 330, "Clipped");
    g.draw_text(-40, -30, "Clipped");
    EXPECT_EQ(g.pixel(0, 10), 2);
    EXPECT_EQ(g.pixel(639, 10), 2);
    EXPECT_EQ(g.pixel(600, 349), 2);
}

TEST_F(GraphicsTest, RectangleIsAnOutlineOnly) {
    g.set_colour(4);
    g.rectangle(10, 20, 30, 25);
    for (int x = 10; x <= 30; ++x) {
        EXPECT_EQ(g.pixel(x, 20), 4);
        EXPECT_EQ(g.pixel(x, 25), 4);
    }
    for (int y = 20; y <= 25; ++y) {
        EXPECT_EQ(g.pixel(10, y), 4);
        EXPECT_EQ(g.pixel(30, y), 4);
    }
    EXPECT_EQ(count(4), 2 * 21 + 2 * 4);
    EXPECT_EQ(count(0, 11, 21, 29, 24), 19 * 4);
}

TEST_F(GraphicsTest, FloodFillStopsAtTheBorderColourOnly) {
    // A box in 2 with a line of 5 across its inside and a box of 2 outside.
    g.set_colour(2);
    g.rectangle(10, 10, 50, 40);
    g.rectangle(100, 10, 120, 20);
    g.set_colour(5);
    g.line(20, 10, 20, 30);  // overdraws one pixel of the border
    g.line(11, 25, 49, 25);
    g.set_fill_style(fill::solid, 4);
    g.flood_fill(30, 30, 2);

    EXPECT_EQ(g.pixel(30, 30), 4);
    EXPECT_EQ(g.pixel(15, 15), 4);   // beyond the line of 5: it does not stop the fill
    EXPECT_EQ(g.pixel(30, 25), 4);   // the line of 5 itself is filled
    EXPECT_EQ(g.pixel(20, 10), 4);   // where 5 overdrew the border, the fill leaks out...
    EXPECT_EQ(g.pixel(10, 30), 2);   // ...but the border itself stays
    EXPECT_EQ(g.pixel(60, 30), 4);   // outside, reached through the gap at (20, 10)
    EXPECT_EQ(g.pixel(110, 15), 0);  // the other box is closed
    EXPECT_EQ(count(2), 2 * 41 + 2 * 29 - 1 + 2 * 21 + 2 * 9);
}

TEST_F(GraphicsTest, FloodFillStaysInsideAClosedBox) {
    g.set_colour(1);
    g.rectangle(200, 100, 260, 150);
    g.set_fill_style(fill::solid, 1);  // fill in the border's own colour: a solid box
    g.flood_fill(201, 101, 1);
    EXPECT_EQ(count(1, 200, 100, 260, 150), 61 * 51);
    EXPECT_EQ(count(1), 61 * 51);

    // A start on the border colour fills nothing.
    g.set_fill_style(fill::solid, 6);
    g.flood_fill(230, 120, 1);
    EXPECT_EQ(count(6), 0);
}

TEST_F(GraphicsTest, FloodFillReachesAroundCornersWithoutLeakingDiagonally) {
    // A U shape: the fill must go down one arm and up the other; the diagonal
    // gap between two border pixels does not let it out.
    g.set_colour(3);
    g.rectangle(0, 0, 40, 40);
    g.line(20, 0, 20, 30);
    g.set_fill_style(fill::solid, 12);
    g.flood_fill(10, 5, 3);
    EXPECT_EQ(g.pixel(30, 5), 12);
    EXPECT_EQ(g.pixel(20, 35), 12);
    g.set_graphics_mode();
    g.set_colour(3);
    g.line(10, 10, 20, 20);  // a diagonal, then a closed box around one side
    g.line(10, 10, 10, 20);
    g.line(10, 20, 20, 20);
    g.set_fill_style(fill::solid, 12);
    g.flood_fill(12, 18, 3);
    EXPECT_EQ(g.pixel(12, 18), 12);
    EXPECT_EQ(g.pixel(18, 12), 0);
}

TEST_F(GraphicsTest, LightSlashHatchIsAnchoredToTheScreen) {
    g.set_fill_style(fill::light_slash, 8);
    g.flood_fill(0, 0, 1);
    // One pixel a row, one step left a row down: "///" diagonals 8 px apart.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(g.pixel(x, y), (x + y) % 8 == 7 ? 8 : 0);
        }
    }
    EXPECT_EQ(count(8), GraphicsLayer::width * GraphicsLayer::height / 8);

    // Filled from inside a box at an odd place, the hatch lines up with the screen's.
    g.set_graphics_mode();
    g.set_colour(2);
    g.rectangle(13, 21, 40, 50);
    g.set_fill_style(fill::light_slash, 14);
    g.flood_fill(30, 30, 2);
    for (int y = 22; y < 50; ++y) {
        for (int x = 14; x < 40; ++x) ASSERT_EQ(g.pixel(x, y), (x + y) % 8 == 7 ? 14 : 0);
    }
    EXPECT_EQ(g.pixel(5, 5), 0);
}

TEST_F(GraphicsTest, DropShadowDrawnWithLines) {
    // The shadow of box (100, 50)-(200, 80) at depth 6, as the screens draw it.
    const int x1 = 100, y1 = 50, x2 = 200, y2 = 80, d = 6;
    g.set_colour(3);
    for (int y = y2 + 1; y <= y2 + d + 1; ++y) g.line(x1 + d, y, x2 + d, y);
    for (int x = x2 + 1; x <= x2 + d + 1; ++x) g.line(x, y1 + d, x, y2 + d);
    // An L of shadow: below the box and to its right, nothing elsewhere.
    EXPECT_EQ(count(3, x1 + d, y2 + 1, x2 + d, y2 + d + 1), (x2 - x1 + 1) * (d + 1));
    EXPECT_EQ(count(3, x2 + 1, y1 + d, x2 + d + 1, y2 + d), (d + 1) * (y2 - y1 + 1));
    EXPECT_EQ(g.pixel(x2 + d + 1, y2 + d + 1), 0);  // the far corner stays open
    EXPECT_EQ(count(3, x1, y1, x2, y2), 0);
    EXPECT_EQ(g.pixel(x1 + d - 1, y2 + 1), 0);
}

TEST_F(GraphicsTest, DrawingGoesToTheDrawingPage) {
    g.set_drawing_page(1);
    g.set_colour(7);
    g.line(0, 0, 9, 0);
    EXPECT_EQ(g.pixel(1, 5, 0), 7);
    EXPECT_EQ(g.pixel(0, 5, 0), 0);
    EXPECT_EQ(g.shown_page(), 0);
    g.set_shown_page(1);
    std::vector<std::uint32_t> argb(GraphicsLayer::width * GraphicsLayer::height);
    expand_to_argb(g, argb.data());
    EXPECT_EQ(argb[5], 0xFFAAAAAAu);
}

TEST(GraphicsPalette, EgaValuesGiveTheirColours) {
    struct Case {
        int value;
        std::uint32_t rgb;
    };
    for (Case c : {Case{0, 0x000000}, Case{1, 0x0000AA}, Case{4, 0xAA0000}, Case{5, 0xAA00AA},
                   Case{20, 0xAA5500}, Case{7, 0xAAAAAA}, Case{56, 0x555555}, Case{57, 0x5555FF},
                   Case{62, 0xFFFF55}, Case{63, 0xFFFFFF}}) {
        EXPECT_EQ(GraphicsLayer::ega_rgb(c.value), c.rgb) << c.value;
    }
}

TEST_F(GraphicsTest, PaletteSwapShowsThroughExpansion) {
    g.set_colour(5);
    g.line(0, 1, 0, 1);
    g.set_palette(0, 5);
    g.set_palette(5, 0);
    std::vector<std::uint32_t> argb(GraphicsLayer::width * GraphicsLayer::height);
    expand_to_argb(g, argb.data());
    EXPECT_EQ(argb[0], 0xFFAA00AAu);                     // index 0: magenta
    EXPECT_EQ(argb[GraphicsLayer::width], 0xFF000000u);  // index 5: black
}

TEST_F(GraphicsTest, OpenResetsPaletteAndSettings) {
    g.set_palette(0, 5);
    g.set_palette(14, 1);
    g.set_colour(3);
    g.set_fill_style(fill::light_slash, 2);
    g.set_text_style(font::gothic, 0, 15);
    g.line(0, 0, 639, 349);
    g.set_drawing_page(1);
    g.set_shown_page(1);

    g.open_graphics();
    EXPECT_EQ(g.graphics_status(), 0);
    EXPECT_TRUE(g.is_open());
    const std::array<std::uint8_t, 16> standard = {0,  1,  2,  3,  4,  5,  20, 7,
                                                   56, 57, 58, 59, 60, 61, 62, 63};
    EXPECT_EQ(g.palette(), standard);
    EXPECT_EQ(g.colour(), 15);
    EXPECT_EQ(g.drawing_page(), 0);
    EXPECT_EQ(g.shown_page(), 0);
    EXPECT_EQ(count(0), GraphicsLayer::width * GraphicsLayer::height);
    EXPECT_EQ(g.text_width("abc"), 24);  // the 8 x 8 font, size 1
    g.rectangle(10, 10, 20, 20);
    g.flood_fill(15, 15, 7);  // solid white, up to anything of colour 7: the whole screen
    EXPECT_EQ(g.pixel(15, 15), 15);
    EXPECT_EQ(g.pixel(600, 300), 15);

    // The same reset on an open driver.
    g.set_palette(3, 0);
    g.set_colour(1);
    g.set_graphics_mode();
    EXPECT_EQ(g.palette(), standard);
    EXPECT_EQ(g.colour(), 15);
    EXPECT_EQ(count(0), GraphicsLayer::width * GraphicsLayer::height);
    EXPECT_TRUE(g.is_open());
}

TEST(GraphicsOpen, FailsWithoutADisplay) {
    HeadlessDisplay display;
    display.available = false;
    GraphicsLayer g(display);
    g.open_graphics();
    EXPECT_LT(g.graphics_status(), 0);
    EXPECT_FALSE(g.is_open());
    display.available = true;
    g.open_graphics();
    EXPECT_EQ(g.graphics_status(), 0);
    g.close_graphics();
    EXPECT_FALSE(g.is_open());
}

TEST(GraphicsInstall, OnlyTheNamedResourceFails) {
    HeadlessDisplay display;
    GraphicsLayer g(display);
    EXPECT_GE(g.install_driver(), 0);
    for (int f = font::triplex; f <= font::gothic; ++f) EXPECT_GE(g.install_font(f), 0) << f;

    g.fail_install(font::sans_serif);
    EXPECT_GE(g.install_driver(), 0);
    EXPECT_GE(g.install_font(font::small), 0);
    EXPECT_LT(g.install_font(font::sans_serif), 0);

    g.fail_install(-1);
    EXPECT_LT(g.install_driver(), 0);
    EXPECT_GE(g.install_font(font::sans_serif), 0);
}

TEST_F(GraphicsTest, VersionCountsEveryChangeToWhatIsShown) {
    std::uint64_t v = g.version();
    const auto changed = [&] {
        const bool more = g.version() > v;
        v = g.version();
        return more;
    };
    g.line(1, 1, 5, 5);
    EXPECT_TRUE(changed());
    g.set_palette(0, 3);
    EXPECT_TRUE(changed());
    g.set_fill_style(fill::solid, 2);
    g.flood_fill(100, 100, 15);
    EXPECT_TRUE(changed());
    g.draw_text(10, 10, "Hi");
    EXPECT_TRUE(changed());
    g.set_drawing_page(1);
    g.line(1, 1, 5, 5);
    g.set_shown_page(1);
    EXPECT_TRUE(changed());
    g.set_graphics_mode();
    EXPECT_TRUE(changed());
}

}  // namespace
}  // namespace vellamor
