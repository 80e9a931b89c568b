/*
 * Fills the six ability scores of a set by one of five dice methods. The switch in roll_abilities
 * picks a helper, which takes its numbers from the one Random passed in and writes the results
 * into the set. Since all draws share that stream, their number and order decide what a seed
 * yields, and reordering loops changes the characters made. Two methods sort their dice in a
 * buffer counted from 1 and keep the highest.
 */
#include "rules/rolling.h"

namespace vellamor {

namespace {

// The random draws go ability by ability in this order, not the display order.
constexpr std::array<Ability, 6> draw_order{Str, Dex, Con, Int, Wis, Cha};

int die(Random& random, int sides) {
    return random.random_below(sides) + 1;
}

int dice(Random& random, int count, int sides) {
    int total = 0;
    for (int i = 0; i < count; ++i) total += die(random, sides);
    return total;
}

AbilityRoll& roll_of(AbilitySet& set, Ability a) {
    return set.roll[static_cast<std::size_t>(a)];
}

std::int8_t i8(int v) {
    return static_cast<std::int8_t>(v);
}

void roll_3d6_once(AbilitySet& set, Random& random) {
    for (Ability a : draw_order) roll_of(set, a).score = i8(dice(random, 3, 6));
}

// The whole first set is drawn before the second begins; joining the loops would deal the same
// dice to other abilities.
void roll_3d6_twice(AbilitySet& set, Random& random) {
    for (Ability a : draw_order) roll_of(set, a).first = i8(dice(random, 3, 6));
    for (Ability a : draw_order) roll_of(set, a).second = i8(dice(random, 3, 6));
    for (Ability a : draw_order) {
        AbilityRoll& r = roll_of(set, a);
        r.score = r.first > r.second ? r.first : r.second;
    }
}

void roll_4d6_drop_lowest(AbilitySet& set, Random& random) {
    for (Ability a : draw_order) {
        SortBuffer buffer{};
        for (int i = 1; i <= 4; ++i)
            buffer[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(die(random, 6));
        sort_ascending(buffer, 4);
        // Skipping position 1 drops the lowest die: 6, 2, 5, 3 sorts to 2, 3, 5, 6 and scores 14.
        roll_of(set, a).score = i8(buffer[2] + buffer[3] + buffer[4]);
    }
}

void roll_best_six_of_twelve(AbilitySet& set, Random& random) {
    SortBuffer buffer{};
    for (int i = 1; i <= 12; ++i)
        buffer[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(dice(random, 3, 6));
    sort_ascending(buffer, 12);
    // Positions 7 to 12 hold the six best; each goes to one ability, drawn at random.
    std::array<int, 6> dealt{};
    for (std::size_t n = 0; n < draw_order.size(); ++n) {
        int position = 0;
        bool taken = true;
        // A position already dealt is drawn again, so this method uses a varying number of draws.
        while (taken) {
            position = random.random_below(6) + 7;
            taken = false;
            for (std::size_t k = 0; k < n; ++k) taken = taken || dealt[k] == position;
        }
        dealt[n] = position;
        roll_of(set, draw_order[n]).score = i8(buffer[static_cast<std::size_t>(position)]);
    }
}

void roll_average(AbilitySet& set, Random& random) {
    for (Ability a : draw_order) {
        // Separate statements fix the order of the three draws, which a single sum would leave to
        // the compiler. The score runs from 0+0+0+8 = 8 to 2+4+4+8 = 18.
        const int a3 = random.random_below(3);
        const int b5 = random.random_below(5);
        const int c5 = random.random_below(5);
        roll_of(set, a).score = i8(a3 + b5 + c5 + 8);
    }
}

}  // namespace

void roll_abilities(int method, AbilitySet& set, Random& random) {
    switch (method) {
        case 1:
            roll_3d6_once(set, random);
            break;
        case 2:
            roll_3d6_twice(set, random);
            break;
        case 3:
            roll_4d6_drop_lowest(set, random);
            break;
        case 4:
            roll_best_six_of_twelve(set, random);
            break;
        case 5:
            roll_average(set, random);
            break;
        // Any other method draws nothing and leaves the set as it was.
        default:
            break;
    }
}

void sort_ascending(SortBuffer& values, int count) {
    if (count < 2) return;
    if (count > 12) count = 12;
    for (int i = 2; i <= count; ++i) {
        const std::int16_t key = values[static_cast<std::size_t>(i)];
        int lo = 1;
        int hi = i - 1;
        while (hi >= lo) {
            const int mid = (lo + hi) / 2;
            // An equal key goes to the right, which keeps the sort stable.
            if (key < values[static_cast<std::size_t>(mid)])
                hi = mid - 1;
            else
                lo = mid + 1;
        }
        // Shifting from the top down copies each value before its place is overwritten.
        for (int j = i; j > lo; --j)
            values[static_cast<std::size_t>(j)] = values[static_cast<std::size_t>(j - 1)];
        values[static_cast<std::size_t>(lo)] = key;
    }
}

}  // namespace vellamor
