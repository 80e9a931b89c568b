// The names a run gives its characters and files: numbered names that keep
// to 25 characters, file names from every letter of the name, and a second
// run into the same folder that writes over nothing.
#include "programs/vellamor/batch_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "platform/headless/headless_platform.h"
#include "programs/vellamor/cli.h"
#include "programs/vellamor/tests/cli_run.h"

namespace vellamor {
namespace {

using cli_test::bytes_of;
using cli_test::Outcome;
using cli_test::vellamor;

// The characters' names of JSON lines, in order: the first "name" of each
// line is the character's, the later ones its classes', spells' and gear's.
std::vector<std::string> names_in(const std::string& jsonl) {
    std::vector<std::string> names;
    const std::string key = "\"name\":\"";
    std::istringstream lines(jsonl);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(key);
        if (at == std::string::npos) continue;
        const std::size_t from = at + key.size();
        names.push_back(line.substr(from, line.find('"', from) - from));
    }
    return names;
}

TEST(BatchNames, NumberedNamesKeepTo25CharactersWithOneBeginning) {
    struct Case {
        std::string name;
        long long count;
        const char* first;  // the first character's name
        const char* last;   // the last one's
    };
    const Case cases[] = {
        {"Orcbane", 12, "Orcbane001", "Orcbane012"},
        {"Bartholomew Grimsby-Oake", 3, "Bartholomew Grimsby-Oa001", "Bartholomew Grimsby-Oa003"},
        // A cut before a space loses the space too.
        {"Bartholomew Grimsby-O Oak", 3, "Bartholomew Grimsby-O001", "Bartholomew Grimsby-O003"},
        {std::string(25, 'x'), 1000, "xxxxxxxxxxxxxxxxxxxxx001", "xxxxxxxxxxxxxxxxxxxxx1000"},
        {std::string(25, 'x'), 1, "xxxxxxxxxxxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxxxxxxxxxxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " x" + std::to_string(c.count));
        const Outcome r = vellamor({"roll", "--seed", "1", "--jsonl", "--name", c.name, "--count",
                                    std::to_string(c.count)});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<std::string> names = names_in(r.out);
        ASSERT_EQ(names.size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(names.front(), c.first);
        EXPECT_EQ(names.back(), c.last);
        for (const std::string& name : names) EXPECT_LE(name.size(), 25u) << name;
    }
    // A name with a digit at the cut and a run past 999 still names each file once.
    const cli::BatchNames names(std::string(21, 'A') + "1xyz", true, 1001);
    EXPECT_EQ(names.name(0), std::string(21, 'A') + "001");
    EXPECT_EQ(names.name(1000), std::string(21, 'A') + "1001");
}

TEST(BatchNames, FileNamesSpellEveryLetterOfTheName) {
    struct Case {
        const char* name;  // UTF-8
        const char* stem;
    };
    const Case cases[] = {
        {"Ælfric", "AELFRIC"},      {"Çé Ñuñez", "CENUNEZ"},
        {"Straße", "STRASSE"},      {"Björn Æsirsson", "BJORNAESIRSSON"},
        {"Orc-Bane 2", "ORCBANE2"}, {"Σigrid", "SIGRID"},
        {"../../etc/x", "ETCX"},    {"£½ ôlaf", "OLAF"},
    };
    for (const Case& c : cases) {
        std::string cp437;
        for (std::size_t i = 0; c.name[i] != 0;) {
            // Each of these names is in code page 437; decode its UTF-8 by hand.
            const auto lead = static_cast<unsigned char>(c.name[i]);
            char32_t cp = lead;
            if (lead >= 0xE0) {
                cp = ((lead & 0x0F) << 12) | ((c.name[i + 1] & 0x3F) << 6) | (c.name[i + 2] & 0x3F);
                i += 3;
            } else if (lead >= 0xC0) {
                cp = ((lead & 0x1F) << 6) | (c.name[i + 1] & 0x3F);
                i += 2;
            } else {
                ++i;
            }
            ASSERT_GE(unicode_to_cp437(cp), 0) << c.name;
            cp437 += static_cast<char>(unicode_to_cp437(cp));
        }
        EXPECT_EQ(cli::file_stem(cp437), c.stem) << c.name;
    }

    TemporaryDirectory dir;
    const Outcome r = vellamor(
        {"roll", "--seed", "2", "--name", "Ælfric", "--format", "dat", "--out", dir.path()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir.file("AELFRIC.DAT")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("AELFRIC.CHR")));
    const Outcome shown = vellamor({"show", dir.file("AELFRIC.DAT")});
    EXPECT_EQ(shown.out.rfind("Ælfric: ", 0), 0u) << shown.out;
}

TEST(BatchNames, ASecondRunWritesOverNothing) {
    TemporaryDirectory dir;
    const auto roll = [&](std::vector<std::string> more) {
        std::vector<std::string> args{"roll", "--out", dir.path()};
        args.insert(args.end(), more.begin(), more.end());
        return vellamor(args);
    };
    ASSERT_EQ(roll({"--seed", "1", "--count", "3", "--format", "dat,pdf"}).status, 0);
    const std::string first = bytes_of(dir.file("NPC002.DAT"));
    const std::string first_pdf = bytes_of(dir.file("NPC002.PDF"));
    ASSERT_FALSE(first.empty());

    struct Case {
        std::vector<std::string> args;
        const char* in_the_way;  // the file named, or "" when the run goes ahead
    };
    const Case cases[] = {
        {{"--seed", "2", "--count", "3", "--format", "dat"}, "NPC001.DAT"},
        {{"--seed", "2", "--count", "6", "--format", "dat"}, "NPC001.DAT"},
        {{"--seed", "2", "--count", "2", "--format", "pdf"}, "NPC001.PDF"},
        {{"--seed", "2", "--count", "2", "--format", "chr"}, "NPC001.CHR"},
        {{"--seed", "2", "--count", "3", "--format", "json"}, ""},  // NPC001.json is new
        {{"--seed", "2", "--count", "3", "--format", "json"}, "NPC001.json"},
        {{"--seed", "2", "--name", "Hero", "--format", "dat"}, ""},
        {{"--seed", "3", "--name", "hero", "--format", "chr"}, "HERO.CHR"},
        {{"--seed", "2", "--name", "Hero", "--count", "2", "--format", "dat"}, ""},  // HERO001
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome r = roll(c.args);
        if (*c.in_the_way == '\0') {
            EXPECT_EQ(r.status, 0) << r.err;
            continue;
        }
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(dir.path() + "/" + c.in_the_way + " is already there"),
                  std::string::npos)
            << r.err;
    }
    // The first run's files are as it left them, and no other file came.
    EXPECT_EQ(bytes_of(dir.file("NPC002.DAT")), first);
    EXPECT_EQ(bytes_of(dir.file("NPC002.PDF")), first_pdf);
    EXPECT_FALSE(std::filesystem::exists(dir.file("NPC004.DAT")));
    // A name of its own goes ahead beside them.
    EXPECT_EQ(roll({"--seed", "2", "--name", "NPC", "--format", "dat"}).status, 0);
}

}  // namespace
}  // namespace vellamor
