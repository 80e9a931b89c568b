#include "rules/rule_set.h"

namespace vellamor {

std::optional<RuleSet> parse_rule_set(std::string_view name) {
    if (name.empty()) return RuleSet::classic;
    for (int i = 0; i < rule_set_count; ++i)
        if (name == rule_set_names[static_cast<std::size_t>(i)]) return static_cast<RuleSet>(i);
    return std::nullopt;
}

std::string unknown_rule_set(std::string_view name) {
    return "unknown rule set \"" + std::string(name) + "\" (use " + std::string(rule_set_choices) +
           ")";
}

}  // namespace vellamor
