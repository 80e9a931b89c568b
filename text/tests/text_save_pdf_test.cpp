// The text edition saves the same NAME.PDF as the graphics edition, and
// a PDF that cannot be written fails the whole save.

#include <gtest/gtest.h>

#include "formats/pdf_sheet.h"
#include "platform/headless/headless_platform.h"
#include "platform/io_error.h"
#include "tests/support/create_test_support.h"
#include "tests/support/text_create_support.h"
#include "text/text_create.h"

namespace vellamor {
namespace {

using testing::as_integer_loyalty;

TEST(TextSavePdf, WritesTheSamePdfAndALostOneSavesNothing) {
    HeadlessPlatform h(false);
    const CharacterRecord r = testing::dwarf_fighter_record();
    write_character_record(h.files, r);
    h.run([](Platform& p) { text::show_character_sheet(p); });
    write_character_record(h.files, r);
    h.input.type("hero").key(key::enter);
    int result = -1;
    h.run([&](Platform& p) { result = text::save_character(p); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(h.file_bytes("HERO.PDF").size(), character_sheet_pdf(as_integer_loyalty(r)).size());

    HeadlessPlatform full_disk(false);
    testing::FailingWrites full(full_disk.files, io_error::disk_write_error,
                                [](const std::string& n) { return n.ends_with(".PDF"); });
    Platform p{full_disk.console,
               full_disk.input,
               full_disk.input,
               full_disk.random,
               full_disk.flashing,
               full_disk.printer,
               full};
    write_character_record(full, r);
    text::show_character_sheet(p);
    write_character_record(full, r);
    full_disk.input.type("hero").key(key::enter);
    EXPECT_EQ(text::save_character(p), io_error::disk_write_error);
    EXPECT_EQ(testing::row_text(full_disk.console, 23, 57, 78), " Disk full: not saved");
    // The PDF is part of the set: nothing of it is saved.
    EXPECT_FALSE(full_disk.file_exists("HERO.DAT"));
    EXPECT_FALSE(full_disk.file_exists("HERO.CHR"));
}

}  // namespace
}  // namespace vellamor
