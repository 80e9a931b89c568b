// Every text of the creation screens, the sheet and the command box fits
// inside the box it is drawn in, with the fonts as they are. With
// VELLAMOR_SHOTS set to a directory, the screens are also written there as
// PPM pictures to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/support/create_test_support.h"
#include "graphics/creation/character_menu.h"
#include "rules/classes.h"
#include "graphics/creation/create_character.h"
#include "graphics/kit/start_graphics.h"

namespace vellamor {
namespace {

using testing::SmallFontRaster;

int width_in(int size, const std::string& text) {
    return SmallFontRaster(size).g.text_width(text);
}

// The columns a text's strokes cover.
int ink_width(int size, const char* text) {
    SmallFontRaster raster(size);
    const GraphicsLayer& g = raster.g;
    raster.g.draw_text(100, 100, text);
    int left = 640, right = -1;
    for (int y = 80; y < 140; ++y)
        for (int x = 80; x < 140; ++x)
            if (g.pixel(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

TEST(CreateScreens, TextsFitTheirBoxes) {
    struct Fit {
        int size, x;
        std::string text;
        int right;  // the box's inner edge
    };
    std::vector<Fit> fits{
        {7, 16, "Create a Character", 252},
        {6, 383, "Vellamor Version 4.1", 607},
        {6, 383, "By the Vellamor project", 607},
        {6, 383, "C++, GNU C++ and SDL2", 607},
        {6, 50, "5. Use my method, average rolls from 12 to 16.", 540},
        {6, 50, "4. Roll 3d6 twelve times, choose the best six.", 540},
        {6, 145, "*alfling", 230},
        {6, 175, "Chaotic Neutral", 320},
        {6, 385, "Female", 450},
        {6, 207, "Enter this character's name:", 480},
        {6, 200 + 10 * 26, "W", 475},
        {6, 115, "Press a key to go to the Character Menu", 500},
        {5, 480, "'S' to Save/Quit", 620},
        {5, 490, "Are you sure?", 620},
        {5, 500, "Printing. . .", 620},
        {5, 475, "Disk write-protected", 620},
        {5, 472, "FileName:         ", 620},
    };
    for (int code = 1; code <= class_count; ++code)
        fits.push_back({6, code <= 15 ? 145 : 360, class_name(code, Edition::graphics),
                        code <= 15 ? 360 : 530});
    for (const Fit& f : fits) EXPECT_LE(f.x + width_in(f.size, f.text), f.right) << f.text;
    // Name letters and save letters stand 10 and 9 pixels apart: no glyph's ink is wider.
    for (const char* glyph : {"W", "M", "w"}) {
        EXPECT_LE(ink_width(6, glyph), 10) << glyph;
        EXPECT_LE(ink_width(5, glyph), 9) << glyph;
    }
}

// Looking at the screens: stops the chain at each stage and writes a picture.
TEST(CreateScreens, Pictures) {
    const char* dir = std::getenv("VELLAMOR_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "set VELLAMOR_SHOTS to a directory to write the pictures";
    struct Shot {
        const char* name;
        std::function<void(ScriptedInput&)> keys;
    };
    const std::vector<Shot> shots{
        {"method", [](ScriptedInput&) {}},
        {"race", [](ScriptedInput& in) { in.at(1230).key('5'); }},
        {"class", [](ScriptedInput& in) { in.at(1230).key('5').key(key::enter); }},
        {"alignment",
         [](ScriptedInput& in) { in.at(1230).key('5').key(key::enter).key(key::enter); }},
        {"sex", [](ScriptedInput& in) { in.at(1230).key('5').type("\r\r\r"); }},
        {"name",
         [](ScriptedInput& in) { in.at(1230).key('5').type("\r\r\r\rTom Quill of Harrow"); }},
        {"prompt", [](ScriptedInput& in) { in.at(1230).key('5').type("\r\r\r\rTom Quill\r"); }},
        {"sheet", [](ScriptedInput& in) { in.at(1230).key('5').type("\r\r\r\rTom Quill\r a"); }},
        {"save", [](ScriptedInput& in) { in.at(1230).key('5').type("\r\r\r\rTom Quill\r shero"); }},
    };
    for (const Shot& s : shots) {
        HeadlessPlatform h;
        s.keys(h.input);
        try {
            h.run(create_character);
        } catch (const ScriptExhausted&) {
        }
        testing::write_ppm(h.graphics, std::string(dir) + "/" + s.name + ".ppm");
    }
}

}  // namespace
}  // namespace vellamor
