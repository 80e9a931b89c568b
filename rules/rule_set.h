#pragma once
// The rule sets a character can be made by. "classic" is this program's own
// set and the default; "book" follows the 2nd Edition Player's Handbook
// where the classic set departs from it. Like Edition, the rule set is data
// handed to the rules and screens; only the programs read the user's choice.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vellamor {

enum class RuleSet { classic, book };
constexpr int rule_set_count = 2;

// The names a user gives, indexed by RuleSet.
constexpr std::array<std::string_view, rule_set_count> rule_set_names{"classic", "book"};
// For messages: the names a user may give.
constexpr std::string_view rule_set_choices = "classic or book";
// The environment variable the programs read.
constexpr const char* rule_set_variable = "VELLAMOR_RULES";

constexpr std::size_t rule_set_index(RuleSet rules) {
    return static_cast<std::size_t>(rules);
}

constexpr std::string_view rule_set_name(RuleSet rules) {
    return rule_set_names[rule_set_index(rules)];
}

// The rule set a name stands for, or nothing for an unknown name. The names
// are matched in any case ("book", "Book", "BOOK") but otherwise exactly; an
// empty name is the default, as an unset variable is.
std::optional<RuleSet> parse_rule_set(std::string_view name);

// The reason an unknown name is refused, for the programs to put after
// where it came from: `unknown rule set "bok" (use classic or book)`.
std::string unknown_rule_set(std::string_view name);

}  // namespace vellamor
