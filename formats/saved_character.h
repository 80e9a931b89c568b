#pragma once
// Saving a character as both editions do it: NAME.DAT, NAME.CHR and
// NAME.PDF, the sheet to share and print, as one set.
//
// Whether a build writes the PDF sheet itself is its own explicit choice:
// the build sets VELLAMOR_PDF_SHEET to 1 (the desktop programs) or 0 (the
// web edition, whose page draws the PDF with a library of its own: there a
// save writes the pair, then hands the character on, see below).
#ifndef VELLAMOR_PDF_SHEET
#error "the build must say whether it has the PDF sheet: VELLAMOR_PDF_SHEET=0 or 1"
#endif

#include <string_view>

#include "platform/files.h"
#include "rules/records.h"
#include "rules/rule_set.h"
#include "rules/saving.h"

namespace vellamor {

// Writes the set (save_character_files): NAME.DAT, NAME.CHR and, where the
// build has the PDF sheet, NAME.PDF, with the play values of `rules`, the
// set the run plays by. Returns 0 or the io_error code of the first file
// that failed, which `failed_at` names; any failure, the PDF's included,
// leaves every earlier file as it was.
int save_character_documents(Files& files, std::string_view name_cp437,
                             const CharacterRecord& record, RuleSet rules, SavedFile& failed_at);

#if !VELLAMOR_PDF_SHEET
// A build without the PDF sheet defines this: it runs once NAME.DAT and
// NAME.CHR are saved, and gives the character's other documents their home
// (the web edition: NAME.JSON, the tabletop files, and the sheet's layout
// to the page), their play values those of `rules`. Returns 0 or an
// io_error code, naming the file in `failed_at`; the pair stays.
int hand_on_saved_character(Files& files, std::string_view stem, const CharacterRecord& record,
                            RuleSet rules, SavedFile& failed_at);
#endif

}  // namespace vellamor
