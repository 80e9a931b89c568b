#pragma once
// The six abilities, always in the order Str, Int, Wis, Dex, Con, Cha.

#include <array>
#include <cstdint>

namespace vellamor {

enum Ability : int { Str = 0, Int = 1, Wis = 2, Dex = 3, Con = 4, Cha = 5 };

// "Str", "Int", "Wis", "Dex", "Con", "Cha".
constexpr const char* ability_label(Ability a) {
    constexpr const char* labels[6] = {"Str", "Int", "Wis", "Dex", "Con", "Cha"};
    return labels[a];
}

// Six scores in the order Str, Int, Wis, Dex, Con, Cha.
using Scores = std::array<int, 6>;

struct AbilityRoll {
    std::int8_t first = 0;   // method 2's first 3d6 total
    std::int8_t second = 0;  // method 2's second 3d6 total
    std::int8_t score = 0;   // the final score every later step reads
};

struct AbilitySet {
    std::array<AbilityRoll, 6> roll{};  // indexed by Ability
    Scores scores() const {
        Scores s{};
        for (int i = 0; i < 6; ++i)
            s[static_cast<std::size_t>(i)] = roll[static_cast<std::size_t>(i)].score;
        return s;
    }
};

}  // namespace vellamor
