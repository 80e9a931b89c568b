// Saving leaves NAME.PDF beside NAME.DAT and NAME.CHR; a PDF that cannot be
// written fails the whole save, says so and keeps the menu.

#include <gtest/gtest.h>

#include "formats/pdf_sheet.h"
#include "graphics/creation/character_menu.h"
#include "graphics/kit/start_graphics.h"
#include "platform/io_error.h"
#include "rules/saving.h"
#include "rules/sheet_text.h"
#include "tests/support/create_test_support.h"

namespace vellamor {
namespace {

using testing::as_integer_loyalty;

// Built once on first use and shared by the tests, which must not depend on changing it.
const CharacterRecord& record() {
    static const CharacterRecord r = make_character_record(testing::sample_character());
    return r;
}

// The graphics edition's character menu on `files`; true when it returned.
bool run_menu(HeadlessPlatform& h, Files& files, std::string_view keys) {
    // Put together by hand instead of through h.run, so that a test can pass a Files that refuses
    // certain writes. The other devices still belong to h, where the tests look at them
    // afterwards.
    GraphicsPlatform p{{h.console, h.input, h.input, h.random, h.flashing, h.printer, files},
                       h.graphics};
    // The first key picks the menu command and the rest answer its prompt: "shero" is S for save,
    // then the name HERO, which the enter key added here completes.
    h.input.type(keys).key(key::enter);
    try {
        start_graphics(p);
        run_character_menu(p, record());
        return true;
    } catch (const ScriptExhausted&) {
        // The menu asked for another key after the script was used up, so it was still running.
        // This is how a failed save shows itself here.
        return false;
    }
}

TEST(SavePdf, SavingWritesThePdfBesideTheRecordAndTheSheet) {
    HeadlessPlatform h;
    ASSERT_TRUE(run_menu(h, h.files, "shero"));
    // The menu saves the record with its loyalty read as an integer, so the expected files are
    // made from the converted record.
    const CharacterRecord saved = as_integer_loyalty(record());
    EXPECT_EQ(h.file_bytes("HERO.DAT"), format_character_record(saved));
    EXPECT_EQ(h.file_bytes("HERO.CHR"), testing::crlf_lines(saved_sheet_lines(saved)));
    const std::string pdf = h.file_bytes("HERO.PDF");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    // The length has to match a PDF made afresh from the same converted record.
    EXPECT_EQ(pdf.size(), character_sheet_pdf(saved).size());
}

TEST(SavePdf, AFailedPdfSavesNothingAndAnotherNameCanBeTried) {
    HeadlessPlatform h;
    // Refuses PDF files except OTHER.PDF, so the record and the text sheet could be written and
    // the PDF alone causes the failure.
    testing::FailingWrites full(h.files, io_error::disk_write_error, [](const std::string& n) {
        return n.ends_with(".PDF") && n != "OTHER.PDF";
    });
    // False because the menu goes on after the failed save and finds no more keys.
    EXPECT_FALSE(run_menu(h, full, "shero"));
    EXPECT_EQ(testing::differences(h.graphics, {471, 316, 619, 339}, {475, 320},
                                   "Disk full: not saved", 5),
              0);
    // The record and the text sheet must be absent too, although their own writes were not
    // refused.
    EXPECT_FALSE(h.file_exists("HERO.DAT"));
    EXPECT_FALSE(h.file_exists("HERO.CHR"));
    EXPECT_FALSE(h.file_exists("HERO.PDF"));

    HeadlessPlatform again;
    testing::FailingWrites full_again(again.files, io_error::disk_write_error,
                                      [](const std::string& n) { return n == "HERO.PDF"; });
    // These keys come before the ones run_menu adds, so the full script is "shero", enter,
    // "sother", enter. The first save fails on HERO.PDF and the second, in the same menu, succeeds
    // and lets it return.
    again.input.type("shero").key(key::enter);
    ASSERT_TRUE(run_menu(again, full_again, "sother"));
    EXPECT_TRUE(again.file_exists("OTHER.PDF"));
}

TEST(SavePdf, FailureTextsNameThePdfWhereItWasTheCause) {
    EXPECT_EQ(save_failure_text(io_error::disk_write_error, SavedFile::record),
              "Disk full: not saved");
    // A full disk reads the same whichever file met it; the PDF is named for the causes below that
    // concern that file.
    EXPECT_EQ(save_failure_text(io_error::disk_write_error, SavedFile::pdf),
              "Disk full: not saved");
    EXPECT_EQ(save_failure_text(io_error::disk_fault, SavedFile::record), "Disk error: not saved");
    EXPECT_EQ(save_failure_text(io_error::access_denied, SavedFile::pdf), "PDF is read-only");
    EXPECT_EQ(save_failure_text(io_error::folder_in_the_way, SavedFile::pdf),
              "PDF name is a folder");
    EXPECT_EQ(save_failure_text(io_error::device_write_fault, SavedFile::pdf), "No PDF: not saved");
}

}  // namespace
}  // namespace vellamor
