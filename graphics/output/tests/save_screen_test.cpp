// The save prompt in the character menu's command box, and what saving writes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "graphics/kit/start_graphics.h"
#include "graphics/output/save_character.h"
#include "graphics/sheet/character_sheet.h"
#include "platform/io_error.h"
#include "rules/character.h"
#include "rules/saving.h"
#include "rules/sheet_text.h"
#include "tests/support/create_test_support.h"

namespace vellamor {
namespace {

using testing::as_integer_loyalty;
using testing::count_pixels;
using testing::crlf_lines;
using testing::sample_character;

// Same corners as command_row in command_row.cpp, which is local to that file; keep the two equal.
constexpr Box bottom_row{471, 316, 619, 339};

// Shows the sheet, then saves with the keys scripted; the result, or nothing when the keys ran out.
std::optional<CommandResult> save(HeadlessPlatform& h, const CharacterRecord& record) {
    // Stays empty when the keys run out, because the exception leaves save_character before the
    // assignment. The prompt then remains on the screen, where tests can measure it.
    std::optional<CommandResult> result;
    try {
        const auto end = h.run([&](GraphicsPlatform& p) {
            // save_character reads QELTEMP.DAT, so the record must be on disk again once the sheet
            // has been shown.
            testing::show_sheet_and_rewrite(p, record);
            result = save_character(p);
        });
        EXPECT_FALSE(end.has_value());
    } catch (const ScriptExhausted&) {
    }
    return result;
}

TEST(SaveScreen, HeroWritesBothFiles) {
    CharacterRecord record = make_character_record(sample_character());
    record.ChaLoyaltyBase = "+4";
    HeadlessPlatform h;
    h.input.type("hero").key(key::enter);
    ASSERT_EQ(save(h, record), CommandResult::done);
    // Saving reads the loyalty as an integer, so the files are compared with the converted record,
    // not with the "+4" text set above.
    const CharacterRecord saved = as_integer_loyalty(record);
    EXPECT_EQ(h.file_bytes("HERO.DAT"), format_character_record(saved));
    EXPECT_EQ(h.file_bytes("HERO.CHR"), crlf_lines(saved_sheet_lines(saved)));
    EXPECT_FALSE(h.file_exists("QELTEMP.DAT"));
    EXPECT_EQ(h.input.now_ms(), 500);  // "Saving. . ." stood for half a second
    // A successful save leaves its note standing; save_character clears the row again only to show
    // a failure.
    EXPECT_GT(count_pixels(h.graphics, {500, 320, 600, 334}, 15), 0);
}

TEST(SaveScreen, PromptKeys) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        const char* file;  // the record file saved
        // Rings expected over the whole script, including those for refused names.
        int bells;
    };
    // The results follow from the position in read_file_name. After "abcd" it is 5; backspace
    // makes it 4, and enter takes positions 1 to 3, "ABC". Eight letters bring it to 9, so "i"
    // rings and is dropped, then backspace frees position 8 for "Z". On an empty field enter does
    // nothing and backspace rings. "[" (91) and "_" (95) are above "A" (65) and stay, while "@"
    // (64) does not. A refused QELTEMP stays in the field, so one more "s" gives QELTEMPS.
    const std::vector<Case> cases{
        {"backspace takes the last letter", {'a', 'b', 'c', 'd', 8, 13}, "ABC.DAT", 0},
        {"enter and backspace on an empty field", {13, 8, 'x', 13}, "X.DAT", 1},
        {"a ninth key rings",
         {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 8, 'z', 13},
         "ABCDEFGZ.DAT",
         1},
        {"codes below A are ignored", {'1', ' ', '.', '@', 'q', '[', '_', 13}, "Q[_.DAT", 0},
        {"the up arrow types H", {0, 72, 13}, "H.DAT", 0},
        {"QELTEMP is refused", {'q', 'e', 'l', 't', 'e', 'm', 'p', 13, 's', 13}, "QELTEMPS.DAT", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessPlatform h;
        for (int k : c.keys) h.input.key(k);
        ASSERT_EQ(save(h, make_character_record(sample_character())), CommandResult::done);
        EXPECT_TRUE(h.file_exists(c.file));
        EXPECT_EQ(h.console.bell_count(), c.bells);
        EXPECT_FALSE(h.file_exists("QELTEMP.DAT"));
    }
}

TEST(SaveScreen, LettersStandNinePixelsApartAndBackspaceErasesOne) {
    HeadlessPlatform h;
    h.input.type("mmm").key(key::backspace);
    // No enter is typed, so the keys run out with two letters left in the field.
    EXPECT_FALSE(save(h, make_character_record(sample_character())).has_value());
    // Measured in small font size 5, the style save_character sets before it builds the prompt;
    // another size would shift the cells below.
    const int w1 = testing::SmallFontRaster(5).g.text_width("FileName:");
    const auto letter = [&](int k) {
        // Follows letter_x in save_character.cpp: letter 1 starts at 476 + w1, four pixels inside
        // the field's left edge. A cell is 9 pixels wide and 15 high.
        return Box{467 + w1 + 9 * k, 320, 467 + w1 + 9 * k + 8, 334};
    };
    EXPECT_GT(count_pixels(h.graphics, letter(1), 15), 0);
    EXPECT_GT(count_pixels(h.graphics, letter(2), 15), 0);
    EXPECT_EQ(count_pixels(h.graphics, letter(3), 15), 0);
    // All 135 pixels of the third cell must have the field's index, so no part of the erased
    // letter may remain.
    EXPECT_EQ(count_pixels(h.graphics, letter(3), 3), 9 * 15);                  // black field again
    // The area stops one pixel before the field's left edge at 472 + w1, so letters in the field
    // cannot satisfy this check.
    EXPECT_GT(count_pixels(h.graphics, {472, 320, 472 + w1 - 1, 334}, 15), 0);  // "FileName:"
}

// Eight wide letters stay inside the black field, and removing the prompt
// leaves only "Saving. . ." in the bottom row.
TEST(SaveScreen, EightLettersFitTheFieldAndGoWithIt) {
    // The caption's letters are white as well but have no field to their left, so the scan leaves
    // the left part of the row out.
    const Box right_of_prompt{530, 316, 619, 339};
    HeadlessPlatform typing;
    // Without enter the prompt stays up with its eight letters, ready to be scanned.
    typing.input.type("wwwwwwww");
    EXPECT_FALSE(save(typing, make_character_record(sample_character())).has_value());
    int outside = 0;
    for (int y = right_of_prompt.y1; y <= right_of_prompt.y2; ++y)
        for (int x = right_of_prompt.x1; x <= right_of_prompt.x2; ++x)
            if (typing.graphics.pixel(x, y) == 15) {
                // A letter's pixel has the black field on both sides of its row.
                bool left = false, right = false;
                // Looks up to 19 pixels each way, more than two letter cells, so that ink of the
                // same or the next letter does not hide the field behind it.
                for (int dx = 1; dx < 20; ++dx) {
                    left = left || typing.graphics.pixel(x - dx, y) == 3;
                    right = right || typing.graphics.pixel(x + dx, y) == 3;
                }
                if (!left || !right) ++outside;
            }
    EXPECT_EQ(outside, 0);

    // A second run finishes the save, so the prompt is removed. Any letter ink or field pixel left
    // in the row would show as a difference from a row that holds just the note.
    HeadlessPlatform saved;
    saved.input.type("wwwwwwww").key(key::enter);
    ASSERT_EQ(save(saved, make_character_record(sample_character())), CommandResult::done);
    EXPECT_EQ(testing::differences(saved.graphics, bottom_row, {500, 320}, "Saving. . .", 5), 0);
}

TEST(SaveScreen, AReadOnlyFileIsReportedAndNothingEnds) {
    HeadlessPlatform h;
    h.input.type("hero").key(key::enter);
    ASSERT_EQ(h.files.write_file("HERO.DAT", "old\r\n"), 0);
    // Mode 0444 takes write permission from the owner too, so the existing file can be read but
    // not replaced by an ordinary write.
    ASSERT_EQ(::chmod(h.directory.file("HERO.DAT").c_str(), 0444), 0);
    ASSERT_EQ(save(h, make_character_record(sample_character())), CommandResult::failed);
    // The failed save must leave the old record untouched and no text sheet beside it.
    EXPECT_EQ(h.file_bytes("HERO.DAT"), "old\r\n");
    EXPECT_FALSE(h.file_exists("HERO.CHR"));
    // The reason replaces "Saving. . ." in the bottom row.
    EXPECT_EQ(testing::differences(h.graphics, bottom_row, {475, 320},
                                   save_failure_text(io_error::access_denied), 5),
              0);
}

}  // namespace
}  // namespace vellamor
