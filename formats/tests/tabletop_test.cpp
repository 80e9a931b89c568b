// What the three exports share: the format names the command line takes,
// the files' names, and the numbers as the documents write them.
#include "formats/tabletop/tabletop.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vellamor {
namespace {

TEST(Tabletop, FormatNamesAndFileNames) {
    const std::pair<TabletopFormat, const char*> files[] = {
        {TabletopFormat::roll20, "HERO.roll20.json"},
        {TabletopFormat::fantasygrounds, "HERO.xml"},
        {TabletopFormat::foundry, "HERO.foundry.json"}};
    for (const auto& [format, file] : files) {
        EXPECT_EQ(parse_tabletop_format(tabletop_format_name(format)), format);
        EXPECT_EQ(tabletop_file_name("HERO", format), file);
    }
    for (const char* wrong : {"", "Roll20", "roll-20", "fg", "foundryvtt"})
        EXPECT_FALSE(parse_tabletop_format(wrong)) << wrong;
}

TEST(Tabletop, DecimalsAreWrittenShortAndExact) {
    const std::pair<double, const char*> cases[] = {
        {12, "12"},           {0.5, "0.5"},    {1.0 / 12, "0.0833"}, {-0.25, "-0.25"},
        {0.00001, "0"},       {-0.00001, "0"}, {0.1 + 0.2, "0.3"},   {std::nan(""), "0"},
        {1e300 * 1e300, "0"}, {40, "40"},      {2.05, "2.05"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(decimal_text(value), text) << value;
}

}  // namespace
}  // namespace vellamor
