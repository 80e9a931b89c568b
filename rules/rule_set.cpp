/*
 * Turns the rule set name a user gives into a RuleSet and words the refusal of an unknown one.
 */
#include "rules/rule_set.h"

namespace vellamor {

namespace {

// Letters compared without their case, as race, class and alignment names are.
bool same_name(std::string_view given, std::string_view name) {
    if (given.size() != name.size()) return false;
    for (std::size_t i = 0; i < given.size(); ++i) {
        char ch = given[i];
        // Only the given name is lowered, so the entries of rule_set_names must be in lower case
        // to match at all.
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        if (ch != name[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<RuleSet> parse_rule_set(std::string_view name) {
    if (name.empty()) return RuleSet::classic;
    // The index found becomes the enum value, so names and enumerators must stay in the same
    // order.
    for (int i = 0; i < rule_set_count; ++i)
        if (same_name(name, rule_set_names[static_cast<std::size_t>(i)]))
            return static_cast<RuleSet>(i);
    return std::nullopt;
}

std::string unknown_rule_set(std::string_view name) {
    return "unknown rule set \"" + std::string(name) + "\" (use " + std::string(rule_set_choices) +
           ")";
}

}  // namespace vellamor
