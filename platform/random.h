#pragma once
// Uniform random numbers. A Random starts from a fixed state, so that a run
// that never seeds draws the same numbers every time (and tests are
// repeatable); the creation chain seeds it from the clock.

#include <cstdint>

#include "platform/keyboard.h"

namespace vellamor {

class Random {
public:
    Random() = default;
    explicit Random(std::uint64_t seed) { seed_with(seed); }

    // A uniform whole number from 0 to n - 1; 0 when n < 1.
    int random_below(int n);
    // Seeds from the time of day (hours, minutes, seconds, hundredths).
    void seed_from_clock(Clock& clock);
    void seed_with(std::uint64_t seed);

private:
    std::uint64_t next();
    std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

}  // namespace vellamor
