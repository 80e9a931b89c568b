// Not a check: renders sample texts of every font, at the places the screens
// use, to /tmp/vellamor-font-samples.ppm for looking at. Run with
//   platform_tests --gtest_also_run_disabled_tests --gtest_filter='*FontSamples*'
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/graphics.h"

namespace vellamor {
namespace {

// Writes the layer as a binary PPM: a text header with the size and the top value 255, then three
// bytes per pixel. If the file cannot be opened, the fatal assertion leaves this function but not
// the test that called it.
void write_ppm(const GraphicsLayer& g, const char* path) {
    std::vector<std::uint32_t> argb(GraphicsLayer::width * GraphicsLayer::height);
    expand_to_argb(g, argb.data());
    std::FILE* f = std::fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "P6\n%d %d\n255\n", GraphicsLayer::width, GraphicsLayer::height);
    for (std::uint32_t p : argb) {
        // Narrowing to a byte keeps the lowest eight bits after each shift, so 0xFFAA5500 gives
        // AA, 55, 00 and the top byte is dropped.
        const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                      static_cast<unsigned char>(p >> 8),
                                      static_cast<unsigned char>(p)};
        std::fwrite(rgb, 1, 3, f);
    }
    std::fclose(f);
}

// Takes the font and size from the last set_text_style, so that call has to come first.
void text_at(GraphicsLayer& g, int x, int y, const char* text, int colour) {
    g.set_colour(colour);
    g.draw_text(x, y, text);
}

TEST(FontSamples, DISABLED_WritesSampleImages) {
    HeadlessDisplay display;
    GraphicsLayer g(display);
    g.open_graphics();

    // The title screen's texts.
    g.set_fill_style(fill::light_slash, 8);
    // The fill comes before the texts because it stops only at colour 1; text already drawn in
    // colour 15 would be painted over.
    g.flood_fill(0, 0, 1);
    g.set_text_style(font::gothic, 0, 7);
    text_at(g, 216, 15, "Dungeons", 15);
    text_at(g, 239, 62, "Dragons", 15);
    // The same words again, one pixel further left in colour 1. Where the two overlap the later
    // one wins, which leaves an edge of colour 15 on the right.
    text_at(g, 215, 15, "Dungeons", 1);
    text_at(g, 238, 62, "Dragons", 1);
    g.set_text_style(font::gothic, 0, 15);
    text_at(g, 159, 14, "&", 1);
    text_at(g, 161, 15, "&", 15);
    text_at(g, 160, 14, "&", 15);
    text_at(g, 162, 15, "&", 1);
    g.set_text_style(font::sans_serif, 0, 5);
    text_at(g, 125, 150, "Character Generator", 14);
    g.set_text_style(font::sans_serif, 0, 2);
    text_at(g, 125, 19, "Advanced", 15);
    text_at(g, 270, 220, "Version 4.1", 4);
    text_at(g, 250, 240, "(EGA Graphics)", 4);
    text_at(g, 360, 125, "2nd Edition", 4);
    g.set_text_style(font::default8x8, 0, 1);
    text_at(g, 310, 270, "Written by", 15);
    text_at(g, 277, 284, "the Vellamor project", 15);
    text_at(g, 8, 300, "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ", 15);
    text_at(g, 8, 312, "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~", 15);
    // Saved before set_graphics_mode clears the page, since both pictures are drawn on the same
    // layer.
    write_ppm(g, "/tmp/vellamor-title-sample.ppm");

    g.set_graphics_mode();
    // Exchanges what entries 0 and 3 show. The pixels keep their numbers, so the background is
    // still 0 for drawing and filling.
    g.set_palette(0, 3);
    g.set_palette(3, 0);
    g.set_colour(1);
    g.rectangle(20, 100, 500, 345);
    g.set_fill_style(fill::solid, 1);
    // The seed lies one pixel inside the corner (20, 100). On the outline itself it would meet the
    // border colour and fill nothing.
    g.flood_fill(21, 101, 1);
    g.set_text_style(font::small, 0, 7);
    text_at(g, 16, 9, "Create a Character", 15);
    text_at(g, 300, 9, "Information", 15);
    g.set_text_style(font::small, 0, 6);
    text_at(g, 30, 40, "Chance of spell failure", 15);
    text_at(g, 300, 40, "Chaotic Neutral  *alfling  Female", 14);
    text_at(g, 30, 54, "Magical defense adjustment", 15);
    text_at(g, 300, 54, "Vellamor Version 4.1", 14);
    text_at(g, 30, 68, "Bend Bars/lift gates roll", 15);
    g.set_text_style(font::triplex, 0, 1);
    text_at(g, 18, 80, "Press F1 for Help", 14);
    text_at(g, 300, 80, "ESC to Exit", 14);
    g.set_text_style(font::small, 0, 5);
    const char* lines[] = {
        "The number of shots a missile weapon can make in a round; 3/2",
        "One of the six basic scores that describe a character's",
        "natural talents: Strength, Dexterity, Constitution,",
        "Str: 18/00  Hit Prob:+3  Damage:+6  Weight Allow:+350  Bend:40",
        "FileName: ABCDEFGH   Save (Y/N)?  0123456789 (C) [x] {y} @#%",
        "General Information - This  just  tells  you some information",
    };
    int y = 110;
    for (const char* line : lines) {
        text_at(g, 30, y, line, 15);
        y += 14;
    }
    // Six lines of 14 px take y from 110 to 194, so the three texts below start at 204, 239 and
    // 274.
    g.set_text_style(font::sans_serif, 0, 2);
    text_at(g, 30, y + 10, "General Information", 14);
    text_at(g, 30, y + 45, "Create a Character", 15);
    g.set_text_style(font::sans_serif, 0, 1);
    text_at(g, 240, y + 80, "Press a key. . .", 14);
    write_ppm(g, "/tmp/vellamor-text-sample.ppm");
}

}  // namespace
}  // namespace vellamor
