#pragma once
// THAC0 by class group and level, levels 1 to 20 (Handbook Table 53).

#include <array>

#include "rules/class_details_table.h"

namespace vellamor {

struct Thac0Row {
    ClassGroup group = ClassGroup::warrior;
    std::array<int, 20> by_level{};  // [0] is level 1
};

namespace thac0_rows {
using enum ClassGroup;
// clang-format off
inline constexpr std::array<Thac0Row, 4> table{{
//          level 1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20
    {warrior, {{20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10,  9,  8,  7,  6,  5,  4,  3,  2,  1}}},
    {priest,  {{20, 20, 20, 18, 18, 18, 16, 16, 16, 14, 14, 14, 12, 12, 12, 10, 10, 10,  8,  8}}},
    {rogue,   {{20, 20, 19, 19, 18, 18, 17, 17, 16, 16, 15, 15, 14, 14, 13, 13, 12, 12, 11, 11}}},
    {wizard,  {{20, 20, 20, 19, 19, 19, 18, 18, 18, 17, 17, 17, 16, 16, 16, 15, 15, 15, 14, 14}}},
}};
// clang-format on
}  // namespace thac0_rows

inline constexpr const std::array<Thac0Row, 4>& thac0_table = thac0_rows::table;

static_assert(thac0_table[0].by_level[19] == 1, "a 20th-level warrior hits AC 0 on a 1");

}  // namespace vellamor
