#pragma once
// Turning undead (Handbook Table 61): what a priest of each level needs on
// d20 to turn each kind of undead, or that he turns or destroys it outright.
// Paladins turn as priests two levels lower.

#include <array>
#include <cstdint>
#include <string_view>

namespace vellamor {

enum class TurnKind : std::uint8_t {
    cannot,             // "-"
    roll,               // the d20 roll needed
    turned,             // "T"
    destroyed,          // "D"
    destroyed_and_more  // "D*": destroyed, and 2d4 more turned
};

struct TurnResult {
    TurnKind kind = TurnKind::cannot;
    int roll = 0;  // for TurnKind::roll only

    friend constexpr bool operator==(const TurnResult&, const TurnResult&) = default;
};

// The columns: priest levels 1 to 9, then 10-11, 12-13 and 14 and above.
inline constexpr int turn_undead_columns = 12;

struct TurnUndeadRow {
    std::string_view undead;
    std::array<TurnResult, turn_undead_columns> by_column{};
};

namespace turn_undead_rows {
constexpr TurnResult n(int roll) {
    return {TurnKind::roll, roll};
}
inline constexpr TurnResult no{TurnKind::cannot, 0}, T{TurnKind::turned, 0},
    D{TurnKind::destroyed, 0}, Dx{TurnKind::destroyed_and_more, 0};
// clang-format off
inline constexpr std::array<TurnUndeadRow, 13> table{{
//   undead               level 1      2      3      4      5      6      7      8      9  10-11  12-13    14+
    {"Skeleton or 1 HD",  {n(10),  n(7),  n(4),     T,     T,     D,     D,    Dx,    Dx,    Dx,    Dx,    Dx}},
    {"Zombie",            {n(13), n(10),  n(7),  n(4),     T,     T,     D,     D,    Dx,    Dx,    Dx,    Dx}},
    {"Ghoul or 2 HD",     {n(16), n(13), n(10),  n(7),  n(4),     T,     T,     D,     D,    Dx,    Dx,    Dx}},
    {"Shadow or 3-4 HD",  {n(19), n(16), n(13), n(10),  n(7),  n(4),     T,     T,     D,     D,    Dx,    Dx}},
    {"Wight or 5 HD",     {n(20), n(19), n(16), n(13), n(10),  n(7),  n(4),     T,     T,     D,     D,    Dx}},
    {"Ghast",             {   no, n(20), n(19), n(16), n(13), n(10),  n(7),  n(4),     T,     T,     D,     D}},
    {"Wraith or 6 HD",    {   no,    no, n(20), n(19), n(16), n(13), n(10),  n(7),  n(4),     T,     T,     D}},
    {"Mummy or 7 HD",     {   no,    no,    no, n(20), n(19), n(16), n(13), n(10),  n(7),  n(4),     T,     T}},
    {"Spectre or 8 HD",   {   no,    no,    no,    no, n(20), n(19), n(16), n(13), n(10),  n(7),  n(4),     T}},
    {"Vampire or 9 HD",   {   no,    no,    no,    no,    no, n(20), n(19), n(16), n(13), n(10),  n(7),  n(4)}},
    {"Ghost or 10 HD",    {   no,    no,    no,    no,    no,    no, n(20), n(19), n(16), n(13), n(10),  n(7)}},
    {"Lich or 11+ HD",    {   no,    no,    no,    no,    no,    no,    no, n(20), n(19), n(16), n(13), n(10)}},
    {"Special",           {   no,    no,    no,    no,    no,    no,    no,    no, n(20), n(19), n(16), n(13)}},
}};
// clang-format on
}  // namespace turn_undead_rows

inline constexpr const auto& turn_undead_table = turn_undead_rows::table;

}  // namespace vellamor
