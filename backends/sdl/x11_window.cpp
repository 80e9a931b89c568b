/*
 * Waits on the X connection and, where the server has no shared memory, sends the painted pixels
 * to the window itself. attach borrows SDL's display and window, use_pixels wraps the caller's
 * buffer and makes a pixmap of its size, and update carries changed rectangles through that pixmap
 * to the window. The buffer stays the caller's and must live until the next use_pixels or detach.
 * Builds without X11 get stubs that do nothing or return false.
 */
#include "backends/sdl/x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#endif

namespace vellamor {

X11Window::~X11Window() {
    detach();
}

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

::Display* as_display(void* display) {
    return static_cast<::Display*>(display);
}

}  // namespace

bool X11Window::attach(SDL_Window* window) {
    // Frees what belongs to the previous window while display_ still names the connection it was
    // made on.
    detach();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return false;
    display_ = info.info.x11.display;
    window_ = info.info.x11.window;
    // SDL hands the window's pixels over in shared memory wherever the
    // server offers it; only where it does not are they sent from here.
    shared_memory_ = XShmQueryExtension(as_display(display_)) != 0;
    return true;
}

void X11Window::detach() {
    free_pixels();
    display_ = nullptr;
    window_ = 0;
}

void X11Window::free_pixels() {
    ::Display* display = as_display(display_);
    if (image_ != nullptr) {
        auto* image = static_cast<XImage*>(image_);
        // XDestroyImage would otherwise free the pixels along with the image.
        image->data = nullptr;  // the buffer is SDL's
        XDestroyImage(image);
    }
    if (gc_ != nullptr) XFreeGC(display, static_cast<GC>(gc_));
    if (pixmap_ != 0) XFreePixmap(display, pixmap_);
    image_ = nullptr;
    gc_ = nullptr;
    pixmap_ = 0;
    pixels_ = nullptr;
    sends_pixels_ = false;
}

void X11Window::wait(int extra_fd, int timeout_ms) {
    if (display_ == nullptr) return;
    ::Display* display = as_display(display_);
    // Requests still in Xlib's buffer would not reach the server during the poll, and their
    // replies or events could never end it.
    XFlush(display);
    // Events Xlib has read already are SDL's to take at once.
    if (XEventsQueued(display, QueuedAlready) > 0) return;
    // A negative extra_fd is left out by the count, so only the connection is watched.
    pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {extra_fd, POLLIN, 0}};
    const nfds_t count = extra_fd >= 0 ? 2 : 1;
    // A signal handler's interruption starts the poll again with the full timeout.
    while (::poll(fds, count, timeout_ms) < 0 && errno == EINTR) {
    }
}

bool X11Window::use_pixels(std::uint32_t* pixels, int pitch, int width, int height) {
    free_pixels();
    // With shared memory this returns false and update does nothing, as SDL sends the pixels.
    if (display_ == nullptr || shared_memory_ || pixels == nullptr || width <= 0 || height <= 0)
        return false;
    ::Display* display = as_display(display_);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window_, &attributes) == 0) return false;
    XImage* image =
        XCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap,
                     0, reinterpret_cast<char*>(pixels), static_cast<unsigned>(width),
                     static_cast<unsigned>(height), 32, pitch * 4);
    if (image == nullptr) return false;
    // Rows are read as 32-bit words, so a visual with another pixel size is refused.
    if (image->bits_per_pixel != 32) {
        image->data = nullptr;
        XDestroyImage(image);
        return false;
    }
    image_ = image;
    pixmap_ = XCreatePixmap(display, window_, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), static_cast<unsigned>(attributes.depth));
    XGCValues values{};
    values.graphics_exposures = False;  // copies inside the server send no events back
    gc_ = XCreateGC(display, pixmap_, GCGraphicsExposures, &values);
    pixels_ = pixels;
    pitch_ = pitch;
    width_ = width;
    height_ = height;
    sends_pixels_ = true;
    return true;
}

void X11Window::update(const std::vector<PixelRect>& rects) {
    if (!sends_pixels_) return;
    ::Display* display = as_display(display_);
    auto* image = static_cast<XImage*>(image_);
    GC gc = static_cast<GC>(gc_);
    for (const PixelRect& r : rects) {
        const int left = std::max(r.x, 0);
        // Clips to the buffer: x = -4 with width 10 gives left 0 and right 6.
        const int top = std::max(r.y, 0);
        const int right = std::min(r.x + r.width, width_);
        const int bottom = std::min(r.y + r.height, height_);
        if (left >= right || top >= bottom) continue;
        const auto width = static_cast<unsigned>(right - left);
        const std::size_t row_bytes = width * sizeof(std::uint32_t);
        for (int y = top; y < bottom; ++y) {
            const std::uint32_t* row = pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_ + left;
            // A row equal to the one above is copied inside the server instead of being sent, so a
            // picture scaled by two sends about half its rows. The top row is always sent, because
            // the pixmap's row above it lies outside this rectangle and may be out of date.
            if (y > top && std::memcmp(row, row - pitch_, row_bytes) == 0)
                XCopyArea(display, pixmap_, pixmap_, gc, left, y - 1, width, 1, left, y);
            else
                XPutImage(display, pixmap_, gc, image, left, y, left, y, width, 1);
        }
        // The window gets the finished rectangle in one copy, not row by row.
        XCopyArea(display, pixmap_, window_, gc, left, top, width,
                  static_cast<unsigned>(bottom - top), left, top);
    }
    XFlush(display);
}

#else

bool X11Window::attach(SDL_Window*) {
    return false;
}
void X11Window::detach() {}
void X11Window::free_pixels() {}
void X11Window::wait(int, int) {}
bool X11Window::use_pixels(std::uint32_t*, int, int, int) {
    return false;
}
void X11Window::update(const std::vector<PixelRect>&) {}

#endif

}  // namespace vellamor
