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
// "a, b ,c" as {"a", "b", "c"}; blanks around each item dropped, empty items
// left out. Separator 0: ";" when the list holds one, else ",".
std::vector<std::string> split_list(std::string_view list, char separator = ',');

}  // namespace vellamor::play
