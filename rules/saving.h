#pragma once
// Saving a character (NAME.DAT and NAME.CHR) and printing its sheet, shared
// by both editions' screens. Failures are returned, not fatal: the screens
// show a short reason and keep the character menu.

#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/printer.h"
#include "rules/records.h"

namespace vellamor {

// "QELTEMP" would make the saved record the interchange file "QELTEMP.DAT".
bool is_reserved_save_name(std::string_view name_cp437);

// The file-system stem of a typed name: its code page 437 letters, those
// above 127 as UTF-8.
std::string save_file_stem(std::string_view name_cp437);

// The saved files, in the order they are written.
enum class SavedFile { record, sheet, pdf };

// Writes NAME.DAT (the record layout) and NAME.CHR (the saved sheet), and
// NAME.PDF holding `pdf` when it is not empty, as one set
// (Files::write_files_together): a failure leaves every earlier file as it
// was. Returns 0 or the io_error code; `failed_at`, when given, names the
// file that failed.
// The screens save through save_character_documents (formats/), which
// makes the PDF.
int save_character_files(Files& files, std::string_view name_cp437, const CharacterRecord& record,
                         SavedFile* failed_at = nullptr, std::string_view pdf = {});

// "Vellamor - NAME": the printout's name in a print queue, in UTF-8.
std::string print_job_title(const CharacterRecord& record);

// Sends the 27 printout lines as one printout. Returns 0 or the printer's io_error code.
int print_character_sheet(Printer& printer, const CharacterRecord& record);

// A short reason (at most 20 characters) for the command box's bottom row.
std::string save_failure_text(int code);
// The same, for a failure at `failed_at` (the PDF's names the PDF).
std::string save_failure_text(int code, SavedFile failed_at);
std::string print_failure_text(int code);
// The printer's own reason for its last failure where it has one, else the code's.
std::string print_failure_text(const Printer& printer, int code);

}  // namespace vellamor
