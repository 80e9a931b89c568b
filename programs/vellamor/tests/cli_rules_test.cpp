// vellamor roll by a rule set: --rules, VELLAMOR_RULES beneath it, the
// book's refusals and its JSON naming the set.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "programs/vellamor/cli.h"

namespace vellamor {
namespace {

struct Outcome {
    int status = 0;
    std::string out, err;
};

Outcome vellamor(std::vector<std::string> args, std::string_view rules_variable = {}) {
    std::ostringstream out, err;
    Outcome r;
    r.status = cli::run(args, out, err, rules_variable);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(VellamorRules, TheOptionOverridesTheVariable) {
    struct Case {
        std::vector<std::string> args;
        const char* variable;
        int status;
        const char* message;  // in the errors, or "" for none
        bool book;            // the JSON says "rules": "book"
    };
    const std::vector<std::string> roll{"roll", "--seed", "5", "--format", "json"};
    const auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = roll;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    const Case cases[] = {
        {roll, "", 0, "", false},
        {roll, "classic", 0, "", false},
        {roll, "book", 0, "", true},
        {with({"--rules", "book"}), "", 0, "", true},
        {with({"--rules", "classic"}), "book", 0, "", false},
        {with({"--rules", "book"}), "bok", 0, "", true},  // the option wins
        {roll, "bok", 2, "VELLAMOR_RULES: unknown rule set \"bok\" (use classic or book)", false},
        {with({"--rules", "Book"}), "", 2, "--rules: unknown rule set \"Book\"", false},
        {with({"--rules", ""}), "", 2, "--rules: unknown rule set \"\"", false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown + "with VELLAMOR_RULES=" + c.variable);
        const Outcome r = vellamor(c.args, c.variable);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;  // "" is always found
        if (c.status == 0) {
            EXPECT_EQ(r.out.find("\"rules\": \"book\"") != std::string::npos, c.book) << r.out;
            // Version 2 documents name the rule set, the classic one too.
            EXPECT_EQ(r.out.find("\"rules\": \"classic\"") != std::string::npos, !c.book) << r.out;
        }
    }
}

TEST(VellamorRules, TheBookRefusesWhatItForbids) {
    struct Case {
        std::vector<std::string> choices;
        const char* book_refusal;
    };
    const Case cases[] = {
        {{"--race", "elf", "--class", "abjurer"},
         "an Elf may not be an Abjurer: the Abjurer is open to Human"},
        {{"--race", "gnome", "--class", "illusionist"}, ""},  // the book's gnome illusionist
        {{"--class", "ranger", "--alignment", "CE"},
         "a Ranger may not be Chaotic Evil: the Ranger may be Lawful Good, Neutral Good, Chaotic "
         "Good"},
        {{"--class", "druid", "--alignment", "NG"}, "the Druid may be True Neutral"},
        {{"--class", "mage/thief", "--alignment", "LG"}, "a Mage/Thief may not be Lawful Good"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"roll", "--seed", "3", "--method", "5"};
        args.insert(args.end(), c.choices.begin(), c.choices.end());
        SCOPED_TRACE(c.choices[1] + " " + c.choices[3]);
        const bool gnome = c.choices[1] == "gnome";
        // The classic set lets each of these be made, except a gnome illusionist.
        EXPECT_EQ(vellamor(args).status, gnome ? 2 : 0);
        args.insert(args.end(), {"--rules", "book"});
        const Outcome book = vellamor(args);
        EXPECT_EQ(book.status, gnome ? 0 : 2) << book.err;
        EXPECT_NE(book.err.find(c.book_refusal), std::string::npos) << book.err;
    }
}

}  // namespace
}  // namespace vellamor
