// The window's first size on desktops large and small, and its icon.
#include "backends/sdl/window_shape.h"

#include <gtest/gtest.h>

#include <string>

namespace vellamor {
namespace {

TEST(WindowShape, TheLargestWholeScaleThatFitsTheWorkAreaWithItsFrame) {
    struct Case {
        int usable_width, usable_height;  // the desktop less its panels
        int width, height;
    };
    const Case cases[] = {
        {1920, 1080, 1280, 960},  // full HD: twice the picture, with room for the title bar
        {1920, 1053, 1280, 960},  // ... less a top panel
        {1600, 1200, 1280, 960},
        {2560, 1440, 1280, 960},  // three times would leave no room for the frame
        {2560, 1600, 1920, 1440},
        {3840, 2160, 2560, 1920},
        {1280, 1024, 640, 480},  // 1280 wide leaves no room for the side borders
        {1366, 768, 640, 480},
        {800, 600, 640, 480},
        {640, 480, 640, 480},  // too small for the frame: the picture fills the area
        {700, 400, 640, 350},  // the raster unscaled
        {320, 200, 266, 200},  // the largest 4:3 shape that fits
        {0, 0, 640, 480},      // no work area known
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.usable_width) + "x" + std::to_string(c.usable_height));
        const WindowSize size = fitting_window_size(c.usable_width, c.usable_height);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
        if (c.usable_width > 0) {
            EXPECT_LE(size.width, c.usable_width);
            EXPECT_LE(size.height, c.usable_height);
        }
    }
}

TEST(WindowShape, TheIconIsTheMenuEntrysIconWithItsTransparency) {
    int clear = 0, solid = 0;
    for (const std::uint32_t pixel : window_icon_argb) {
        clear += (pixel >> 24) == 0 ? 1 : 0;
        solid += (pixel >> 24) == 0xFF ? 1 : 0;
    }
    EXPECT_GT(solid, window_icon_size * window_icon_size / 4);
    EXPECT_GT(clear, 0);  // the corners show the desktop behind
}

}  // namespace
}  // namespace vellamor
