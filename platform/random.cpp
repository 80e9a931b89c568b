/*
 * Steps a 64-bit state and mixes it into draws, so equal seeds give equal sequences. Once fix_seed
 * has run, seed_from_clock leaves the state alone, though seed_with still replaces it.
 */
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
    // The limit is a multiple of range, so each remainder is equally likely below it. For n = 6
    // the remainder taken off is 3, and only the top four 64-bit values are drawn again.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t value;
    do {
        value = next();
    } while (value >= limit);
    return static_cast<int>(value % range);
}

void Random::seed_with(std::uint64_t seed) {
    state_ = seed;
}

void Random::fix_seed(std::uint64_t seed) {
    seed_with(seed);
    seed_fixed_ = true;
}

void Random::seed_from_clock(Clock& clock) {
    if (seed_fixed_) return;
    const TimeOfDay t = clock.time_of_day();
    // Hundredths since midnight: 12:00:00.00 gives 4320000.
    seed_with(((static_cast<std::uint64_t>(t.hours) * 60 + t.minutes) * 60 + t.seconds) * 100 +
              t.hundredths);
}

SeedSetting parse_seed_setting(const char* text) {
    if (text == nullptr || *text == '\0') return {};
    std::uint64_t seed = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') return {std::nullopt, false};
        const auto digit = static_cast<std::uint64_t>(*c - '0');
        // Tested before multiplying, since the product would wrap: after 1844674407370955161 a
        // digit 5 still fits, and a 6 is refused.
        if (seed > (UINT64_MAX - digit) / 10) return {std::nullopt, false};
        seed = seed * 10 + digit;
    }
    return {seed, true};
}

}  // namespace vellamor
