/*
 * Plays a queue of timed keys against a clock that moves only when a key is read or a delay is
 * asked for. The scripting calls append keys at the time last set, and reads take them in that
 * order, not sorted by time.
 */
#include "platform/headless/scripted_input.h"

#include <algorithm>

namespace vellamor {

ScriptedInput& ScriptedInput::at(std::int64_t ms) {
    script_ms_ = ms;
    return *this;
}

ScriptedInput& ScriptedInput::key(int code) {
    keys_.push_back({script_ms_, code});
    last_key_ms_ = std::max(last_key_ms_, script_ms_);
    return *this;
}

ScriptedInput& ScriptedInput::type(std::string_view text) {
    for (char c : text) key(static_cast<unsigned char>(c));
    return *this;
}

ScriptedInput& ScriptedInput::extended(int scan_code) {
    key(0);
    return key(scan_code);
}

int ScriptedInput::read_key() {
    if (keys_.empty()) throw ScriptExhausted{now_ms_};
    const Timed next = keys_.front();
    keys_.pop_front();
    // Waiting is a jump: at 200 ms, a key due at 500 sets the clock to 500, while one due at 100
    // leaves it at 200.
    now_ms_ = std::max(now_ms_, next.at_ms);
    ++reads_;
    return next.code;
}

bool ScriptedInput::key_pressed() {
    return !keys_.empty() && keys_.front().at_ms <= now_ms_;
}

void ScriptedInput::delay_ms(int ms) {
    if (ms > 0) now_ms_ += ms;
    if (keys_.empty() && now_ms_ > last_key_ms_ + idle_limit_ms) throw ScriptExhausted{now_ms_};
}

TimeOfDay ScriptedInput::time_of_day() {
    // A fixed noon plus the virtual time, so seeding is repeatable.
    const std::int64_t hundredths = now_ms_ / 10;
    // At 3723450 ms, hundredths is 372345 and the result is 13:02:03.45.
    TimeOfDay t;
    t.hundredths = static_cast<int>(hundredths % 100);
    t.seconds = static_cast<int>(hundredths / 100 % 60);
    t.minutes = static_cast<int>(hundredths / 6000 % 60);
    t.hours = static_cast<int>((12 + hundredths / 360000) % 24);
    return t;
}

}  // namespace vellamor
