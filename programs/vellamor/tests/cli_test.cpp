// The subcommands run in-process: usage errors, reproducible rolls, saved
// files that match the interactive program's, and bad records refused.
#include "programs/vellamor/cli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "graphics/creation/create_character.h"
#include "platform/cp437.h"
#include "programs/vellamor/tests/cli_run.h"
#include "rules/choice_names.h"
#include "rules/rolled_character.h"
#include "rules/saving.h"
#include "rules/sheet_text.h"
#include "tests/support/create_test_support.h"
#include "tests/support/record_fixture.h"

namespace vellamor {
namespace {

using cli_test::bytes_of;
using cli_test::Outcome;
using cli_test::vellamor;

TEST(VellamorCli, BadUsageSaysWhatIsWrongAndExitsTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The .DAT files named here are never created, and the status is still 2 and not the 1 of an
    // unreadable record: the arguments are judged before any file is opened. Two rows sit just
    // past a limit, method 6 where 5 is the highest and a name of 26 characters where 25 are
    // allowed.
    const Case cases[] = {
        {{}, "a command is missing"},
        {{"dance"}, "unknown command 'dance'"},
        {{"roll", "--colour", "red"}, "unknown option --colour for 'roll'"},
        {{"roll", "--method", "6"}, "--method must be a whole number from 1 to 5, not '6'"},
        {{"roll", "--count", "0"}, "--count must be a whole number from 1"},
        {{"roll", "--race", "Orc"}, "unknown race 'Orc'"},
        {{"roll", "--race", "dwarf", "--class", "mage"}, "a Dwarf may not be a Mage"},
        {{"roll", "--class", "bard", "--alignment", "LG"}, "a Bard may not be Lawful Good"},
        {{"roll", "--format", "json,text"}, "json and text cannot both go to standard output"},
        {{"roll", "--name", std::string(26, 'a')}, "--name takes at most 25 characters"},
        {{"roll", "--name", "Tab\there"}, "--name may not hold control characters"},
        {{"roll", "--seed"}, "the option --seed needs a value"},
        {{"show"}, "'show' needs a record file"},
        {{"show", "A.DAT", "B.DAT"}, "'show' takes one record file"},
        {{"export", "A.DAT"}, "'export' needs --format"},
        {{"help", "dance"}, "no help for 'dance'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome r = vellamor(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Nothing may reach standard output on a usage error, or a program reading it through a
        // pipe would take the message for data.
        EXPECT_EQ(r.out, "");
    }
}

TEST(VellamorCli, HelpAndVersion) {
    EXPECT_EQ(vellamor({"--version"}).out, "vellamor 4.1\n");
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"help"}, {"help", "roll"}, {"roll", "--help"}, {"export", "-h"}}) {
        const Outcome r = vellamor(args);
        EXPECT_EQ(r.status, 0);
        // rfind with position 0 can only match at the very start, so this asks that the help
        // begins with the usage line.
        EXPECT_EQ(r.out.rfind("Usage: vellamor", 0), 0u) << r.out;
    }
    // Printing as it is: a print queue by name, else the print server's default.
    const std::string print = vellamor({"help", "print"}).out;
    EXPECT_NE(print.find("HEROGEN_PRINTER=cups:QUEUE"), std::string::npos) << print;
    EXPECT_NE(print.find("default printer"), std::string::npos) << print;
}

TEST(VellamorCli, TheSameSeedGivesTheSameBytesAndEachCharacterItsOwnName) {
    // The seed may be a word as well as a number.
    const std::vector<std::string> args{"roll", "--seed",  "troll",    "--count",
                                        "12",   "--jsonl", "--method", "3"};
    // The two runs share this process, so equal output also shows that the first leaves nothing
    // behind that changes the second.
    const Outcome a = vellamor(args), b = vellamor(args);
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    // With --jsonl each character takes one line, so twelve characters make twelve newlines.
    EXPECT_EQ(std::count(a.out.begin(), a.out.end(), '\n'), 12);
    // JSON lines are written without a space after the colon, unlike the output of --format json.
    // The numbers run from 001 in three digits.
    EXPECT_NE(a.out.find("\"name\":\"NPC001\""), std::string::npos);
    EXPECT_NE(a.out.find("\"name\":\"NPC012\""), std::string::npos);
    EXPECT_NE(vellamor({"roll", "--seed", "trolls", "--count", "12", "--jsonl"}).out, a.out);
}

TEST(VellamorCli, DatFilesReadBackByShowAndExport) {
    TemporaryDirectory dir;
    // With a count above one, the name gets a number. The file's stem is the name in capitals
    // without its space, so Orc Bane becomes ORCBANE001 to ORCBANE003.
    const Outcome r = vellamor({"roll", "--seed", "5", "--count", "3", "--name", "Orc Bane",
                                "--class", "fighter", "--format", "dat", "--out", dir.path()});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* stem : {"ORCBANE001", "ORCBANE002", "ORCBANE003"}) {
        SCOPED_TRACE(stem);
        const std::string dat = bytes_of(dir.file(std::string(stem) + ".DAT"));
        // This has to hold before the parse below, because the fields of a faulty record would say
        // nothing about the roll.
        ASSERT_FALSE(find_record_fault(dat).has_value());
        int error = 0;
        const CharacterRecord record =
            parse_character_record(dat, LoyaltyLines::as_integers, error);
        EXPECT_EQ(record.ClassName, "Fighter");
        // The sheet is worked out again from the record that was read back, so the .CHR and .DAT
        // files must describe the same character down to the CR LF line ends.
        EXPECT_EQ(bytes_of(dir.file(std::string(stem) + ".CHR")),
                  testing::crlf_lines(saved_sheet_lines(record)));
        // The heading is built from the stem, whose character at index 9 is the last digit:
        // ORCBANE002 gives "Orc Bane002: ", which is the 13 characters compared below.
        const Outcome shown = vellamor({"show", dir.file(std::string(stem) + ".DAT")});
        EXPECT_EQ(shown.status, 0) << shown.err;
        // The whole character for reading: hit points, armour class and the rest.
        EXPECT_EQ(shown.out.substr(0, 13), "Orc Bane00" + std::string(stem).substr(9, 1) + ": ");
        // The newlines on both sides make the whole line match, so 1 hit point is not found inside
        // 10.
        EXPECT_NE(shown.out.find("\nHit points " + std::to_string(record.HitPoints) + "\n"),
                  std::string::npos);
        EXPECT_NE(shown.out.find("\nArmour class "), std::string::npos);
    }
    const Outcome json = vellamor({"export", dir.file("ORCBANE001.DAT"), "--format", "json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_NE(json.out.find("\"class\": \"Fighter\""), std::string::npos);
}

// The chain at the screens, with Enter on the first race, class and
// alignment, saves HERO.DAT; the same choices rolled without the screens,
// from the same two random streams, give the same files and the same sheet.
TEST(VellamorCli, ARolledCharacterMatchesTheInteractiveProgramsSave) {
    // The moments of these two key presses seed the two random streams. The same values go to
    // seeded_at further down, so changing a time here changes both characters alike.
    constexpr std::int64_t method_ms = 1230, sex_ms = 5670;
    HeadlessPlatform h;
    h.input.at(method_ms).key('5');
    h.input.at(2000).key(key::enter).key(key::enter).key(key::enter);
    h.input.at(sex_ms).key(key::enter);
    // Tom is the character's name and hero the name of the file, which is why HERO.DAT is read
    // back.
    h.input.at(6000).type("Tom").key(key::enter).key(' ').type("s").type("hero").key(key::enter);
    ASSERT_FALSE(h.run(create_character).has_value());
    const std::string saved = h.file_bytes("HERO.DAT");
    int error = 0;
    const CharacterRecord interactive =
        parse_character_record(saved, LoyaltyLines::as_integers, error);

    // Race, class and alignment are taken from the saved record instead of being written out here,
    // so the test holds whatever Enter picks first in the lists. The record keeps the alignment as
    // a name, which has to be turned back into a choice.
    CharacterChoices choices;
    choices.method = 5;
    choices.race = interactive.RaceIndex;
    choices.class_code = interactive.ClassIndex;
    choices.alignment = find_alignment(interactive.AlignmentName);
    // This must agree with what Enter chose at the screen, or the files compared below would
    // differ.
    choices.sex = 1;
    choices.name = "Tom";
    // The streams are kept apart and passed in this order: the one seeded at the method key first,
    // the one seeded at the sex key second. Swapped or shared, they would give another character.
    Random rules = testing::seeded_at(method_ms), body = testing::seeded_at(sex_ms);
    const RolledCharacter made = roll_character(choices, rules, body);
    ASSERT_TRUE(made.made) << made.refusal;
    EXPECT_EQ(made.rolls, 1);

    TemporaryDirectory dir;
    DirectoryFiles files(dir.path());
    // The files are saved as TOM here and as HERO by the screens, yet their bytes must be equal,
    // so the file's name may not find its way into the contents.
    ASSERT_EQ(save_character_files(
                  files, "TOM", testing::as_integer_loyalty(make_character_record(made.character))),
              0);
    EXPECT_EQ(bytes_of(dir.file("TOM.DAT")), saved);
    EXPECT_EQ(bytes_of(dir.file("TOM.CHR")), h.file_bytes("HERO.CHR"));
    const Outcome shown = vellamor({"export", h.directory.file("HERO.DAT"), "--format", "text"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    std::string sheet;
    // The sheet's lines are in code page 437 while export writes UTF-8, so each is converted
    // before the comparison.
    for (const std::string& line : printed_sheet_lines(interactive))
        sheet += cp437_to_utf8(line) + "\n";
    EXPECT_EQ(shown.out, sheet);
}

TEST(VellamorCli, BadRecordsAreRefusedByNameAndLineWithoutAnOutputFile) {
    TemporaryDirectory dir;
    const std::string sound = format_character_record(testing::elf_fighter_mage());
    // Binary mode keeps the CR LF pairs and zero bytes as given. The stream is a temporary that
    // closes at the end of its statement, so the file is complete when its path is returned.
    const auto put = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir.file(name), std::ios::binary) << bytes;
        return dir.file(name);
    };
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {put("SHORT.DAT", sound.substr(0, sound.find("Male"))),
         ": line 28: the record ends before this line"},
        {put("BINARY.DAT", std::string("\x89PNG\r\n\x1a\n\0\0", 10)),
         ": line 1: expected a whole number"},
        {put("HUGE.DAT", std::string(1 << 20, '7')), ": too large for a character record"},
        {put("TEXT.DAT", "Dear diary,\r\n"), ": line 1: expected a whole number"},
        {dir.path(), ": is a directory, not a character record"},
        {dir.file("MISSING.DAT"), ": cannot be read: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        for (const auto& args : std::vector<std::vector<std::string>>{
                 {"show", c.path},
                 {"export", c.path, "--format", "json", "-o", dir.file("out.json")},
                 {"print", c.path}}) {
            const Outcome r = vellamor(args);
            EXPECT_EQ(r.status, 1);
            // The message must follow the path directly, so each command names the file as it was
            // given.
            EXPECT_NE(r.err.find(c.path + c.message), std::string::npos) << r.err;
            EXPECT_EQ(r.out, "");
        }
        // The export above was told to write out.json, so a file here would mean that the output
        // was opened before the record was found to be sound.
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.json")));
    }
}

}  // namespace
}  // namespace vellamor
