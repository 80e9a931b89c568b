#pragma once
// Keyboard and clock for tests: keys come from a script, each at a chosen
// virtual time, and delays cost no real time. A read with no key left in the
// script, or a wait that goes on long after the script's last key, throws
// ScriptExhausted so that a test never hangs.

#include <cstdint>
#include <deque>
#include <string_view>

#include "platform/keyboard.h"

namespace vellamor {

struct ScriptExhausted {
    std::int64_t at_ms = 0;
};

class ScriptedInput : public Keyboard, public Clock {
  public:
    // The keys that follow arrive at this virtual time (milliseconds from the start).
    ScriptedInput& at(std::int64_t ms);
    // One character code.
    ScriptedInput& key(int code);
    // Each byte of `text` as a key.
    ScriptedInput& type(std::string_view text);
    // An extended key: 0 and then its scan code.
    ScriptedInput& extended(int scan_code);

    int read_key() override;
    bool key_pressed() override;
    void delay_ms(int ms) override;
    TimeOfDay time_of_day() override;

    std::int64_t now_ms() const { return now_ms_; }
    std::size_t keys_left() const { return keys_.size(); }
    int reads() const { return reads_; }
    // Virtual time allowed past the last key before a wait gives up.
    std::int64_t idle_limit_ms = 10 * 60 * 1000;

  private:
    struct Timed {
        std::int64_t at_ms;
        int code;
    };
    std::deque<Timed> keys_;
    std::int64_t script_ms_ = 0;
    std::int64_t now_ms_ = 0;
    std::int64_t last_key_ms_ = 0;
    int reads_ = 0;
};

}  // namespace vellamor
