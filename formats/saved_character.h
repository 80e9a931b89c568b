#pragma once
// Saving a character as both editions do it: NAME.DAT, NAME.CHR and
// NAME.PDF, the sheet to share and print, as one set.

#include <string_view>

#include "platform/files.h"
#include "rules/records.h"
#include "rules/saving.h"

namespace vellamor {

// Writes the three (save_character_files). Returns 0 or the io_error code
// of the first file that failed, which `failed_at` names; any failure, the
// PDF's included, leaves every earlier file as it was.
int save_character_documents(Files& files, std::string_view name_cp437,
                             const CharacterRecord& record, SavedFile& failed_at);

}  // namespace vellamor
