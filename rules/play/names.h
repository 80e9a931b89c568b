#pragma once
// Names as a user types them and as the tables print them, compared alike:
// case, punctuation and spacing aside ("riding (land-based)" is the table's
// "Riding, Land-based").

#include <string>
#include <string_view>
#include <vector>

namespace vellamor::play {

std::string name_key(std::string_view name);
// Whether what a user typed names the table's entry, whole or without its
// parenthesized parts: "rope, hemp" names "Rope, hemp (per 50 ft.)".
bool same_name(std::string_view table_name, std::string_view typed);
// The same test for many table names against one typed name: the table's
// own spelling (as the default policies give it) is matched at once, and
// the typed name is made a key only when no name of the table is spelled so.
class NameMatch {
  public:
    template <typename Table, typename Name>
    NameMatch(std::string_view typed, const Table& table, Name name_of) : typed_(typed) {
        for (const auto& row : table)
            if (name_of(row) == typed) exact_ = true;
        if (!exact_) key_ = name_key(typed);
    }
    bool operator()(std::string_view table_name) const;

  private:
    std::string_view typed_;
    bool exact_ = false;
    std::string key_;
};

// "a, b ,c" as {"a", "b", "c"}; blanks around each item dropped, empty items
// left out. Separator 0: ";" when the list holds one, else ",".
std::vector<std::string> split_list(std::string_view list, char separator = ',');

}  // namespace vellamor::play
