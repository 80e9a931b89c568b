#include "formats/saved_character.h"

#include <string>

#include "formats/pdf_sheet.h"
#include "platform/io_error.h"

namespace vellamor {

int save_character_documents(Files& files, std::string_view name_cp437,
                             const CharacterRecord& record, SavedFile& failed_at) {
    if (const int error = save_character_files(files, name_cp437, record, &failed_at);
        error != io_error::ok)
        return error;
    failed_at = SavedFile::pdf;
    const std::string pdf = character_sheet_pdf(record);
    // Only the drawing library running out of memory leaves no document.
    if (pdf.empty()) return io_error::device_write_fault;
    return files.write_file(save_file_stem(name_cp437) + ".PDF", pdf);
}

}  // namespace vellamor
