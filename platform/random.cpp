#include "platform/random.h"

namespace vellamor {

std::uint64_t Random::next() {
    // splitmix64: small, fast and well distributed for a game's dice.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int Random::random_below(int n) {
    if (n < 1) return 0;
    // Rejection keeps the draw exactly uniform.
    const std::uint64_t range = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t value;
    do {
        value = next();
    } while (value >= limit);
    return static_cast<int>(value % range);
}

void Random::seed_with(std::uint64_t seed) { state_ = seed; }

void Random::seed_from_clock(Clock& clock) {
    const TimeOfDay t = clock.time_of_day();
    seed_with(((static_cast<std::uint64_t>(t.hours) * 60 + t.minutes) * 60 + t.seconds) * 100 +
              t.hundredths);
}

}  // namespace vellamor
