#pragma once
// The programs' settings and their messages, in one place: the rule set
// (VELLAMOR_RULES), the rules' seed (VELLAMOR_SEED), the printer
// (HEROGEN_PRINTER) and the seed of the flashing screens' colours. The
// desktop programs read them from the environment and refuse a bad value
// before any window or terminal is taken; the web edition reads the same
// settings from the page's address and keeps its defaults instead.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"
#include "rules/rule_set.h"

namespace vellamor {

// The names of the settings in the environment.
namespace setting {
constexpr const char* rules = rule_set_variable;  // "VELLAMOR_RULES"
constexpr const char* seed = "VELLAMOR_SEED";
constexpr const char* printer = "HEROGEN_PRINTER";
}  // namespace setting

// A setting's value by its environment name, and the name to give it in a
// message (the web page says "?seed=" for VELLAMOR_SEED); no value when the
// setting is not there.
struct SettingValue {
    std::optional<std::string> value;
    std::string label;
};
using SettingSource = std::function<SettingValue(std::string_view name)>;

// The process's environment.
SettingValue environment_setting(std::string_view name);

struct ProgramSettings {
    RuleSet rules = RuleSet::classic;
    std::optional<std::uint64_t> seed;  // the rules' numbers fixed for the run
    std::string printer;                // "" for the default printer
};

struct SettingsRead {
    ProgramSettings settings;  // a refused value leaves its default here
    // One sentence for each refused value, naming the setting by its label:
    //   VELLAMOR_RULES: unknown rule set "bok" (use classic or book)
    //   VELLAMOR_SEED must be a whole number from 0 to 18446744073709551615
    std::vector<std::string> refusals;
};

SettingsRead read_settings(const SettingSource& source = environment_setting);

// The refusal of an unknown rule set, as `read_settings` words it; the
// command line's --rules and VELLAMOR_RULES say it the same way.
std::string rule_set_refusal(std::string_view label, std::string_view value);

// The rules' random numbers: from their fixed state until the creation chain
// seeds them from the clock, or the player's seed for the whole run.
Random rules_random(const ProgramSettings& settings);

// The flashing screens' cosmetic numbers, which differ from run to run and
// never touch the rules' (seeded from the machine's clock).
Random flashing_random();

}  // namespace vellamor
