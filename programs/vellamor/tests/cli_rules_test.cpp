// vellamor roll by a rule set: --rules, VELLAMOR_RULES beneath it, the
// book's refusals and its JSON naming the set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "programs/vellamor/cli.h"
#include "programs/vellamor/tests/cli_run.h"

namespace vellamor {
namespace {

using cli_test::Outcome;
using cli_test::vellamor;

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
        {with({"--rules", "Book"}), "", 0, "", true},  // names in any case
        {roll, "BOOK", 0, "", true},
        {with({"--rules", "Bok"}), "", 2, "--rules: unknown rule set \"Bok\"", false},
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

// A record holds no rule set, so export takes it as roll does; a record the
// set could not have made is refused rather than labelled wrongly.
TEST(VellamorRules, ExportTakesTheRuleSetAsRollDoes) {
    TemporaryDirectory dir;
    const auto roll = [&](std::vector<std::string> more) {
        std::vector<std::string> args{"roll", "--seed", "8",       "--format",
                                      "dat",  "--out",  dir.path()};
        args.insert(args.end(), more.begin(), more.end());
        const Outcome r = vellamor(args);
        EXPECT_EQ(r.status, 0) << r.err;
    };
    roll({"--name", "Gnomish", "--race", "gnome", "--class", "illusionist", "--rules", "book"});
    roll({"--name", "Mixed", "--race", "elf", "--class", "fighter/mage", "--rules", "book"});
    roll({"--name", "Abjuring", "--race", "elf", "--class", "abjurer"});
    struct Case {
        const char* file;
        std::vector<std::string> options;
        const char* variable;
        int status;
        const char* said;  // in the JSON, or in the errors
    };
    const Case cases[] = {
        {"MIXED", {"--rules", "book"}, "", 0, "\"rules\": \"book\""},
        {"MIXED", {}, "book", 0, "\"rules\": \"book\""},
        {"MIXED", {"--rules", "BOOK"}, "classic", 0, "\"rules\": \"book\""},
        {"MIXED", {}, "", 0, "\"class\": \"Fighter/Mage\""},
        {"GNOMISH", {"--rules", "book"}, "", 0, "\"rules\": \"book\""},
        {"GNOMISH",
         {},
         "",
         1,
         "not a character of the classic rules: its Gnome Illusionist is "
         "not open in the classic rules; give --rules book if it was made by those"},
        {"ABJURING",
         {"--rules", "book"},
         "",
         1,
         "its Elf Abjurer is not open in the book rules; give --rules classic"},
        {"ABJURING", {}, "", 0, "\"class\": \"Abjurer\""},
        {"MIXED", {"--rules", "bok"}, "", 2, "--rules: unknown rule set \"bok\""},
        {"MIXED", {}, "bok", 2, "VELLAMOR_RULES: unknown rule set \"bok\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"export", dir.file(std::string(c.file) + ".DAT"), "--format",
                                      "json"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        SCOPED_TRACE(::testing::PrintToString(args) + " with VELLAMOR_RULES=" + c.variable);
        const Outcome r = vellamor(args, c.variable);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE((c.status == 0 ? r.out : r.err).find(c.said), std::string::npos)
            << r.out << r.err;
        // Version 2 documents always name the set: the classic one where none is said.
        if (c.status == 0 && std::string(c.said).find("rules") == std::string::npos) {
            EXPECT_NE(r.out.find("\"rules\": \"classic\""), std::string::npos) << r.out;
        }
    }
}

}  // namespace
}  // namespace vellamor

namespace vellamor {
namespace {

// With no print server and no HEROGEN_PRINTER, print names the cause and
// the way out, which the screens' command box has no room for.
TEST(VellamorPrint, WithoutAPrinterTheMessageSaysWhyAndWhatToSet) {
    if (::access("/dev/lp0", F_OK) == 0) GTEST_SKIP() << "this machine has /dev/lp0";
    TemporaryDirectory dir;
    ASSERT_EQ(
        vellamor({"roll", "--seed", "1", "--name", "Hero", "--format", "dat", "--out", dir.path()})
            .status,
        0);
    const char* saved_printer = std::getenv("HEROGEN_PRINTER");
    const std::string printer = saved_printer ? saved_printer : "";
    const char* saved_server = std::getenv("CUPS_SERVER");
    const std::string server = saved_server ? saved_server : "";
    ::unsetenv("HEROGEN_PRINTER");
    ::setenv("CUPS_SERVER", dir.file("no-server.sock").c_str(), 1);  // nothing listens there
    const Outcome r = vellamor({"print", dir.file("HERO.DAT")});
    if (saved_printer) ::setenv("HEROGEN_PRINTER", printer.c_str(), 1);
    if (saved_server)
        ::setenv("CUPS_SERVER", server.c_str(), 1);
    else
        ::unsetenv("CUPS_SERVER");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "vellamor print: printing " + dir.file("HERO.DAT") +
                         ": No print server; set HEROGEN_PRINTER to a file, a device or "
                         "cups:QUEUE\n");
}

}  // namespace
}  // namespace vellamor
