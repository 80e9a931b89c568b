// Saving and printing in the text edition's command box: the file-name
// prompt's keys, "Saving. . ." and "Printing. . .", and the failures that
// keep the character menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/headless/headless_platform.h"
#include "rules/sheet_text.h"
#include "tests/support/record_fixture.h"
#include "tests/support/text_create_support.h"
#include "text/text_create.h"

namespace vellamor {
namespace {

using testing::row_text;

// The sheet on screen and "QELTEMP.DAT" written again, as the character menu
// leaves them before it calls saving or printing.
struct CommandBox {
    HeadlessPlatform h;
    CharacterRecord record = testing::dwarf_fighter_record();
    // Two writes are needed because showing the sheet removes "QELTEMP.DAT" once it has read the
    // record. Without the second one, saving and printing would start with no record on disk.
    CommandBox() {
        write_character_record(h.files, record);
        h.run([](Platform& p) { text::show_character_sheet(p); });
        write_character_record(h.files, record);
    }
    // Runs saving with the keys scripted so far; -1 when it was still waiting for a key.
    int save() {
        // The scripted input throws ScriptExhausted when a key is wanted and none is left, which
        // skips the assignment and leaves -1. The screen then still shows the open prompt, so a
        // test can inspect a half-typed name by leaving out the final Enter.
        int result = -1;
        try {
            h.run([&](Platform& p) { result = text::save_character(p); });
        } catch (const ScriptExhausted&) {
        }
        return result;
    }
    // The eight cells of the name field. row_text drops trailing blanks, so a partly filled field
    // compares equal to just its letters.
    std::string field() const { return row_text(h.console, 23, 68, 75); }
    // The text in the box starts at column 58, so the leading blank in every expected string is
    // column 57.
    std::string bottom_row() const { return row_text(h.console, 23, 57, 78); }
};

TEST(TextSavePrompt, PromptFieldAndCursor) {
    CommandBox b;
    // No key is scripted, so saving stops at its first key read with the prompt freshly drawn.
    EXPECT_EQ(b.save(), -1);
    EXPECT_EQ(b.bottom_row(), " FileName:");
    EXPECT_EQ(b.h.console.cell(58, 23), (Cell{'F', 15, 5}));
    EXPECT_EQ(b.h.console.cell(67, 23).bg, 5);  // the prompt's trailing blank
    for (int column = 68; column <= 75; ++column) EXPECT_EQ(b.h.console.cell(column, 23).bg, 1);
    EXPECT_EQ(b.h.console.cell(76, 23).bg, 5);
    EXPECT_EQ(b.h.console.cursor_column(), 68);
    EXPECT_EQ(b.h.console.cursor_row(), 23);
}

TEST(TextSavePrompt, BackspaceBlanksTheLastLetterAndMovesTheCursorBack) {
    CommandBox b;
    // Seven letters fill columns 68 to 74 and put the cursor on 75. Backspace must blank column 74
    // and leave the cursor there, ready for the next letter.
    b.h.input.type("abcdefg").key(key::backspace);
    EXPECT_EQ(b.save(), -1);
    EXPECT_EQ(b.field(), "ABCDEF");
    EXPECT_EQ(b.h.console.cell(74, 23), (Cell{' ', 15, 1}));
    EXPECT_EQ(b.h.console.cursor_column(), 74);
    EXPECT_EQ(b.h.console.cell(68, 23), (Cell{'A', 15, 1}));
    EXPECT_EQ(b.h.console.bell_count(), 0);
}

TEST(TextSavePrompt, EmptyAndFullField) {
    CommandBox b;
    // Backspace on the empty field rings; Enter on it does nothing.
    b.h.input.key(key::backspace).key(key::enter);
    // A ninth letter is ignored without the bell; Backspace then takes the eighth.
    b.h.input.type("abcdefghx").key(key::backspace);
    EXPECT_EQ(b.save(), -1);
    // The single ring comes from Backspace on the empty field. The ignored Enter and the dropped
    // ninth letter would each raise this count if they rang too.
    EXPECT_EQ(b.h.console.bell_count(), 1);
    EXPECT_EQ(b.field(), "ABCDEFG");
    EXPECT_EQ(b.h.console.cursor_column(), 75);
    // The record file is already gone although the prompt is still waiting for a name.
    EXPECT_TRUE(b.h.file_exists("QELTEMP.DAT") == false);
}

TEST(TextSavePrompt, CharactersBelowCapitalAAndDeleteAreIgnored) {
    CommandBox b;
    // '1', blank, '.' and '@' have codes below 'A' (65) and are dropped, as is 127. '[' (91) and
    // '_' (95) lie above it and are kept, so the name comes out as "HERO[_".
    b.h.input.type("h1 .e@r");
    b.h.input.key(127).type("o[_").key(key::enter);
    EXPECT_EQ(b.save(), 0);
    EXPECT_TRUE(b.h.file_exists("HERO[_.DAT"));
    EXPECT_TRUE(b.h.file_exists("HERO[_.CHR"));
}

TEST(TextSavePrompt, LettersAboveCode127BecomeUtf8InTheFileName) {
    CommandBox b;
    b.h.input.type("h").key(130);  // 130 is e-acute in code page 437
    EXPECT_EQ(b.save(), -1);
    // The screen cell keeps the code page 437 value; only the file name is converted, to the two
    // bytes C3 A9. The letter is not turned into a capital on the way, unlike 'h'.
    EXPECT_EQ(b.h.console.cell(69, 23).ch, 130);

    CommandBox again;
    again.h.input.type("h").key(130).key(key::enter);
    EXPECT_EQ(again.save(), 0);
    EXPECT_TRUE(again.h.file_exists("H\xc3\xa9.DAT"));
}

TEST(TextSavePrompt, QeltempIsRefusedWithTheBellAndThePromptStaysOpen) {
    CommandBox b;
    // This is the name of the working record itself, so a character saved under it would share
    // that file.
    b.h.input.type("qeltemp").key(key::enter);
    EXPECT_EQ(b.save(), -1);
    EXPECT_EQ(b.h.console.bell_count(), 1);
    EXPECT_EQ(b.field(), "QELTEMP");
    EXPECT_FALSE(b.h.file_exists("QELTEMP.CHR"));

    CommandBox again;
    // Backspace takes the 'P' and 'x' replaces it, giving "QELTEMX". The bell count stays at 1,
    // which shows that the second Enter was accepted in the same prompt.
    again.h.input.type("qeltemp").key(key::enter).key(key::backspace).type("x").key(key::enter);
    EXPECT_EQ(again.save(), 0);
    EXPECT_EQ(again.h.console.bell_count(), 1);
    EXPECT_TRUE(again.h.file_exists("QELTEMX.DAT"));
}

TEST(TextSavePrompt, SavingWritesBothFilesAfterItsPause) {
    CommandBox b;
    b.h.input.type("hero").key(key::enter);
    const auto before = b.h.input.now_ms();
    ASSERT_EQ(b.save(), 0);
    // An exact match is possible because only the pause moves this clock: typing the name and
    // writing the files add no time.
    EXPECT_EQ(b.h.input.now_ms() - before, 500);
    EXPECT_EQ(b.bottom_row(), " Saving. . .");
    EXPECT_EQ(b.h.console.cell(58, 23), (Cell{'S', 15, 5}));
    // "Saving. . ." takes columns 58 to 68, so 69 is the first cell after it. It belonged to the
    // blue field and must be magenta again.
    EXPECT_EQ(b.h.console.cell(69, 23), (Cell{' ', 15, 5}));  // the field is gone
    EXPECT_FALSE(b.h.file_exists("QELTEMP.DAT"));

    const std::string dat = b.h.file_bytes("HERO.DAT");
    // The loyalty base, "+8" in the record, is stored as the plain number 8. Text values are
    // padded with blanks to a fixed width, here "Male" to 6.
    EXPECT_NE(dat.find("\r\n15\r\n8\r\n7\r\nMale  \r\n"), std::string::npos) << dat;
    EXPECT_NE(dat.find("\r\nFighter            \r\nDwarf   \r\n1\r\n"), std::string::npos) << dat;
    const std::string chr = b.h.file_bytes("HERO.CHR");
    // 23 is the whole first line: "Name: " is 6, the name 15 and the line end 2.
    EXPECT_EQ(chr.substr(0, 23), "Name: Borin Stonefist\r\n");
    // 12 blanks pad "Fighter" to 19 characters and 14 more separate it from "Align:". The printed
    // sheet uses a gap of 9 instead, so the two layouts are checked separately.
    EXPECT_NE(
        chr.find("\r\nClass: Fighter" + std::string(12 + 14, ' ') + "Align: Lawful Good    \r\n"),
        std::string::npos)
        << chr;
}

TEST(TextSavePrompt, AReadOnlyFileIsKeptAndTheReasonShown) {
    CommandBox b;
    { std::ofstream(b.h.directory.file("HERO.DAT")) << "earlier"; }
    // The permissions change only after the stream has been closed by the end of its block, so
    // "earlier" is already on disk when the file becomes read-only.
    std::filesystem::permissions(b.h.directory.file("HERO.DAT"),
                                 std::filesystem::perms::owner_read);
    b.h.input.type("hero").key(key::enter);
    EXPECT_EQ(b.save(), 5);
    EXPECT_EQ(b.h.file_bytes("HERO.DAT"), "earlier");
    // A failure on one file of the pair must not leave the other behind.
    EXPECT_FALSE(b.h.file_exists("HERO.CHR"));
    EXPECT_EQ(b.bottom_row(), " File is read-only");
    // The menu's colours are back for the next command.
    EXPECT_EQ(b.h.console.foreground(), 12);
    EXPECT_EQ(b.h.console.background(), 5);
}

TEST(TextPrint, PrintsTheSheetAndRemovesItsMessage) {
    CommandBox b;
    int result = -1;
    const auto before = b.h.input.now_ms();
    b.h.run([&](Platform& p) { result = text::print_sheet(p); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(b.h.input.now_ms() - before, 400);
    EXPECT_FALSE(b.h.file_exists("QELTEMP.DAT"));
    // Fourteen light red blanks on magenta where "Printing. . ." stood.
    EXPECT_EQ(b.bottom_row(), "");
    // row_text drops blanks and ignores colours, so the cells are checked one by one. The message
    // takes 13 of them, columns 58 to 70.
    for (int column = 58; column <= 71; ++column)
        EXPECT_EQ(b.h.console.cell(column, 23), (Cell{' ', 12, 5}));

    // The sheet prints loyalty and reaction as numbers, while the record holds signed text such as
    // "+8". The expected lines are therefore built from a copy with the plain numbers.
    CharacterRecord as_read = b.record;
    as_read.ChaLoyaltyBase = "8";
    as_read.ChaReactionAdj = "7";
    const std::string expected = testing::crlf_lines(printed_sheet_lines(as_read));
    EXPECT_EQ(b.h.printer.bytes, expected);
    // The expected text comes from printed_sheet_lines itself, so comparing with it alone would
    // not notice a changed layout. This pins one line by hand.
    EXPECT_NE(expected.find("\r\nClass: Fighter" + std::string(12 + 9, ' ') +
                            "Align: Lawful Good    \r\n"),
              std::string::npos);
}

TEST(TextPrint, APrinterFailureIsShownAndReturned) {
    CommandBox b;
    b.h.printer.fail_with = 159;
    int result = -1;
    b.h.run([&](Platform& p) { result = text::print_sheet(p); });
    EXPECT_EQ(result, 159);
    EXPECT_EQ(b.bottom_row(), " Out of paper");
}

TEST(TextPrint, ARecordRemovedBehindTheProgramsBackStillPrints) {
    CommandBox b;
    b.h.files.remove_file("QELTEMP.DAT");
    int result = -1;
    // An empty result from run means a normal return. Showing the sheet without its record ends
    // the run with a runtime error instead, so the two commands differ here.
    EXPECT_FALSE(b.h.run([&](Platform& p) { result = text::print_sheet(p); }));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(b.h.printer.bytes.substr(0, 6), "Name: ");
    EXPECT_EQ(std::count(b.h.printer.bytes.begin(), b.h.printer.bytes.end(), '\n'), 27);
}

}  // namespace
}  // namespace vellamor
