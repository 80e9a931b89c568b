#include "backends/sdl/window_shape.h"

#include <algorithm>

#include "platform/frame_painter.h"
#include "platform/graphics.h"

namespace vellamor {

namespace {
// The raster is shown on a 4:3 screen, as on the monitors it was made for:
// its 350 rows stretch to fill the height of a 640 x 480 shape.
constexpr int picture_width = 640;
constexpr int picture_height = 480;
}  // namespace

WindowSize fitting_window_size(int usable_width, int usable_height) {
    if (usable_width <= 0 || usable_height <= 0) return {picture_width, picture_height};
    for (int scale = 8; scale >= 1; --scale) {
        const int w = picture_width * scale;
        const int h = picture_height * scale;
        if (w + frame_width_allowance <= usable_width &&
            h + frame_height_allowance <= usable_height)
            return {w, h};
    }
    // Too small for the frame as well: the window may fill the work area.
    if (picture_width <= usable_width && picture_height <= usable_height)
        return {picture_width, picture_height};
    if (GraphicsLayer::width <= usable_width && GraphicsLayer::height <= usable_height)
        return {GraphicsLayer::width, GraphicsLayer::height};
    const PixelRect area = picture_area(usable_width, usable_height);
    return {std::max(area.width, 1), std::max(area.height, 1)};
}

}  // namespace vellamor
