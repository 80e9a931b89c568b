// The tabletop files from the command line: roll writes one file per
// character and tabletop, named for the character, and export turns the
// saved record into the same document.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "formats/tabletop/tabletop.h"
#include "programs/vellamor/cli.h"
#include "rules/records.h"
#include "tests/support/create_test_support.h"

namespace vellamor {
namespace {

struct Outcome {
    int status = 0;
    std::string out, err;
};

Outcome vellamor(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Outcome r;
    r.status = cli::run(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(VellamorTabletop, RollWritesEachTabletopsFileAndExportMakesTheSame) {
    TemporaryDirectory dir;
    const Outcome r =
        vellamor({"roll", "--seed", "11", "--name", "Ann Vel", "--class", "thief", "--format",
                  "dat,roll20,fantasygrounds,foundry", "--out", dir.path()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string dat = dir.file("ANNVEL.DAT");
    for (const TabletopFormat f : tabletop_formats) {
        const std::string name(tabletop_format_name(f));
        SCOPED_TRACE(name);
        const std::string written = bytes_of(dir.file(tabletop_file_name("ANNVEL", f)));
        ASSERT_FALSE(written.empty());
        EXPECT_NE(written.find("Ann Vel"), std::string::npos);
        const Outcome exported = vellamor({"export", dat, "--format", name});
        EXPECT_EQ(exported.status, 0) << exported.err;
        EXPECT_EQ(exported.out, written);
        const Outcome to_file = vellamor({"export", dat, "-f", name, "-o", dir.file("x")});
        EXPECT_EQ(to_file.status, 0) << to_file.err;
        EXPECT_EQ(bytes_of(dir.file("x")), written);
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
