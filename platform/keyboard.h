#pragma once
// Keyboard and timing: the waits of the program. Every real implementation
// shows the screen (graphics raster or text console) before it waits, so a
// screen appears exactly when the program stops to wait, never half drawn.

#include <cstdint>

namespace vellamor {

// Character codes the screens test.
namespace key {
constexpr int bell = 7;
constexpr int backspace = 8;
constexpr int enter = 13;
constexpr int escape = 27;
}  // namespace key

// Scan codes that follow a 0 for an extended key, as the PC keyboard gives them.
namespace scan {
constexpr int f1 = 59, f2 = 60, f3 = 61, f4 = 62, f5 = 63, f6 = 64, f7 = 65, f8 = 66, f9 = 67,
              f10 = 68;
constexpr int home = 71, up = 72, page_up = 73, left = 75, right = 77, end = 79, down = 80,
              page_down = 81, insert = 82, del = 83;
constexpr int f11 = 133, f12 = 134;
}  // namespace scan

class Keyboard {
  public:
    virtual ~Keyboard() = default;
    // Waits for a key and returns its code, 1-255 for a key with a character;
    // a key without one returns 0 and then its scan code on the next call.
    // Keys typed earlier wait in order (type-ahead).
    virtual int read_key() = 0;
    // Whether a key (or the second code of an extended key) is waiting. Does not wait.
    virtual bool key_pressed() = 0;
};

struct TimeOfDay {
    int hours = 0, minutes = 0, seconds = 0, hundredths = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    // Waits `ms` milliseconds; keys typed meanwhile are kept for later reads.
    virtual void delay_ms(int ms) = 0;
    // The local time of day, for seeding the random numbers.
    virtual TimeOfDay time_of_day() = 0;
};

// The machine's local time of day, for the real clocks of the backends.
TimeOfDay local_time_of_day();

}  // namespace vellamor
