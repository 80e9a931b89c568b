#include "formats/saved_character.h"

#include <string>

#include "formats/pdf_sheet.h"
#include "platform/io_error.h"

namespace vellamor {

int save_character_documents(Files& files, std::string_view name_cp437,
                             const CharacterRecord& record, SavedFile& failed_at) {
    const std::string pdf = character_sheet_pdf(record);
    // Only the drawing library running out of memory leaves no document;
    // the save is then refused whole, as for any other file of the set.
    if (pdf.empty()) {
        failed_at = SavedFile::pdf;
        return io_error::device_write_fault;
    }
    return save_character_files(files, name_cp437, record, &failed_at, pdf);
}

}  // namespace vellamor
