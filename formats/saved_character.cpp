#include "formats/saved_character.h"

#include <string>

#include "platform/io_error.h"
#if VELLAMOR_PDF_SHEET
#include "formats/pdf_sheet.h"
#endif

namespace vellamor {

int save_character_documents(Files& files, std::string_view name_cp437,
                             const CharacterRecord& record, RuleSet rules, SavedFile& failed_at) {
#if !VELLAMOR_PDF_SHEET
    if (const int error = save_character_files(files, name_cp437, record, &failed_at);
        error != io_error::ok)
        return error;
    return hand_on_saved_character(files, save_file_stem(name_cp437), record, rules, failed_at);
#else
    const std::string pdf = character_sheet_pdf(record, rules);
    // Only the drawing library running out of memory leaves no document;
    // the save is then refused whole, as for any other file of the set.
    if (pdf.empty()) {
        failed_at = SavedFile::pdf;
        return io_error::device_write_fault;
    }
    return save_character_files(files, name_cp437, record, &failed_at, pdf);
#endif
}

}  // namespace vellamor
