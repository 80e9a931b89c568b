#pragma once
// The five methods of rolling the six ability scores.

#include <array>
#include <cstdint>

#include "platform/random.h"
#include "rules/abilities.h"

namespace vellamor {

// Sets `score` (and for method 2 `first` and `second`) of all six abilities
// by method 1-5. Abilities are drawn in the order Str, Dex, Con, Int, Wis, Cha.
void roll_abilities(int method, AbilitySet& set, Random& random);

// The sort buffer, indexed 1 to 12 (index 0 unused).
using SortBuffer = std::array<std::int16_t, 13>;
// Binary insertion sort of values[1..count] into ascending order; equal values keep their order.
void sort_ascending(SortBuffer& values, int count);

}  // namespace vellamor
