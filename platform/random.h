#pragma once
// Uniform random numbers. A Random starts from a fixed state, so that a run
// that never seeds draws the same numbers every time (and tests are
// repeatable); the creation chain seeds it from the clock.
//
// A player who wants reproducible rolls fixes the seed (VELLAMOR_SEED for the
// desktop programs, ?seed= in the web page's address): the run then draws one
// sequence from that seed, and seeding from the clock leaves it alone.

#include <cstdint>
#include <optional>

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
    // Starts the one sequence of a run with a fixed seed; later seeding from
    // the clock keeps it going instead of starting it anew.
    void fix_seed(std::uint64_t seed);

  private:
    std::uint64_t next();
    std::uint64_t state_ = 0x853c49e6748fea9bULL;
    bool seed_fixed_ = false;
};

// The seed of the player's setting: a whole number 0 to 2^64 - 1 in decimal
// digits. Nothing for an empty or absent setting; `valid` tells a setting
// that is present but not such a number, which the programs report and ignore.
struct SeedSetting {
    std::optional<std::uint64_t> seed;
    bool valid = true;
};
SeedSetting parse_seed_setting(const char* text);

}  // namespace vellamor
