// The character sheet screen, drawn from QELTEMP.DAT.

#include "graphics/sheet/character_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "graphics/kit/creation_screen.h"
#include "graphics/kit/start_graphics.h"
#include "rules/character.h"
#include "tests/support/create_test_support.h"
#include "tests/support/shell_test_kit.h"

namespace vellamor {
namespace {

using testing::count_pixels;
using testing::sample_character;

// Goes through the file as the program does: the record is written, then the screen reads it back.
// An empty result from run means that the program did not end itself. A failed assertion leaves
// only this helper, so the calling test still goes on.
void show(HeadlessPlatform& h, const CharacterRecord& record) {
    write_character_record(h.files, record);
    ASSERT_FALSE(h.run([](GraphicsPlatform& p) {
                      start_graphics(p);
                      show_character_sheet(p);
                  }).has_value());
}

// One piece of text on a row, with its left edge; the row's y is given to expect_row.
struct Expected {
    int x;
    std::string text;
    int colour;
};

// Whether row `y` of the sheet shows exactly these texts in colours 11 and 15.
void expect_row(const HeadlessPlatform& h, int y, const std::vector<Expected>& texts) {
    // The expected texts are drawn on a raster of their own in the sheet's size, then compared
    // with the screen pixel by pixel.
    testing::SmallFontRaster raster(5);
    GraphicsLayer& reference = raster.g;
    for (const Expected& e : texts) {
        reference.set_colour(e.colour);
        reference.draw_text(e.x, y, e.text);
    }
    int differing = 0;
    // For y = 130 this looks at rows 128 to 144, just short of the next line at 145, and the x
    // range keeps off the frame's sides at 20 and 600. Each colour is compared by itself, so a
    // stray or a missing pixel counts once, one in the wrong text colour counts twice, and pixels
    // in other colours count only where text was expected.
    for (int py = y - 2; py <= y + 14; ++py)
        for (int px = 22; px <= 598; ++px)
            for (int colour : {11, 15})
                if ((h.graphics.pixel(px, py) == colour) != (reference.pixel(px, py) == colour))
                    ++differing;
    EXPECT_EQ(differing, 0);
}

// The width of a text in the sheet's style.
int w(const std::string& text) {
    // Expected positions are measured with the font itself, so the tests hold no widths as
    // numbers.
    return testing::SmallFontRaster(5).g.text_width(text);
}

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// Rebuilds the strength line from left to right. Each item's x is 25, plus the width of "Str:"
// with a number of blanks, plus the summed widths of the items before it. The three values cover
// no percentile, one of two digits and one of three.
TEST(CharacterSheet, StrengthLineSpacesItsItemsByTheWidthsBeforeThem) {
    for (int exceptional : {0, 63, 100}) {
        SCOPED_TRACE(exceptional);
        Character c = sample_character();
        c.details.ExceptionalStr = static_cast<std::int16_t>(exceptional);
        // The expected texts are taken from the record that is shown, so the test does not repeat
        // the rules behind them.
        const CharacterRecord r = make_character_record(c);
        HeadlessPlatform h;
        show(h, r);

        const std::string str = std::to_string(r.Strength);
        const std::string pct = std::to_string(exceptional);
        const std::string hit = r.StrHitDam, weight = std::to_string(r.StrWeightAllow);
        const std::string press = std::to_string(r.StrMaxPress), open = r.StrOpenDoors;
        const std::string bend = std::to_string(r.StrBendBars);
        // The widths of the items before, "%" left out.
        int before = w(str);
        std::vector<Expected> row{{25, "Str:", 11}, {25 + w("Str: "), str, 15}};
        if (exceptional > 0) {
            // The percentile stands one blank after the score, hence two blanks here against one
            // before the score.
            row.push_back({25 + w("Str:  ") + before, pct, 15});
            // Only the digits are added. The "%" takes room on the screen but does not push the
            // later items to the right.
            before += w(pct);
            row.push_back({25 + w("Str:  ") + before, "%", 11});
        }
        // Each caption and its value share their number of blanks.
        const std::vector<std::pair<const char*, std::string>> pairs{{"Hit/Dam:", hit},
                                                                     {"Weight:", weight},
                                                                     {"Press:", press},
                                                                     {"Open:", open},
                                                                     {"Bend:", bend}};
        // Hit/Dam gets 4 blanks, Weight 6, Press 8, Open 10 and Bend 12. The count is the same
        // with or without a percentile; only the summed widths differ.
        int n = 4;
        for (const auto& [caption, value] : pairs) {
            row.push_back({25 + w("Str:" + blanks(n)) + before, caption, 11});
            before += w(caption);
            row.push_back({25 + w("Str:" + blanks(n)) + before, value, 15});
            before += w(value);
            n += 2;
        }
        expect_row(h, 130, row);
    }
}

// Class 8 gets both long lines, 11 only the long Int line, 25 only the long Wis line, and 1, 9 and
// 29 neither.
TEST(CharacterSheet, IntAndWisLinesFollowTheClassGroups) {
    struct Case {
        int class_code;
        bool long_int, long_wis;
    };
    for (const Case& k : {Case{1, false, false}, Case{8, true, true}, Case{9, false, false},
                          Case{25, false, true}, Case{29, false, false}, Case{11, true, false}}) {
        SCOPED_TRACE(k.class_code);
        Character c = sample_character();
        c.class_code = k.class_code;
        HeadlessPlatform h;
        show(h, make_character_record(c));
        // Checks only whether caption-coloured pixels stand to the right of where a short line
        // ends, not what they say. The Int line is measured from x = 300, the Wis line from 230.
        const int int_tail = count_pixels(h.graphics, {300, 175, 595, 189}, 11);
        const int wis_tail = count_pixels(h.graphics, {230, 190, 595, 204}, 11);
        EXPECT_EQ(int_tail > 0, k.long_int);
        EXPECT_EQ(wis_tail > 0, k.long_wis);
    }
}

TEST(CharacterSheet, ReadsAndDeletesTheRecordAndShowsTheLoyaltyAsWritten) {
    Character c = sample_character();
    CharacterRecord r = make_character_record(c);
    // Set after the record is made, so "+4" can reach the sheet only through the file and not by
    // being worked out again from Charisma.
    r.ChaLoyaltyBase = "+4";
    HeadlessPlatform h;
    show(h, r);
    EXPECT_FALSE(h.file_exists("QELTEMP.DAT"));
    const int y = 205;
    const std::string cha = std::to_string(r.Charisma), hench = std::to_string(r.ChaHenchmen);
    // The value's left edge: the captions and values before it, with six blanks among them in all.
    const int loyalty_x =
        25 + w("Cha:" + blanks(6)) + w(cha) + w("Hench:") + w(hench) + w("Loyalty:");
    // Compares an area exactly as wide as "+4" and 14 rows high, 205 to 218, so the neighbouring
    // texts do not matter.
    EXPECT_EQ(testing::differences(h.graphics, {loyalty_x, y, loyalty_x + w("+4") - 1, y + 13},
                                   {loyalty_x, y}, "+4", 5),
              0);
}

TEST(CharacterSheet, TheCommandBoxListsTheThreeCommands) {
    HeadlessPlatform h;
    show(h, make_character_record(sample_character()));
    EXPECT_GT(count_pixels(h.graphics, {480, 270, 615, 310}, 12), 0);
    // The last command starts at y = 300; the box below it must hold nothing in colour 15.
    EXPECT_EQ(count_pixels(h.graphics, {471, 316, 619, 339}, 15), 0);
    // Callers may count on this colour being left set, as the header promises.
    EXPECT_EQ(h.graphics.colour(), 12);
    EXPECT_EQ(h.graphics.pixel(590, 240), 1);  // the blue frame...
    EXPECT_EQ(h.graphics.palette()[0], 3);     // ...on the cyan background
}

// No record is written beforehand, so the run has to end inside show_character_sheet; returning
// normally would leave end empty.
TEST(CharacterSheet, AMissingRecordEndsTheRunWithCodeTwo) {
    HeadlessPlatform h;
    const auto end = h.run([](GraphicsPlatform& p) {
        start_graphics(p);
        show_character_sheet(p);
    });
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->status, 2);
}

}  // namespace
}  // namespace vellamor

namespace vellamor {
namespace {

// Every text of the sheet stays inside the frame, between the rules of its
// band and clear of the command box, for characters with the longest lines:
// exceptional strength of 100, a wizard and priest's Int and Wis lines, and a
// 25-letter name.
TEST(CharacterSheet, EveryTextStaysInsideItsBand) {
    // The fixed texts are checked from their tables alone. The character's own values have no
    // table, so they are looked for on the drawn screen below.
    for (const PlacedText& t : sheet_labels) EXPECT_TRUE(testing::ink_inside_holder(t));
    for (const PlacedText& t : command_texts) EXPECT_TRUE(testing::ink_inside_holder(t));

    Character c = sample_character();
    c.details.ExceptionalStr = 100;
    c.name = std::string(25, 'W');
    HeadlessPlatform h;
    show(h, make_character_record(c));
    const Box inside_frame = testing::inner(sheet_frame);
    // The 7 pixels more take in the command box's shadow, up to 627, 347.
    const Box command_and_shadow{command_box.x1, command_box.y1, command_box.x2 + 7,
                                 command_box.y2 + 7};
    int strays = 0;
    for (int y = 0; y < GraphicsLayer::height; ++y)
        for (int x = 0; x < GraphicsLayer::width; ++x) {
            const int colour = h.graphics.pixel(x, y);
            // Sheet texts are known by their two colours; the frame, the rules and the commands in
            // colour 12 are passed over.
            if (colour != label_colour && colour != value_colour) continue;
            const Box pixel{x, y, x, y};
            const bool on_a_rule =
                std::find(sheet_rules.begin(), sheet_rules.end(), y) != sheet_rules.end();
            // A text pixel is astray outside the frame, on the row of a rule (50, 123, 226 or
            // 325), where it would have crossed out of its band, or under the command box and its
            // shadow.
            if (!testing::inside(pixel, inside_frame) || on_a_rule ||
                testing::inside(pixel, command_and_shadow))
                ++strays;
        }
    EXPECT_EQ(strays, 0);
}

}  // namespace
}  // namespace vellamor
