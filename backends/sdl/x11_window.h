#pragma once
// The window's own hold on its X connection, beside SDL's, for two things
// SDL does at a cost the program need not pay:
// - Waiting. SDL's wait for events reads the connection over and over
//   before it blocks; here the program blocks in poll() on the connection's
//   descriptor and the stop pipe (stop_request.h) and pumps SDL once when
//   either has something.
// - Sending pixels where the X server has no shared memory (a remote
//   display). SDL would send every changed window row as pixels; a row of
//   the window that repeats the one above it (the raster's rows are scaled
//   up by whole rows) is instead copied inside the server from the row
//   above, in an off-screen copy of the window, so that each raster row
//   crosses the connection once. The pixels shown are the same.
// Elsewhere (Wayland, or X11 with shared memory) SDL's own ways are kept.

#include <cstdint>
#include <vector>

#include "platform/frame_painter.h"

struct SDL_Window;

namespace vellamor {

class X11Window {
  public:
    X11Window() = default;
    ~X11Window();
    X11Window(const X11Window&) = delete;
    X11Window& operator=(const X11Window&) = delete;

    // Takes the window's X connection; false (and nothing held) when the
    // window is not an X11 window.
    bool attach(SDL_Window* window);
    void detach();
    bool attached() const { return display_ != nullptr; }

    // Sends what is written so far and blocks until the connection has
    // something to read, `extra_fd` is readable, or `timeout_ms` passes
    // (-1: no limit).
    void wait(int extra_fd, int timeout_ms);

    // Whether the window's pixels go through update() instead of SDL.
    bool sends_pixels() const { return sends_pixels_; }
    // The window's pixels (a buffer of the window's own format, 32 bits a
    // pixel) at their current size; false when they cannot be sent here,
    // and SDL sends them.
    bool use_pixels(std::uint32_t* pixels, int pitch, int width, int height);
    void update(const std::vector<PixelRect>& rects);

  private:
    void free_pixels();

    void* display_ = nullptr;
    unsigned long window_ = 0;
    bool shared_memory_ = true;
    bool sends_pixels_ = false;
    // The off-screen copy of the window, its graphics context and an image
    // header over the program's buffer.
    unsigned long pixmap_ = 0;
    void* gc_ = nullptr;
    void* image_ = nullptr;
    const std::uint32_t* pixels_ = nullptr;
    int pitch_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace vellamor
