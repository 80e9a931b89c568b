#pragma once
// Saving a character as both editions do it: NAME.DAT, NAME.CHR and
// NAME.PDF, the sheet to share and print, as one set.
//
// Whether a build has the PDF sheet is its own explicit choice: the build
// sets VELLAMOR_PDF_SHEET to 1 (the desktop programs) or 0 (the web
// edition, whose browser has no cairo: there a save writes the pair only).
#ifndef VELLAMOR_PDF_SHEET
#error "the build must say whether it has the PDF sheet: VELLAMOR_PDF_SHEET=0 or 1"
#endif

#include <string_view>

#include "platform/files.h"
#include "rules/records.h"
#include "rules/saving.h"

namespace vellamor {

// Writes the set (save_character_files): NAME.DAT, NAME.CHR and, where the
// build has the PDF sheet, NAME.PDF. Returns 0 or the io_error code of the
// first file that failed, which `failed_at` names; any failure, the PDF's
// included, leaves every earlier file as it was.
int save_character_documents(Files& files, std::string_view name_cp437,
                             const CharacterRecord& record, SavedFile& failed_at);

}  // namespace vellamor
