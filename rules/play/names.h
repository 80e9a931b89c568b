#pragma once
// Names as a user types them and as the tables print them, compared alike:
// case, punctuation and spacing aside ("riding (land-based)" is the table's
// "Riding, Land-based").

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vellamor::play {

std::string name_key(std::string_view name);
// Whether what a user typed names the table's entry, whole or without its
// parenthesized parts: "rope, hemp" names "Rope, hemp (per 50 ft.)".
bool same_name(std::string_view table_name, std::string_view typed);
// Whether the key of what a user typed (name_key) names the table's entry.
bool names_by_key(std::string_view table_name, const std::string& key);

// A table's rows by name, sorted once: a name in the table's own spelling
// (as the default policies give it) is found by a binary search, and only
// a name as a user types it is compared key by key along the rows.
template <typename Row, std::size_t N>
class NameIndex {
  public:
    NameIndex(const std::array<Row, N>& table, std::string_view Row::*name)
        : table_(table), name_(name) {
        for (std::size_t i = 0; i < N; ++i) order_[i] = i;
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return table_[a].*name_ < table_[b].*name_;
        });
    }

    // Calls `visit` with every row `typed` names, in the table's order.
    template <typename Visit>
    void each(std::string_view typed, Visit visit) const {
        const auto [first, last] =
            std::equal_range(order_.begin(), order_.end(), typed, Less{&table_, name_});
        if (first != last) {
            for (auto i = first; i != last; ++i) visit(table_[*i]);
            return;
        }
        const std::string key = name_key(typed);
        for (const Row& row : table_)
            if (names_by_key(row.*name_, key)) visit(row);
    }

    // The first row spelled exactly `typed`, or none.
    const Row* spelled(std::string_view typed) const {
        const auto i = std::lower_bound(order_.begin(), order_.end(), typed, Less{&table_, name_});
        return i != order_.end() && table_[*i].*name_ == typed ? &table_[*i] : nullptr;
    }

    // The first row `typed` names, or none.
    const Row* first(std::string_view typed) const {
        const Row* found = nullptr;
        each(typed, [&](const Row& row) {
            if (found == nullptr) found = &row;
        });
        return found;
    }

  private:
    struct Less {
        const std::array<Row, N>* table;
        std::string_view Row::*name;
        bool operator()(std::size_t i, std::string_view n) const { return (*table)[i].*name < n; }
        bool operator()(std::string_view n, std::size_t i) const { return n < (*table)[i].*name; }
    };
    const std::array<Row, N>& table_;
    std::string_view Row::*name_;
    std::array<std::size_t, N> order_{};
};

// "a, b ,c" as {"a", "b", "c"}; blanks around each item dropped, empty items
// left out. Separator 0: ";" when the list holds one, else ",".
std::vector<std::string> split_list(std::string_view list, char separator = ',');

}  // namespace vellamor::play
