/*
 * Checks what saving and printing leave behind: a .DAT record and a .CHR sheet under one stem, or
 * the sheet's lines sent to a printer. Each test works on its own headless platform, whose files
 * and printer output are then compared byte by byte. Most start from a record written to disk and
 * read back, which turns the loyalty lines into numbers before the save. Failures come back as
 * io_error codes, which the last test turns into short texts.
 */
#include "rules/saving.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/headless/headless_platform.h"
#include "platform/io_error.h"
#include "rules/sheet_text.h"
#include "tests/support/record_fixture.h"

namespace vellamor {
namespace {

using testing::crlf_lines;

// The fixture as saving reads it back from "QELTEMP.DAT".
CharacterRecord record_for_saving(HeadlessPlatform& hp) {
    // The write has to come first, because the read takes its record from the file just written on
    // the same platform.
    write_character_record(hp.files, testing::elf_fighter_mage());
    return read_character_record(hp.files, LoyaltyLines::as_integers);
}

// Counts only lines closed by a carriage return and line feed: "a\r\nb" gives just "a", and an
// empty line is kept as an empty string. A missing final line end therefore shows up as a line too
// few.
std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

TEST(Saving, WritesTheRecordAndTheSheet) {
    HeadlessPlatform hp;
    const CharacterRecord record = record_for_saving(hp);
    // A file of the same name already exists, so the save must replace its contents and not add to
    // them.
    hp.files.write_file("HERO.DAT", "an earlier hero");
    ASSERT_EQ(save_character_files(hp.files, "HERO", record), 0);

    std::vector<std::string> expected = testing::elf_fighter_mage_lines();
    expected[25] = "4";  // the loyalty lines as numbers
    expected[26] = "5";
    EXPECT_EQ(hp.file_bytes("HERO.DAT"), crlf_lines(expected));
    const std::string sheet = hp.file_bytes("HERO.CHR");
    EXPECT_EQ(sheet, crlf_lines(saved_sheet_lines(record)));
    // This stops the test before the line below can index past the end of a sheet that is too
    // short.
    ASSERT_EQ(lines_of(sheet).size(), 20u);
    EXPECT_EQ(lines_of(sheet)[12], "Cha:16  Hench:8  Loyalty:4  React:5");
    // After a successful save the working record must be gone.
    EXPECT_FALSE(hp.file_exists(record_file_name));
}

TEST(Saving, AReadOnlyFileIsNotReplaced) {
    {
        HeadlessPlatform hp;
        const CharacterRecord record = record_for_saving(hp);
        hp.files.write_file("HERO.DAT", "old");
        ASSERT_EQ(::chmod(hp.directory.file("HERO.DAT").c_str(), 0444), 0);
        EXPECT_EQ(save_character_files(hp.files, "HERO", record), io_error::access_denied);
        EXPECT_EQ(hp.file_bytes("HERO.DAT"), "old");
        // The refused record must not leave a new sheet behind on its own.
        EXPECT_FALSE(hp.file_exists("HERO.CHR"));
    }
    {
        // A read-only sheet keeps the record from being replaced too: the pair
        // never describes two characters.
        HeadlessPlatform hp;
        const CharacterRecord record = record_for_saving(hp);
        hp.files.write_file("HERO.DAT", "old record");
        hp.files.write_file("HERO.CHR", "old sheet");
        ASSERT_EQ(::chmod(hp.directory.file("HERO.CHR").c_str(), 0444), 0);
        EXPECT_EQ(save_character_files(hp.files, "HERO", record), io_error::access_denied);
        EXPECT_EQ(hp.file_bytes("HERO.DAT"), "old record");
        EXPECT_EQ(hp.file_bytes("HERO.CHR"), "old sheet");
    }
}

TEST(Saving, FileNamesAndTheReservedName) {
    struct Case {
        const char* typed;
        const char* stem;
    };
    // Plain letters and brackets pass unchanged, while other typed bytes become UTF-8 of differing
    // length: \x8E turns into two bytes and \x7F into three. The stem can therefore be longer than
    // what was typed.
    for (const Case c : {Case{"HERO", "HERO"},
                         Case{"\x8E"
                              "RIK",
                              "\xC3\x84RIK"},
                         Case{"[_]", "[_]"}, Case{"A\x7F", "A\xE2\x8C\x82"},
                         Case{"\xE1\xFF", "\xC3\x9F\xC2\xA0"}}) {
        EXPECT_EQ(save_file_stem(c.typed), c.stem) << c.typed;
    }
    // No record was written on this platform beforehand, so saving must also work from the record
    // in memory alone. Both file names have to use the converted stem.
    HeadlessPlatform hp;
    ASSERT_EQ(save_character_files(hp.files,
                                   "\x8E"
                                   "RIK",
                                   testing::elf_fighter_mage()),
              0);
    EXPECT_TRUE(std::filesystem::exists(hp.directory.file("\xC3\x84RIK.DAT")));
    EXPECT_TRUE(std::filesystem::exists(hp.directory.file("\xC3\x84RIK.CHR")));

    // The working record uses this name, so a character may not take it. The match is on the whole
    // name: one letter more or less is free.
    EXPECT_TRUE(is_reserved_save_name("QELTEMP"));
    EXPECT_FALSE(is_reserved_save_name("QELTEMPS"));
    EXPECT_FALSE(is_reserved_save_name("QELTEM"));
}

// Fails from the `fail_at`-th line on.
class FailingPrinter : public Printer {
  public:
    explicit FailingPrinter(int fail_at) : fail_at_(fail_at) {}
    int write_line(std::string_view line) override {
        // The count goes up before the comparison, so fail_at 5 accepts four lines and refuses the
        // fifth and all later ones. A refused line is not added to sent.
        if (++lines_ >= fail_at_) return io_error::out_of_paper;
        sent += std::string(line) + "\r\n";
        return 0;
    }
    std::string sent;

  private:
    int fail_at_;
    int lines_ = 0;
};

TEST(Printing, SendsTheSheetAndStopsAtTheFirstFailure) {
    HeadlessPlatform hp;
    const CharacterRecord record = record_for_saving(hp);
    ASSERT_EQ(print_character_sheet(hp.printer, record), 0);
    ASSERT_EQ(print_character_sheet(hp.printer, record), 0);
    const std::string one = crlf_lines(printed_sheet_lines(record));
    // The printer's bytes pile up over both calls, so this also shows that the second printout
    // starts directly after the first.
    EXPECT_EQ(hp.printer.bytes, one + one);  // nothing between two printouts
    EXPECT_EQ(lines_of(one).size(), 27u);
    EXPECT_EQ(lines_of(one)[17], "Cha:16  Hench:8  Loyalty:4  React:5");

    FailingPrinter printer(5);
    // The printer's own code must come back unchanged, with the four lines before it already sent.
    EXPECT_EQ(print_character_sheet(printer, record), io_error::out_of_paper);
    EXPECT_EQ(lines_of(printer.sent).size(), 4u);
}

TEST(FailureTexts, FitTheCommandBox) {
    EXPECT_EQ(save_failure_text(io_error::disk_write_error), "Disk full: not saved");
    EXPECT_EQ(save_failure_text(io_error::access_denied), "File is read-only");
    EXPECT_EQ(save_failure_text(io_error::folder_read_only), "Folder is read-only");
    EXPECT_EQ(print_failure_text(io_error::out_of_paper), "Out of paper");
    EXPECT_EQ(print_failure_text(io_error::not_ready), "Printer not ready");
    EXPECT_EQ(print_failure_text(io_error::printer_gone), "Printer went away");
    // The list ends with 999 to cover a code without a text of its own. Every code needs some text
    // of at most 20 characters, and "Disk full: not saved" fills that exactly.
    for (int code :
         {2, 3, 5, 100, 101, 106, 150, 152, 159, 160, 161, 162, 170, 171, 172, 173, 999}) {
        EXPECT_FALSE(save_failure_text(code).empty()) << code;
        EXPECT_LE(save_failure_text(code).size(), 20u) << code;
        EXPECT_FALSE(print_failure_text(code).empty()) << code;
        EXPECT_LE(print_failure_text(code).size(), 20u) << code;
    }
}

}  // namespace
}  // namespace vellamor
