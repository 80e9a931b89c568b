#pragma once
// Saving a character as both editions do it: NAME.DAT and NAME.CHR, then
// NAME.PDF, the sheet to share and print.

#include <string_view>

#include "platform/files.h"
#include "rules/records.h"
#include "rules/saving.h"

namespace vellamor {

// Writes the pair (save_character_files), then NAME.PDF. Returns 0 or the
// io_error code of the first file that failed, which `failed_at` names; a
// failed PDF leaves the pair saved.
int save_character_documents(Files& files, std::string_view name_cp437,
                             const CharacterRecord& record, SavedFile& failed_at);

}  // namespace vellamor
