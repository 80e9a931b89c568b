// Printing from the character menu's command box.

#include <gtest/gtest.h>

#include "graphics/kit/start_graphics.h"
#include "graphics/output/print_sheet.h"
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

CommandResult print(HeadlessPlatform& h, const CharacterRecord& record) {
    CommandResult result = CommandResult::failed;
    // An empty result from run means that nothing ended the program while the sheet was printed.
    EXPECT_FALSE(h.run([&](GraphicsPlatform& p) {
                      // print_sheet takes no record but reads it from QELTEMP.DAT, so the file has
                      // to be in place before the call.
                      testing::show_sheet_and_rewrite(p, record);
                      result = print_sheet(p);
                  }).has_value());
    return result;
}

// Same corners as command_row in command_row.cpp, which is local to that file, so a change there
// has to be made here too.
constexpr Box bottom_row{471, 316, 619, 339};

TEST(PrintScreen, SendsTheSheetAndLeavesTheBoxAsItWas) {
    CharacterRecord record = make_character_record(sample_character());
    // print_sheet reads loyalty as an integer, so the expected lines below go through
    // as_integer_loyalty as well.
    record.ChaLoyaltyBase = "-6";
    HeadlessPlatform h;
    ASSERT_EQ(print(h, record), CommandResult::done);
    EXPECT_EQ(h.printer.bytes, crlf_lines(printed_sheet_lines(as_integer_loyalty(record))));
    EXPECT_FALSE(h.file_exists("QELTEMP.DAT"));
    // The whole time is the 400 ms pause before printing.
    EXPECT_EQ(h.input.now_ms(), 400);
    EXPECT_EQ(count_pixels(h.graphics, bottom_row, 15), 0);  // "Printing. . ." removed
}

TEST(PrintScreen, APrinterFaultIsShownAndNothingEnds) {
    HeadlessPlatform h;
    h.printer.fail_with = io_error::out_of_paper;
    ASSERT_EQ(print(h, make_character_record(sample_character())), CommandResult::failed);
    // Compares the whole row, so remains of "Printing. . ." would count as differences too.
    EXPECT_EQ(testing::differences(h.graphics, bottom_row, {475, 320},
                                   print_failure_text(io_error::out_of_paper), 5),
              0);
    EXPECT_GT(count_pixels(h.graphics, bottom_row, 15), 0);
}

}  // namespace
}  // namespace vellamor
