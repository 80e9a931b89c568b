#pragma once
// The graphics edition's machine in a web browser: the raster presented into
// the page's canvas, keys from the page's key events as PC key codes, the
// clock and the bell. The program's blocking waits suspend it (emscripten's
// ASYNCIFY) until a key arrives or the wait's time is up, so the browser
// stays responsive and an idle program uses no CPU.
//
// The page's side of each call is web/vellamor-page.js.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/web/screen_texts.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"

namespace vellamor {

class WebBackend : public Display, public Keyboard, public Clock, public ConsoleSink {
  public:
    // The page's key events reach the one backend made for the run.
    WebBackend();
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // The raster the canvas shows, whose texts the page is told of. Set
    // once, before the first open.
    void attach(GraphicsLayer& graphics) {
        graphics_ = &graphics;
        texts_.emplace(graphics);
        graphics.watch_texts(&*texts_);
    }

    // A key event of the page; false when the key is not one of the
    // program's, so that the browser keeps it.
    bool key_event(std::string_view code, std::string_view key, bool ctrl, bool alt, bool meta);

    // The run is over: the page says so and how it ended.
    void program_ended(const ProgramEnd& end);

    // Display: the canvas is always there.
    bool open() override;
    void close() override;

    int read_key() override;
    bool key_pressed() override;

    void delay_ms(int ms) override;
    TimeOfDay time_of_day() override;

    void bell() override;
    void text_written(std::string_view cp437) override;

  private:
    void present_if_changed();

    const GraphicsLayer* graphics_ = nullptr;
    bool showing_graphics_ = false;
    bool needs_present_ = true;
    std::uint64_t presented_version_ = 0;
    std::vector<std::uint32_t> rgba_;
    std::optional<ScreenTexts> texts_;
    std::string sent_texts_;
    std::deque<int> keys_;
};

}  // namespace vellamor
