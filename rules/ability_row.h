#pragma once
// What the ability tables have in common: a row covers a range of scores,
// and a text cell must fit the record field it is copied into.

#include <cstddef>
#include <string_view>

namespace vellamor {

struct ScoreRange {
    int low = 0, high = 0;
    constexpr bool holds(int score) const { return score >= low && score <= high; }
};

// The row whose range holds `score`, or nullptr when no row does.
template <typename Table>
constexpr const typename Table::value_type* find_score_row(const Table& table, int score) {
    for (const auto& row : table)
        if (row.scores.holds(score)) return &row;
    return nullptr;
}

// Whether the rows' ranges climb without gaps or overlaps from `first` to `last`.
template <typename Table>
constexpr bool covers_scores(const Table& table, int first, int last) {
    int next = first;
    for (const auto& row : table) {
        if (row.scores.low != next || row.scores.high < row.scores.low) return false;
        next = row.scores.high + 1;
    }
    return next == last + 1;
}

constexpr bool fits(std::string_view text, std::size_t capacity) {
    return text.size() <= capacity;
}

}  // namespace vellamor
