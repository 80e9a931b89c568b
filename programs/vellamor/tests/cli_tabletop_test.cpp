// The tabletop files from the command line: roll writes one file per
// character and tabletop, named for the character, and export turns the
// saved record into the same document.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "formats/tabletop/tabletop.h"
#include "programs/vellamor/cli.h"
#include "programs/vellamor/tests/cli_run.h"
#include "rules/records.h"
#include "tests/support/create_test_support.h"

namespace vellamor {
namespace {

using cli_test::bytes_of;
using cli_test::Outcome;
using cli_test::vellamor;

// The roll's files carry its choices (gear, proficiencies); a saved record
// holds none, so export writes the character without them.
TEST(VellamorTabletop, RollWritesEachTabletopsFileAndExportTurnsTheRecordIntoIt) {
    TemporaryDirectory dir;
    const Outcome r =
        vellamor({"roll", "--seed", "11", "--name", "Ann Vel", "--class", "thief", "--format",
                  "dat,roll20,fantasygrounds,foundry", "--out", dir.path()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string dat = dir.file("ANNVEL.DAT");
    const std::pair<TabletopFormat, std::string> starts[] = {
        {TabletopFormat::roll20, "{\n  \"schema_version\": 3,"},
        {TabletopFormat::fantasygrounds, "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<root "},
        {TabletopFormat::foundry, "{\n  \"name\": \"Ann Vel\",\n  \"type\": \"character\","}};
    for (const auto& [f, start] : starts) {
        const std::string name(tabletop_format_name(f));
        SCOPED_TRACE(name);
        const std::string rolled = bytes_of(dir.file(tabletop_file_name("ANNVEL", f)));
        EXPECT_EQ(rolled.rfind(start, 0), 0u) << rolled.substr(0, 200);
        EXPECT_NE(rolled.find("Short sword"), std::string::npos) << "the roll's choices";
        const Outcome exported = vellamor({"export", dat, "--format", name});
        EXPECT_EQ(exported.status, 0) << exported.err;
        EXPECT_EQ(exported.out.rfind(start, 0), 0u);
        EXPECT_NE(exported.out.find("Ann Vel"), std::string::npos);
        EXPECT_EQ(exported.out.find("Short sword"), std::string::npos) << "no choices in a record";
        const Outcome to_file = vellamor({"export", dat, "-f", name, "-o", dir.file("x")});
        EXPECT_EQ(to_file.status, 0) << to_file.err;
        EXPECT_EQ(bytes_of(dir.file("x")), exported.out);
    }
}

TEST(VellamorTabletop, AnUnknownFormatNamesTheTabletops) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"roll", "--format", "roll-20"}, {"export", "A.DAT", "--format", "fg"}}) {
        const Outcome r = vellamor(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("roll20, fantasygrounds or foundry"), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace vellamor
