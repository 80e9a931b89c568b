// The player's fixed seed: one sequence per seed, whatever the clock says.
#include <gtest/gtest.h>

#include "platform/headless/scripted_input.h"
#include "platform/random.h"

namespace vellamor {
namespace {

// The clock moves before the seeding, so `ms` adds to whatever time earlier calls on the same
// clock have reached.
std::vector<int> draws_after_clock_seeding(Random& r, ScriptedInput& clock, int ms) {
    std::vector<int> out;
    clock.delay_ms(ms);
    r.seed_from_clock(clock);
    for (int i = 0; i < 8; ++i) out.push_back(r.random_below(1000));
    return out;
}

TEST(RandomSeed, AFixedSeedIsKeptThroughClockSeeding) {
    ScriptedInput early, late;
    Random a, b, unfixed;
    a.fix_seed(42);
    b.fix_seed(42);
    EXPECT_EQ(draws_after_clock_seeding(a, early, 10), draws_after_clock_seeding(b, late, 98'765));
    Random c;
    c.fix_seed(43);
    ScriptedInput same;
    EXPECT_NE(draws_after_clock_seeding(c, same, 10), draws_after_clock_seeding(a, same, 10));
    // Without a fixed seed the clock still decides.
    ScriptedInput other;
    // Both calls share one clock: whichever runs first, the second seeds at 5010 ms, so the two
    // seeding times differ.
    EXPECT_NE(draws_after_clock_seeding(unfixed, other, 10),
              draws_after_clock_seeding(unfixed, other, 5'000));
}

TEST(RandomSeed, TheSettingIsAWholeNumberOrNothing) {
    struct Case {
        const char* text;
        // Empty both for an absent setting and for a refused one; `valid` tells them apart. Being
        // optional, it also keeps a seed of 0 distinct from no seed.
        std::optional<std::uint64_t> seed;
        bool valid;
    };
    // The largest accepted value is 2^64 - 1; one more must be refused, not wrapped to 0 or
    // clamped. A sign, a trailing letter and a leading space are refused too, though strtoull
    // would let them by.
    const Case cases[] = {
        {nullptr, std::nullopt, true},
        {"", std::nullopt, true},
        {"0", 0, true},
        {"1234", 1234, true},
        {"18446744073709551615", UINT64_MAX, true},
        {"18446744073709551616", std::nullopt, false},
        {"-1", std::nullopt, false},
        {"12a", std::nullopt, false},
        {" 7", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "(absent)" : c.text);
        const SeedSetting s = parse_seed_setting(c.text);
        EXPECT_EQ(s.seed, c.seed);
        EXPECT_EQ(s.valid, c.valid);
    }
}

}  // namespace
}  // namespace vellamor
