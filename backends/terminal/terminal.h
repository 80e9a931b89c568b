#pragma once
// The text edition's real console, keyboard and clock: the console model
// shown in a terminal through ncursesw. The screen is brought up to date
// whenever the program waits (a key read, a key test, a delay), sending only
// the cells that changed since the last time.

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "backends/terminal/terminal_colours.h"
#include "backends/terminal/terminal_sequences.h"
#include "platform/console.h"
#include "platform/keyboard.h"

struct screen;  // the curses terminal

namespace vellamor {

class Terminal : public Keyboard, public Clock, public ConsoleSink {
  public:
    // Becomes the console's sink; the terminal is not touched until `start`.
    explicit Terminal(Console& console);
    ~Terminal() override;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Takes over the terminal (standard input and output must be one, of a
    // type that can place the cursor). Colours are used where the terminal
    // has them and NO_COLOR does not refuse them; without, the highlighted
    // entries are shown in reverse video. Returns an empty text, or why it could not.
    std::string start();
    // Gives the terminal back as it was. Safe to call more than once.
    void stop();
    // After `stop`: writes the console's last screen onto the terminal's
    // normal screen, so that it stays there when the program has ended
    // (not on a terminal too small to hold it).
    void leave_screen_on_terminal() const;

    int read_key() override;
    bool key_pressed() override;
    void delay_ms(int ms) override;
    TimeOfDay time_of_day() override;

    void bell() override;

  private:
    // Brings the terminal up to date with the console, or shows a notice
    // while the terminal is smaller than the console.
    void present();
    void paint_changes();
    // `take_input` while the size notice stands: the keys are dropped.
    void take_input_at_notice(int timeout_ms);
    // Waits at most `timeout_ms` (-1: without limit) for input and queues
    // the codes it brings. A signal that asks the program to end ends it here.
    void take_input(int timeout_ms);
    // Reads what the terminal has sent; false when it has gone.
    bool read_bytes();
    void queue(const std::vector<int>& codes);
    void follow_size_change();
    short colour_pair(int fg, int bg);

    Console& console_;
    ::screen* screen_ = nullptr;
    bool started_ = false;
    bool unicode_ = true;
    ColourDepth depth_ = ColourDepth::eight;
    bool colours_ = false;
    bool default_pair_free_ = false;  // pair 0 is the terminal's own colours, used for no cell
    KeyDecoder decoder_;
    // While the decoder holds an unfinished key: when it counts as complete.
    std::chrono::steady_clock::time_point escape_deadline_{};
    std::deque<int> typed_;  // PC codes waiting to be read
    std::array<Cell, Console::columns * Console::rows> shown_{};
    std::array<bool, Console::columns * Console::rows> shown_marks_{};
    bool shown_valid_ = false;  // whether `shown_` is what the terminal shows
    std::uint64_t shown_version_ = 0;
    std::map<int, short> pairs_;  // (fg, bg) -> colour pair
    int pair_limit_ = 0;
};

}  // namespace vellamor
