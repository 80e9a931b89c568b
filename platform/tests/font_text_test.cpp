// Text on the raster: where it lands, how wide and tall it is in each font
// and size the screens use, and that the screens' tightest places fit.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <string>

#include "platform/fonts/font_metrics.h"
#include "platform/fonts/stroke_font.h"
#include "platform/graphics.h"

namespace vellamor {
namespace {

// The smallest box around the drawn pixels, with both edges included, so columns 100 to 107 are 8
// wide. It starts inside out, which lets the first pixel set all four sides through min and max.
// Ask for the width or height only when it is not empty, as the starting values would overflow the
// subtraction.
struct Ink {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool empty() const { return left == INT_MAX; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

class TextTest : public ::testing::Test {
  protected:
    TextTest() { g.open_graphics(); }

    // Draws `text` at (x, y) on a cleared page and returns the box of its pixels.
    Ink draw(int font_number, int size, std::string_view text, int x = 100, int y = 100) {
        // Clears what the previous call drew, so the box belongs to this text alone. Boxes
        // returned earlier are plain numbers and stay valid for comparison.
        g.set_graphics_mode();
        g.set_text_style(font_number, 0, size);
        g.set_colour(15);
        g.draw_text(x, y, text);
        Ink ink;
        for (int py = 0; py < GraphicsLayer::height; ++py) {
            for (int px = 0; px < GraphicsLayer::width; ++px) {
                // Colour 0 is the background; the text is drawn in 15, so every other value counts
                // as ink.
                if (g.pixel(px, py) == 0) continue;
                ink.left = std::min(ink.left, px);
                ink.right = std::max(ink.right, px);
                ink.top = std::min(ink.top, py);
                ink.bottom = std::max(ink.bottom, py);
            }
        }
        return ink;
    }

    // Measures the advance without drawing, which can differ from the width of the ink. The style
    // stays set on the layer afterwards.
    int width(int font_number, int size, std::string_view text) {
        g.set_text_style(font_number, 0, size);
        return g.text_width(text);
    }

    // The display is declared before the layer that is built on it, so it is made first and
    // destroyed last.
    HeadlessDisplay display;
    GraphicsLayer g{display};
};

struct Style {
    int font_number, size;
};
// Every font and size the screens use.
constexpr Style used_styles[] = {
    {font::default8x8, 1}, {font::triplex, 1},    {font::small, 5},      {font::small, 6},
    {font::small, 7},      {font::sans_serif, 1}, {font::sans_serif, 2}, {font::sans_serif, 5},
    {font::gothic, 7},     {font::gothic, 15}};

TEST_F(TextTest, WidthsAddUpAlongAString) {
    for (Style s : used_styles) {
        SCOPED_TRACE(testing::Message() << "font " << s.font_number << " size " << s.size);
        // Each character adds its own advance whatever stands beside it, so a caller may draw a
        // line in pieces and place each by the width of those before.
        EXPECT_EQ(width(s.font_number, s.size, "ab"),
                  width(s.font_number, s.size, "a") + width(s.font_number, s.size, "b"));
        EXPECT_EQ(width(s.font_number, s.size, "Chaotic Neutral"),
                  width(s.font_number, s.size, "Chaotic") + width(s.font_number, s.size, " ") +
                      width(s.font_number, s.size, "Neutral"));
        EXPECT_EQ(width(s.font_number, s.size, ""), 0);
        EXPECT_GT(width(s.font_number, s.size, " "), 0);
    }
}

TEST_F(TextTest, TextStartsAtItsPlaceAndEndsWithinItsWidth) {
    for (Style s : used_styles) {
        SCOPED_TRACE(testing::Message() << "font " << s.font_number << " size " << s.size);
        const std::string_view text = "HEl";
        const Ink ink = draw(s.font_number, s.size, text, 20, 40);
        // Fatal, because the comparisons below mean nothing with the starting values of an empty
        // box.
        ASSERT_FALSE(ink.empty());
        // The capitals' top on y, or as far below it as the style's ink drop says.
        EXPECT_EQ(ink.top, 40 + font_metrics::ink_drop_px(s.font_number, s.size));
        EXPECT_GE(ink.left, 20);
        EXPECT_LT(ink.left, 20 + width(s.font_number, s.size, "H"));
        // The bound is strict: 20 plus the width is the first column after the text, where a
        // following text would start.
        EXPECT_LT(ink.right, 20 + width(s.font_number, s.size, text));
        g.set_text_style(s.font_number, 0, s.size);
        EXPECT_NEAR(ink.bottom - ink.top + 1, g.text_height(), 1);
    }
}

TEST_F(TextTest, DrawsInTheDrawingColourOnly) {
    g.set_text_style(font::small, 0, 6);
    g.set_colour(12);
    g.draw_text(10, 10, "Fighter/Mage");
    int drawn = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) {
            const int p = g.pixel(x, y);
            EXPECT_TRUE(p == 0 || p == 12);
            drawn += p == 12;
        }
    }
    // Without a least amount of ink the colour check above would also pass on a blank page.
    EXPECT_GT(drawn, 50);
}

TEST_F(TextTest, SmallTextFitsItsLinePitch) {
    // Capitals, descenders and the brackets of the glossary's texts.
    for (int size : {5, 6}) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        const Ink letters = draw(font::small, size, "Wgjpqy,ABCXYZ", 30, 50);
        EXPECT_LE(letters.height(), 14);
        EXPECT_EQ(letters.top, 50 + font_metrics::ink_drop_px(font::small, size));
    }
    // Size 5, 14 px apart: a bracket's top stays clear of the line above's descenders.
    const Ink above = draw(font::small, 5, "gjpqy", 30, 50);
    const Ink below = draw(font::small, 5, "(3/2) [a]", 30, 64);
    // The second draw wiped the first, but both boxes are in page coordinates. The texts were
    // placed at 50 and 64, one 14 px pitch apart, so the comparison shows whether the two lines
    // would touch.
    EXPECT_LT(above.bottom, below.top);
}

TEST_F(TextTest, TheScreensTightestPlacesFit) {
    // The width limit is applied twice, to the advance and to the ink, since a glyph's strokes and
    // its advance are separate measures. The height limit is for the ink alone.
    struct Case {
        int font_number, size;
        const char* text;
        int max_width, max_height;
    };
    const Case cases[] = {
        // A 61-character glossary definition line inside its box.
        {font::small, 5, "The number of shots a missile weapon can make in a round; 3/2", 465, 14},
        {font::small, 5,
         "Str:18/00  Hit Prob:+3  Damage:+6  Weight Allow:+350  Open Doors:16(8)  Bend:40", 570,
         14},
        {font::small, 5, "General Information - This  just  tells  you some information", 485, 14},
        {font::small, 5, "FileName:         ", 148, 14},
        {font::small, 6, "Magical defense adjustment", 220, 14},
        {font::small, 6, "Chaotic Neutral", 145, 14},
        {font::small, 6, "*alfling", 85, 14},
        {font::small, 6, "Female", 65, 14},
        {font::small, 7, "Create a Character", 236, 31},
        {font::small, 7, "Information", 136, 31},
        {font::sans_serif, 1, "Press a key. . .", 400, 30},
        {font::sans_serif, 2, "General Information", 230, 20},
        {font::sans_serif, 2, "(EGA Graphics)", 390, 20},
        {font::sans_serif, 5, "Character Generator", 515, 69},
        {font::triplex, 1, "Press F1 for Help", 168, 30},
        {font::triplex, 1, "ESC to Exit", 114, 30},
        {font::gothic, 7, "Dungeons", 424, 47},
        {font::gothic, 7, "Dragons", 401, 47},
        {font::default8x8, 1, "the Vellamor project", 20 * 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_LE(width(c.font_number, c.size, c.text), c.max_width);
        // Drawn at x 0, so the right edge plus 1 is the number of columns used from the text's
        // origin, including any gap before the first stroke.
        const Ink ink = draw(c.font_number, c.size, c.text, 0, 20);
        EXPECT_LE(ink.right + 1, c.max_width);
        EXPECT_LE(ink.height(), c.max_height);
    }
}

TEST_F(TextTest, SmallLettersKeepToTheirEntrySteps) {
    // Name entry puts one letter every 10 px (size 6); the save prompt one
    // capital every 9 px (size 5).
    for (char ch = 'A'; ch <= 'z'; ++ch) {
        // The range from 'A' to 'z' also holds the six signs from '[' to '`', which are passed
        // over.
        if (!std::isalpha(static_cast<unsigned char>(ch))) continue;
        // The step limits the ink and not the advance, because the letters are placed one by one:
        // ink 10 px wide just fills a step of 10.
        EXPECT_LE(draw(font::small, 6, std::string(1, ch)).width(), 10) << ch;
        if (std::isupper(static_cast<unsigned char>(ch))) {
            EXPECT_LE(draw(font::small, 5, std::string(1, ch)).width(), 9) << ch;
        }
    }
}

TEST_F(TextTest, LargeAmpersandIsAboutTwiceTheGothicText) {
    const Ink small = draw(font::gothic, 7, "&");
    const Ink large = draw(font::gothic, 15, "&");
    // The cast keeps the fraction; whole-number division would turn 79 / 40 into 1. The ratio may
    // lie between 1.7 and 2.3.
    EXPECT_NEAR(static_cast<double>(large.height()) / small.height(), 2.0, 0.3);
    // Drawn at (159, 14), it stays clear of "Dungeons" at x 216.
    const Ink at_title = draw(font::gothic, 15, "&", 159, 14);
    // 215 is the further left of the two places where the title sample draws this word, so it
    // leaves the least room for the sign before it.
    const Ink dungeons = draw(font::gothic, 7, "Dungeons", 215, 15);
    EXPECT_LT(at_title.right, dungeons.left);
}

TEST_F(TextTest, BitmapFontFillsEightByEightCells) {
    // The printable ASCII characters except the space, which has no ink and is checked by itself
    // below. A cell placed at (80, 60) covers columns 80 to 87 and rows 60 to 67.
    for (int ch = 33; ch <= 126; ++ch) {
        const Ink ink = draw(font::default8x8, 1, std::string(1, static_cast<char>(ch)), 80, 60);
        ASSERT_FALSE(ink.empty()) << ch;
        EXPECT_GE(ink.left, 80) << ch;
        EXPECT_LE(ink.right, 87) << ch;
        EXPECT_GE(ink.top, 60) << ch;
        EXPECT_LE(ink.bottom, 67) << ch;
    }
    EXPECT_TRUE(draw(font::default8x8, 1, " ").empty());
    // Size 2 doubles every pixel.
    const Ink one = draw(font::default8x8, 1, "W", 0, 0);
    const Ink two = draw(font::default8x8, 2, "W", 0, 0);
    EXPECT_EQ(two.width(), 2 * one.width());
    EXPECT_EQ(two.height(), 2 * one.height());
    // The advance doubles with the pixels: a cell of 8 becomes 16.
    EXPECT_EQ(width(font::default8x8, 2, "W"), 16);
}

TEST_F(TextTest, CharactersBeyondAsciiAdvanceWithoutStrayStrokes) {
    for (Style s : {Style{font::small, 6}, Style{font::default8x8, 1}, Style{font::gothic, 7}}) {
        SCOPED_TRACE(testing::Message() << "font " << s.font_number);
        // Accented letters of code page 437 show as their base letters.
        const Ink accented = draw(s.font_number, s.size, "\x82");  // e acute
        // A copy of the page, needed because the next draw clears it. Comparing whole pages is
        // stricter than comparing boxes, as one stray pixel inside the box would also show.
        const GraphicsLayer::Page with_accent = g.page(0);
        draw(s.font_number, s.size, "e");
        EXPECT_TRUE(g.page(0) == with_accent);
        EXPECT_FALSE(accented.empty());
        EXPECT_EQ(width(s.font_number, s.size, "\x82"), width(s.font_number, s.size, "e"));
        // Anything else, control codes included, is a blank.
        for (const char* other : {"\x9C", "\xDB", "\x7F", "\x01", "\xFF"}) {
            EXPECT_TRUE(draw(s.font_number, s.size, other).empty());
            // An unknown code still moves the text on by a space, so the characters after it keep
            // their columns.
            EXPECT_EQ(width(s.font_number, s.size, other), width(s.font_number, s.size, " "));
        }
    }
}

// Checks the font tables directly, without drawing. A glyph is a run of count points starting at
// first, and a point whose x is pen_up breaks the line instead of giving a position.
TEST(StrokeFontData, EveryPrintableGlyphHasStrokes) {
    for (const StrokeFont* f :
         {&triplex_stroke_font, &small_stroke_font, &sans_serif_stroke_font, &gothic_stroke_font}) {
        EXPECT_EQ(f->glyphs[0].count, 0);  // the blank
        for (int ch = 33; ch <= 126; ++ch) {
            // The table starts at first_char, so a character's code has to be shifted down by it
            // to become an index.
            const StrokeGlyph& g = f->glyphs[ch - StrokeFont::first_char];
            // One stroke needs two points. The check is fatal because the glyph's points are read
            // next.
            ASSERT_GT(g.count, 1) << ch;
            EXPECT_LT(g.left, g.right) << ch;
            // The first point has to be a real position, since there is no stroke yet to break
            // off.
            EXPECT_NE(f->points[g.first].x, pen_up) << ch;
            for (int i = 0; i < g.count; ++i) {
                const StrokePoint p = f->points[g.first + i];
                if (p.x == pen_up) continue;
                EXPECT_GE(p.y, -20) << ch;
                EXPECT_LE(p.y, 20) << ch;
            }
        }
    }
}

}  // namespace
}  // namespace vellamor
