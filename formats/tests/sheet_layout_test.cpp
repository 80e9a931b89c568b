// The sheet's layout as data: what the browser's PDF library draws must
// stay on the paper and read back as the same items.
#include "formats/sheet_layout.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "rules/character.h"
#include "tests/support/create_test_support.h"

namespace vellamor {
namespace {

using namespace sheet_layout;

TEST(SheetLayout, EveryItemStaysInsideALetterFrame) {
    PlayCharacter play;
    play.record = make_character_record(testing::sample_character());
    play.record.CharacterName = "Wwwwwwwwwwwwwwwwwwwwwwwww";  // 25 of the widest letter
    play.languages.may_learn.assign(40, "Halfling");          // a value that wraps
    play.weapon_slots = 30;                                   // ruled lines past the page
    const SheetLayout layout = make_sheet_layout(play);
    ASSERT_GE(layout.pages.size(), 3u);
    // A4 points; the Letter frame's margins of half an inch.
    constexpr double low_x = 36, high_x = 612 - 36, low_y = 36, high_y = 792 - 36;
    for (std::size_t n = 0; n < layout.pages.size(); ++n) {
        SCOPED_TRACE(n);
        for (const TextItem& t : layout.pages[n].texts) {
            const double natural = is_stroked(t.role) ? stroked_width(t.role, t.text, t.size)
                                                      : value_width(t.role, t.text, t.size);
            const double w = t.max_width > 0 ? std::min(natural, t.max_width) : natural;
            EXPECT_GE(t.x, low_x) << t.text;
            EXPECT_LE(t.x + w, high_x + 0.01) << t.text;
            EXPECT_GE(t.baseline - t.size, low_y) << t.text;
            EXPECT_LE(t.baseline, high_y) << t.text;
        }
        for (const LineItem& l : layout.pages[n].lines) {
            EXPECT_GE(std::min(l.x1, l.x2), low_x);
            EXPECT_LE(std::max(l.x1, l.x2), high_x);
            EXPECT_LE(std::max(l.y1, l.y2), high_y);
        }
        for (const BoxItem& b : layout.pages[n].boxes) {
            EXPECT_GE(b.x, low_x);
            EXPECT_LE(b.x + b.w, high_x + 0.01);
            EXPECT_LE(b.y + b.h, high_y);
        }
    }
}

TEST(SheetLayout, TheJsonDocumentHoldsEveryItem) {
    CharacterRecord r = make_character_record(testing::sample_character());
    r.CharacterName = "Ann \"Quick\" \\ Hand";
    const SheetLayout layout = make_sheet_layout(r);
    const std::string json = sheet_layout_json(layout);
    EXPECT_EQ(
        json.rfind("{\"width\":595.28,\"height\":841.89,\"title\":\"Vellamor - Ann "
                   "\\\"Quick\\\" \\\\ Hand\",\"creator\":\"Vellamor\",\"pages\":[{\"boxes\":[",
                   0),
        0u)
        << json.substr(0, 200);
    EXPECT_NE(json.find("{\"role\":\"title\",\"x\":40,\"baseline\":58,\"size\":18,\"max_width\":0,"
                        "\"colour\":[0.15,0.25,0.45],\"text\":\"Character Sheet\"}"),
              std::string::npos);
    // One object per item: count the keys only each kind has.
    const auto count = [&](std::string_view key) {
        std::size_t n = 0;
        for (std::size_t at = json.find(key); at != std::string::npos; at = json.find(key, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("\"baseline\":"), layout.pages[0].texts.size());
    EXPECT_EQ(count("\"x1\":"), layout.pages[0].lines.size());
    EXPECT_EQ(count("\"filled\":"), layout.pages[0].boxes.size());
    EXPECT_EQ(json.back(), '}');
}

TEST(SheetLayout, StrokedTextAsAnSvgPath) {
    // At a cap height of 21 points a font unit is a point: "I" starts at its
    // left edge, x 0, and its strokes rise from the base line (y 0) upward.
    const std::string path = stroked_svg_path({FontRole::heading, 0, 0, 21, 0, caption_ink, "I"});
    EXPECT_EQ(path.rfind("M ", 0), 0u) << path;
    EXPECT_NE(path.find(" L "), std::string::npos) << path;
    EXPECT_NE(path.find(" -21"), std::string::npos) << path;  // the cap top
    EXPECT_EQ(path.find("e"), std::string::npos) << path;     // no exponents
    EXPECT_EQ(stroked_svg_path({FontRole::value, 0, 0, 10, 0, ink, "x"}), "");
}

}  // namespace
}  // namespace vellamor
