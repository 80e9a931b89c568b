/*
 * Checks the five ways of rolling abilities and the small sort that works on counted positions.
 * Most rolling tests start two generators from one seed, hand one to roll_abilities and draw from
 * the other by hand in the expected order. Equal results therefore fix the order and number of
 * draws as well as the arithmetic: one extra or missing draw puts the two out of step. A change to
 * that order would give existing seeds different characters.
 */
#include "rules/rolling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vellamor {
namespace {

constexpr std::array<Ability, 6> draw_order{Str, Dex, Con, Int, Wis, Cha};

// Takes one draw per die and adds 1, because random_below counts from 0. The number of draws
// matters as much as the total when a replay must stay in step.
int dice(Random& random, int count, int sides) {
    int total = 0;
    for (int i = 0; i < count; ++i) total += random.random_below(sides) + 1;
    return total;
}

TEST(Rolling, ScoresStayInEachMethodsRange) {
    struct Case {
        int method, low, high;
    };
    for (const Case c :
         {Case{1, 3, 18}, Case{2, 3, 18}, Case{3, 3, 18}, Case{4, 3, 18}, Case{5, 8, 18}}) {
        // Both start values lie outside every possible score, so the first score seen replaces
        // them.
        int seen_low = 99, seen_high = 0;
        for (std::uint64_t seed = 0; seed < 3000; ++seed) {
            Random random(seed);
            AbilitySet set;
            roll_abilities(c.method, set, random);
            for (const int score : set.scores()) {
                ASSERT_GE(score, c.low) << "method " << c.method;
                ASSERT_LE(score, c.high) << "method " << c.method;
                seen_low = std::min(seen_low, score);
                seen_high = std::max(seen_high, score);
            }
        }
        // Methods 4 and 5 make the extremes rare; the ends of 1 to 3 all show up.
        if (c.method <= 3) {
            EXPECT_EQ(seen_low, c.low) << "method " << c.method;
        }
        EXPECT_EQ(seen_high, c.high) << "method " << c.method;
    }
}

TEST(Rolling, DrawsAbilityByAbilityInStrDexConIntWisChaOrder) {
    for (std::uint64_t seed : {1u, 77u, 4242u}) {
        Random random(seed), replay(seed);
        AbilitySet set;
        roll_abilities(1, set, random);
        for (Ability a : draw_order) EXPECT_EQ(set.roll[a].score, dice(replay, 3, 6));

        Random random5(seed), replay5(seed);
        // The set still holds the scores of method 1, so method 5 has to overwrite every one of
        // them.
        roll_abilities(5, set, random5);
        for (Ability a : draw_order) {
            // The three draws give at least 0 + 0 + 0 and at most 2 + 4 + 4; adding 8 makes the
            // range 8 to 18.
            const int expected =
                replay5.random_below(3) + replay5.random_below(5) + replay5.random_below(5) + 8;
            EXPECT_EQ(set.roll[a].score, expected);
        }
    }
}

TEST(Rolling, MethodTwoRollsAllFirstsThenAllSecondsAndKeepsTheBetter) {
    bool saw_equal = false;
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        Random random(seed), replay(seed);
        AbilitySet set;
        roll_abilities(2, set, random);
        // The two passes must stay separate loops. Drawing first and second together for each
        // ability would use the same dice in another order.
        for (Ability a : draw_order) EXPECT_EQ(set.roll[a].first, dice(replay, 3, 6));
        for (Ability a : draw_order) EXPECT_EQ(set.roll[a].second, dice(replay, 3, 6));
        for (const AbilityRoll& r : set.roll) {
            EXPECT_EQ(r.score, std::max(r.first, r.second));
            // Remembers whether a tie ever came up, so that the test is known to have covered two
            // equal totals.
            saw_equal = saw_equal || r.first == r.second;
        }
    }
    EXPECT_TRUE(saw_equal);
}

TEST(Rolling, MethodThreeDropsTheLowestOfFourDice) {
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        Random random(seed), replay(seed);
        AbilitySet set;
        roll_abilities(3, set, random);
        for (Ability a : draw_order) {
            int d[4];
            for (int& v : d) v = replay.random_below(6) + 1;
            // Taking off the minimum removes one die even when the lowest is doubled: 3, 3, 5, 6
            // gives 17 - 3 = 14.
            EXPECT_EQ(set.roll[a].score, d[0] + d[1] + d[2] + d[3] - *std::min_element(d, d + 4));
        }
    }
}

TEST(Rolling, MethodFourDealsTheSixBestOfTwelveTotals) {
    for (std::uint64_t seed = 0; seed < 500; ++seed) {
        Random random(seed), replay(seed);
        AbilitySet set;
        roll_abilities(4, set, random);
        std::vector<int> totals;
        for (int i = 0; i < 12; ++i) totals.push_back(dice(replay, 3, 6));
        std::sort(totals.begin(), totals.end());
        // After the ascending sort the upper half holds the six best, duplicates included. Both
        // sides are compared sorted, so this test does not fix which ability receives which total.
        std::vector<int> best(totals.begin() + 6, totals.end());
        std::vector<int> scores;
        for (const int s : set.scores()) scores.push_back(s);
        std::sort(scores.begin(), scores.end());
        ASSERT_EQ(scores, best) << "seed " << seed;
    }
}

TEST(SortAscending, SortsTheCountedPositionsOnly) {
    struct Case {
        std::vector<std::int16_t> values, sorted;
    };
    const Case cases[] = {
        {{}, {}},
        {{5}, {5}},
        {{4, 4, 4, 4}, {4, 4, 4, 4}},
        {{6, 1, 5, 2}, {1, 2, 5, 6}},
        {{18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7},
         {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {{3, 18, 3, -2, 10, 10, 0, 18, 7, 3, 12, 1}, {-2, 0, 1, 3, 3, 3, 7, 10, 10, 12, 18, 18}},
    };
    for (const Case& c : cases) {
        SortBuffer buffer;
        // Values start at position 1, and the rest is filled with 99 to show stray writes. With 6,
        // 1, 5, 2 the sort may touch positions 1 to 4 only; including position 0 would move its 99
        // away.
        buffer.fill(99);
        std::copy(c.values.begin(), c.values.end(), buffer.begin() + 1);
        sort_ascending(buffer, static_cast<int>(c.values.size()));
        EXPECT_EQ(buffer[0], 99);
        const std::vector<std::int16_t> got(
            buffer.begin() + 1, buffer.begin() + 1 + static_cast<long>(c.values.size()));
        EXPECT_EQ(got, c.sorted);
        for (std::size_t i = c.values.size() + 1; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], 99);
    }
}

}  // namespace
}  // namespace vellamor
