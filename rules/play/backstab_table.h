#pragma once
// A thief's backstab damage multiplier by level (Handbook Table 30).

#include <array>

namespace vellamor {

struct BackstabRow {
    int level_min = 0;
    int level_max = 0;  // backstab_and_above for the top row
    int multiplier = 0;
};

inline constexpr int backstab_and_above = 1000;

// clang-format off
inline constexpr std::array<BackstabRow, 4> backstab_table{{
//   levels                      multiplier
    { 1, 4,                  2},
    { 5, 8,                  3},
    { 9, 12,                 4},
    {13, backstab_and_above,  5},
}};
// clang-format on

}  // namespace vellamor
