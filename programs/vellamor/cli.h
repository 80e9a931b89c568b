#pragma once
// The command-line companion: subcommands that make characters by the rules
// of the interactive editions and read saved records back. Everything the
// program prints goes to `out` and `err`; the result is the exit status
// (0 success, 1 a failure such as an unreadable record, 2 bad usage).

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vellamor::cli {

// `args` without the program name; `rules_variable` is the value of
// VELLAMOR_RULES (empty when unset), the rule set "roll" uses unless --rules
// names another.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        std::string_view rules_variable = {});

}  // namespace vellamor::cli
