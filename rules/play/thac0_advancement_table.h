#pragma once
// How THAC0 improves with level beyond the table (Handbook Table 54): by
// `points` for every `per_levels` levels after the first.

#include <array>

#include "rules/class_details_table.h"

namespace vellamor {

struct Thac0Advancement {
    ClassGroup group = ClassGroup::warrior;
    int points = 0;
    int per_levels = 1;
};

// clang-format off
inline constexpr std::array<Thac0Advancement, 4> thac0_advancement_table{{
//   group                 points  per levels
    {ClassGroup::warrior, 1,      1},
    {ClassGroup::priest,  2,      3},
    {ClassGroup::rogue,   1,      2},
    {ClassGroup::wizard,  1,      3},
}};
// clang-format on

}  // namespace vellamor
