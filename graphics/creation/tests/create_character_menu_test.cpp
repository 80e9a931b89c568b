// The character menu: P, S, A and "Are you sure?", and failed saves and
// printouts that keep the menu going.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "graphics/creation/character_menu.h"
#include "graphics/kit/start_graphics.h"
#include "platform/io_error.h"
#include "rules/sheet_text.h"
#include "tests/support/create_test_support.h"

namespace vellamor {
namespace {

using testing::as_integer_loyalty;
using testing::count_pixels;
using testing::crlf_lines;
using testing::sample_character;

// Built once and shared, so the menu's input and the expected bytes come from the same record.
const CharacterRecord& record() {
    static const CharacterRecord r = make_character_record(sample_character());
    return r;
}

// What a single P should send to the printer; a test expecting two printouts joins two of these.
std::string sheet() {
    return crlf_lines(printed_sheet_lines(as_integer_loyalty(record())));
}

// Runs the menu on an open screen; true when it returned (saved or abandoned).
bool run_menu(HeadlessPlatform& h, GraphicsPlatform& p) {
    // ScriptExhausted means the menu was still asking for keys when the script ended, so false
    // stands for "the menu went on", not for an error.
    try {
        // The lambda ignores the platform it is handed and uses p, which lets a caller put its own
        // files behind the menu.
        EXPECT_FALSE(h.run([&](GraphicsPlatform&) {
                          start_graphics(p);
                          run_character_menu(p, record());
                      }).has_value());
        return true;
    } catch (const ScriptExhausted&) {
        return false;
    }
}
bool run_menu(HeadlessPlatform& h) {
    return run_menu(h, h.platform);
}

// Where "Are you sure?" appears; the tests recognise it by pixels of colour 13.
constexpr Box question{490, 320, 619, 334};

TEST(CharacterMenu, PrintTwiceThenSave) {
    HeadlessPlatform h;
    // Small and capital P both print, and the name typed as "hero" is saved as HERO.DAT.
    h.input.type("pPs").type("hero").key(key::enter);
    ASSERT_TRUE(run_menu(h));
    EXPECT_EQ(h.printer.bytes, sheet() + sheet());
    EXPECT_EQ(h.file_bytes("HERO.DAT"), format_character_record(as_integer_loyalty(record())));
    EXPECT_FALSE(h.file_exists("QELTEMP.DAT"));
}

TEST(CharacterMenu, AbandonAsksUntilYesOrNo) {
    struct Case {
        const char* keys;
        bool returns;
    };
    // In "aqxY" the q and x leave the question open until Y answers it. In "anay" the n returns to
    // the menu, and the second a asks afresh. "xz" never opens the question, so the keys run out.
    for (const Case& c : {Case{"ay", true}, Case{"AY", true}, Case{"aqxY", true}, Case{"an", false},
                          Case{"aN", false}, Case{"anay", true}, Case{"xz", false}}) {
        SCOPED_TRACE(c.keys);
        HeadlessPlatform h;
        h.input.type(c.keys);
        EXPECT_EQ(run_menu(h), c.returns);
        EXPECT_FALSE(h.file_exists("QELTEMP.DAT"));
        // After a no, the question must be gone from the screen as well.
        if (!c.returns) {
            EXPECT_EQ(count_pixels(h.graphics, question, 13), 0);
        }
    }
}

TEST(CharacterMenu, ExtendedKeysAreNotCommands) {
    HeadlessPlatform h;
    h.input.extended(scan::down)
        .extended(31)
        .extended(30);  // 80 "P", 31 and 30 are scan codes of S and A
    h.input.type("ay");
    ASSERT_TRUE(run_menu(h));
    // Had Down's scan code 80 been read as the letter P, a sheet would be here.
    EXPECT_TRUE(h.printer.bytes.empty());
}

TEST(CharacterMenu, AFailedPrintShowsWhyAndTheMenuGoesOn) {
    HeadlessPlatform h;
    h.printer.fail_with = io_error::out_of_paper;
    h.input.type("p");
    // False is the wanted result: the menu outlived the failed print and asked for another key.
    EXPECT_FALSE(run_menu(h));
    EXPECT_GT(count_pixels(h.graphics, {471, 316, 619, 339}, 15), 0);

    HeadlessPlatform again;
    again.printer.fail_with = io_error::out_of_paper;
    again.input.type("ppa");  // the question replaces the reason
    EXPECT_FALSE(run_menu(again));
    // White is the reason's colour and 13 the question's, so the two counts together show that one
    // took the other's place.
    EXPECT_EQ(count_pixels(again.graphics, {471, 316, 619, 339}, 15), 0);
    EXPECT_GT(count_pixels(again.graphics, question, 13), 0);

    HeadlessPlatform then_save;
    then_save.printer.fail_with = io_error::out_of_paper;
    then_save.input.type("ps").type("hero").key(key::enter);
    EXPECT_TRUE(run_menu(then_save));
    EXPECT_TRUE(then_save.file_exists("HERO.CHR"));
}

TEST(CharacterMenu, AFailedSaveShowsWhyAndAnotherNameCanBeTried) {
    HeadlessPlatform h;
    ASSERT_EQ(h.files.write_file("HERO.DAT", "old\r\n"), 0);
    // Read-only, so the save under this name fails on a file that already has contents to lose.
    ASSERT_EQ(::chmod(h.directory.file("HERO.DAT").c_str(), 0444), 0);
    // The second s is read by the same menu run, which shows that the failure led back to it.
    h.input.type("s").type("hero").key(key::enter).type("s").type("abc").key(key::enter);
    ASSERT_TRUE(run_menu(h));
    EXPECT_EQ(h.file_bytes("HERO.DAT"), "old\r\n");
    EXPECT_EQ(h.file_bytes("ABC.DAT"), format_character_record(as_integer_loyalty(record())));
    EXPECT_FALSE(h.file_exists("QELTEMP.DAT"));
}

TEST(CharacterMenu, AFullDiskIsReportedAndTheCharacterCanStillBePrinted) {
    HeadlessPlatform h;
    // Saved files cannot be written (a full disk); the interchange file can.
    testing::FailingWrites full(h.files, io_error::disk_write_error,
                                [](const std::string& n) { return n.rfind("QELTEMP", 0) != 0; });
    // The harness's own devices with only the files swapped, so the printer and screen can still
    // be checked through h.
    GraphicsPlatform p{{.console = h.console,
                        .keyboard = h.input,
                        .clock = h.input,
                        .random = h.random,
                        .flashing = h.flashing,
                        .printer = h.printer,
                        .files = full},
                       h.graphics};
    h.input.type("s").type("hero").key(key::enter).type("p");
    // The failed save does not end the menu: p is still obeyed, then the keys run out.
    EXPECT_FALSE(run_menu(h, p));
    EXPECT_EQ(h.printer.bytes, sheet());
    EXPECT_FALSE(h.file_exists("HERO.DAT"));
    EXPECT_FALSE(h.file_exists("QELTEMP.DAT"));
}

}  // namespace
}  // namespace vellamor
