// The web edition saves NAME.DAT and NAME.CHR only: the PDF sheet is drawn
// with a library (cairo) that this build for the browser does not have.
#include "formats/saved_character.h"

namespace vellamor {

int save_character_documents(Files& files, std::string_view name_cp437,
                             const CharacterRecord& record, SavedFile& failed_at) {
    return save_character_files(files, name_cp437, record, &failed_at);
}

}  // namespace vellamor
