/*
 * Turns the text a source gives for the settings into typed values, and makes random generators
 * from the result or from the clock. read_settings checks the rule set and the seed separately, so
 * one read can bring back two refusals, and a refused value leaves its default in place. The
 * printer is taken as it comes.
 */
#include "programs/settings/settings.h"

#include <chrono>
#include <cstdlib>
#include <limits>

namespace vellamor {

SettingValue environment_setting(std::string_view name) {
    const std::string key(name);
    const char* value = std::getenv(key.c_str());
    if (value == nullptr) return {std::nullopt, key};
    return {std::string(value), key};
}

std::string rule_set_refusal(std::string_view label, std::string_view value) {
    return std::string(label) + ": " + unknown_rule_set(value);
}

SettingsRead read_settings(const SettingSource& source) {
    SettingsRead read;
    const SettingValue rules = source(setting::rules);
    // An absent value is parsed as the fallback text, so the refusal may dereference the value
    // only while that fallback parses.
    if (const auto set = parse_rule_set(rules.value.value_or("")))
        read.settings.rules = *set;
    else
        read.refusals.push_back(rule_set_refusal(rules.label, *rules.value));

    const SettingValue seed = source(setting::seed);
    const SeedSetting parsed = parse_seed_setting(seed.value ? seed.value->c_str() : nullptr);
    if (parsed.valid)
        read.settings.seed = parsed.seed;
    else
        read.refusals.push_back(seed.label + " must be a whole number from 0 to " +
                                std::to_string(std::numeric_limits<std::uint64_t>::max()));

    read.settings.printer = source(setting::printer).value.value_or("");
    return read;
}

Random rules_random(const ProgramSettings& settings) {
    Random random;
    if (settings.seed) random.fix_seed(*settings.seed);
    return random;
}

Random flashing_random() {
    return Random{
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
}

}  // namespace vellamor
