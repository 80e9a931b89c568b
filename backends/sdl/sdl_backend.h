#pragma once
// The graphics edition's real machine: one SDL2 window that shows the
// raster's shown page, the keyboard as PC key codes, the clock and the bell.
// All waiting blocks on SDL's event queue, so an idle program uses no CPU.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace vellamor {

class SdlBackend : public Display, public Keyboard, public Clock, public ConsoleSink {
public:
    SdlBackend() = default;
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // The raster the window shows. Set once, before the first open.
    void attach(const GraphicsLayer& graphics) { graphics_ = &graphics; }
    // Closes the window and SDL; the terminal gets a line end if a text was
    // left on it without one.
    void shut_down();

    // Display: the window is made at the first open and kept for the run.
    bool open() override;
    void close() override;

    // Keyboard. Closing the window ends the run (status 0) from any wait.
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
    void handle(const SDL_Event& event);
    void present_if_changed();
    void present();
    void queue_key(int code);
    void queue_extended(int scan_code);

    const GraphicsLayer* graphics_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool video_started_ = false;
    bool video_failed_ = false;
    bool showing_graphics_ = false;
    bool needs_present_ = true;
    std::uint64_t presented_version_ = 0;
    std::vector<std::uint32_t> argb_;

    std::deque<int> keys_;
    // A keypad key is queued from its key event; the text event that
    // follows it (with NumLock on) must not queue its digit a second time.
    char suppressed_text_ = 0;

    std::uint32_t audio_device_ = 0;
    bool audio_failed_ = false;
    bool terminal_line_open_ = false;
};

}  // namespace vellamor
