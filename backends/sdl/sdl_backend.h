#pragma once
// The graphics edition's real machine: one SDL2 window that shows the
// raster's shown page, the keyboard as PC key codes, the clock and the bell.
// All waiting blocks on the window system's connection (or SDL's event
// queue), so an idle program uses no CPU.
// The window's own pixels are painted by the program, scaled by whole
// numbers where the size allows, and only the parts the raster reports as
// changed are painted and sent to the window system.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "backends/sdl/x11_window.h"
#include "platform/console.h"
#include "platform/frame_painter.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace vellamor {

class SdlBackend : public Display, public Keyboard, public Clock, public ConsoleSink {
  public:
    SdlBackend() = default;
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // The raster the window shows. Set once, before the first open; the
    // backend takes the raster's changes as it presents them.
    void attach(GraphicsLayer& graphics) { graphics_ = &graphics; }
    // Closes the window and SDL; the terminal gets a line end if a text was
    // left on it without one.
    void shut_down();

    // Display: the window is made at the first open and kept for the run.
    bool open() override;
    void close() override;

    // Keyboard. Closing the window ends the run (status 0), and a stop
    // signal with 128 + its number, from any wait or read.
    int read_key() override;
    bool key_pressed() override;

    // Clock.
    void delay_ms(int ms) override;
    TimeOfDay time_of_day() override;

    // ConsoleSink: the console's texts are echoed on standard output.
    void bell() override;
    void text_written(std::string_view cp437) override;

  private:
    bool start_video();
    bool make_window();
    void set_window_icon();
    // SDL's event filter: keys become key codes as they arrive, however
    // many, and a close is noted at once; returns whether SDL keeps the event.
    static int take_input(void* backend, SDL_Event* event);
    void translate(const SDL_Event& event);
    void handle(const SDL_Event& event);
    // Moves every event SDL holds into the key queue; ends the run on a
    // close or a stop signal.
    void drain_events();
    // While keys are queued the window system is still read now and then,
    // so that a close or a signal is seen behind a burst of keys.
    void drain_events_now_and_then();
    void end_if_stopped();
    // Blocks until the window system or a stop has something (at most
    // `timeout_ms`, -1: no limit), then takes what arrived.
    void wait_for_events(int timeout_ms);
    void present_if_changed();
    // The window's events read while something else waits (stop_request.h):
    // whether the window was closed.
    static bool closed_while_waiting();
    // The window's pixels (and whether painting goes through a buffer of our own).
    bool fetch_surface();
    void update_window(const std::vector<PixelRect>& rects);
    void queue_key(int code);
    void queue_extended(int scan_code);

    GraphicsLayer* graphics_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    // A 32-bit buffer painted in place of a window surface of another depth.
    SDL_Surface* paint_surface_ = nullptr;
    FramePainter painter_;
    X11Window x11_;
    bool video_started_ = false;
    bool video_failed_ = false;
    bool showing_graphics_ = false;
    // The whole window is painted at the next present: new, resized, exposed, or text mode.
    bool needs_whole_ = true;
    std::uint64_t last_drain_ms_ = 0;

    std::deque<int> keys_;
    // A keypad key is queued from its key event; the text event that
    // follows it (with NumLock on) must not queue its digit a second time.
    char suppressed_text_ = 0;
    // The modifiers of the key press the window system reported last.
    std::uint16_t press_modifiers_ = 0;
    bool have_press_modifiers_ = false;
    bool input_wake_queued_ = false;
    bool close_requested_ = false;

    std::uint32_t audio_device_ = 0;
    bool audio_failed_ = false;
    bool terminal_line_open_ = false;
};

}  // namespace vellamor
