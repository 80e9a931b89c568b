#pragma once
// What the window is when it opens: its size on the desktop, and the name
// and icon by which the desktop matches it with its menu entry.

#include <cstdint>

namespace vellamor {

struct WindowSize {
    int width = 0, height = 0;
};

// The window's first size on a work area (the desktop less its panels) of
// `usable_width` x `usable_height`: the largest whole-number scale of the
// 640 x 480 picture that fits with room for the window's title bar and
// frame; on a work area too small for 640 x 480, the raster unscaled
// (640 x 350), else the largest 4:3 shape that fits. Never larger than the
// work area.
WindowSize fitting_window_size(int usable_width, int usable_height);

// Room left around the window for its frame: the title bar and the bottom
// border, and the borders at the sides.
constexpr int frame_height_allowance = 64;
constexpr int frame_width_allowance = 16;

// The window's class (X11's WM_CLASS, Wayland's application id): the
// desktop entry's name, which the entry also gives as StartupWMClass.
constexpr const char* window_class = "org.vellamor.Vellamor";

// The window's icon, the menu entry's icon at 48 x 48 pixels: each pixel
// 0xAARRGGBB, row by row from the top left.
constexpr int window_icon_size = 48;
extern const std::uint32_t window_icon_argb[window_icon_size * window_icon_size];

}  // namespace vellamor
