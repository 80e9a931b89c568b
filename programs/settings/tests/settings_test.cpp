/*
 * Runs read_settings on small in-memory sources instead of the process's environment, so no case
 * depends on the variables of the machine. The tests cover defaults, accepted values, the exact
 * wording of refusals and the label a source puts in them. The last one checks that two generators
 * made from one fixed seed draw alike.
 */
#include "programs/settings/settings.h"

#include <gtest/gtest.h>

#include <map>

namespace vellamor {
namespace {

// Settings from a table, labelled as the environment labels them.
SettingSource table(std::map<std::string, std::string> values) {
    // The map is captured by copy because the returned source outlives the parameter.
    return [values](std::string_view name) {
        const auto it = values.find(std::string(name));
        if (it == values.end()) return SettingValue{std::nullopt, std::string(name)};
        return SettingValue{it->second, std::string(name)};
    };
}

TEST(Settings, ValuesAndTheirDefaults) {
    const SettingsRead none = read_settings(table({}));
    EXPECT_TRUE(none.refusals.empty());
    EXPECT_EQ(none.settings.rules, RuleSet::classic);
    EXPECT_FALSE(none.settings.seed);
    EXPECT_EQ(none.settings.printer, "");

    const SettingsRead set = read_settings(table({{"VELLAMOR_RULES", "book"},
                                                  {"VELLAMOR_SEED", "1234"},
                                                  {"HEROGEN_PRINTER", "cups:Office"}}));
    EXPECT_TRUE(set.refusals.empty());
    EXPECT_EQ(set.settings.rules, RuleSet::book);
    // Comparing the optional with a number also requires that a seed is present.
    EXPECT_EQ(set.settings.seed, 1234u);
    EXPECT_EQ(set.settings.printer, "cups:Office");

    // Empty values are the defaults, as unset ones are.
    const SettingsRead empty =
        read_settings(table({{"VELLAMOR_RULES", ""}, {"VELLAMOR_SEED", ""}}));
    EXPECT_TRUE(empty.refusals.empty());
    EXPECT_EQ(empty.settings.rules, RuleSet::classic);
    EXPECT_FALSE(empty.settings.seed);
}

TEST(Settings, EachRefusalSaysWhichSettingAndWhy) {
    struct Case {
        const char* name;
        const char* value;
        const char* refusal;
    };
    // The space in " book" shows that values are not trimmed. 18446744073709551616 is 2^64, one
    // more than the largest seed, so it must be refused and not wrap round to 0.
    const Case cases[] = {
        {"VELLAMOR_RULES", "bok", "VELLAMOR_RULES: unknown rule set \"bok\" (use classic or book)"},
        {"VELLAMOR_RULES", " book",
         "VELLAMOR_RULES: unknown rule set \" book\" (use classic or book)"},
        {"VELLAMOR_SEED", "-1",
         "VELLAMOR_SEED must be a whole number from 0 to 18446744073709551615"},
        {"VELLAMOR_SEED", "18446744073709551616",
         "VELLAMOR_SEED must be a whole number from 0 to 18446744073709551615"},
        {"VELLAMOR_SEED", "12a",
         "VELLAMOR_SEED must be a whole number from 0 to 18446744073709551615"},
    };
    for (const Case& c : cases) {
        const SettingsRead read = read_settings(table({{c.name, c.value}}));
        ASSERT_EQ(read.refusals.size(), 1u) << c.value;
        EXPECT_EQ(read.refusals[0], c.refusal);
        EXPECT_EQ(read.settings.rules, RuleSet::classic);  // the default stays
        EXPECT_FALSE(read.settings.seed);
    }
}

TEST(Settings, TheSourceNamesTheSettingInItsMessages) {
    const SettingSource page = [](std::string_view name) {
        // name is a string_view, so this compares the characters and not the pointers.
        if (name == setting::seed) return SettingValue{"x", "?seed="};
        return SettingValue{std::nullopt, "?rules="};
    };
    // The rules and the printer come back without a value, so the bad seed is the one refusal.
    const SettingsRead read = read_settings(page);
    ASSERT_EQ(read.refusals.size(), 1u);
    // rfind with position 0 looks at the start only, so 0 means the message begins with the label.
    EXPECT_EQ(read.refusals[0].rfind("?seed= must be a whole number", 0), 0u) << read.refusals[0];
}

TEST(Settings, TheSeedFixesTheRulesNumbersOnly) {
    ProgramSettings fixed;
    fixed.seed = 99;
    Random a = rules_random(fixed);
    Random b = rules_random(fixed);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.random_below(1000), b.random_below(1000));
}

}  // namespace
}  // namespace vellamor
