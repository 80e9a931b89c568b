// The web edition saves NAME.DAT and NAME.CHR as the desktop does, then
// NAME.JSON, and hands the page the sheet's captions and values, from which
// it draws NAME.PDF in the browser (the desktop's PDF drawing library is not
// in this build). A failed NAME.JSON leaves the pair saved and no PDF.
#include <emscripten.h>

#include <string>

#include "formats/character_json.h"
#include "formats/pdf_sheet_fields.h"
#include "formats/saved_character.h"
#include "platform/cp437.h"
#include "platform/io_error.h"

namespace vellamor {

namespace {

// clang-format off
EM_JS(void, page_sheet_saved, (const char* stem, const char* sheet_json), {
    Module.page.sheetSaved(UTF8ToString(stem), UTF8ToString(sheet_json));
});
// clang-format on

void append_string(std::string& out, std::string_view utf8) {
    out += '"';
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += ' ';
        } else {
            out += c;
        }
    }
    out += '"';
}

void append_fields(std::string& out, const std::vector<pdf_sheet::Field>& fields) {
    out += '[';
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        out += '[';
        append_string(out, fields[i].caption);
        out += ',';
        append_string(out, fields[i].value);
        out += ']';
    }
    out += ']';
}

}  // namespace

std::string sheet_content_json(const CharacterRecord& record);

// The sheet's content as the desktop PDF shows it:
// {"name", "identity":[[caption, value]...], "personal":[...],
//  "abilities":[{"name","score","derived":[...]}...], "sections":[{"heading","fields"}...]}.
std::string sheet_content_json(const CharacterRecord& record) {
    std::string name = record.CharacterName;
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
    std::string out = "{\"name\":";
    append_string(out, cp437_to_utf8(name));
    out += ",\"identity\":";
    append_fields(out, pdf_sheet::identity_fields(record));
    out += ",\"personal\":";
    append_fields(out, pdf_sheet::personal_fields(record));
    out += ",\"abilities\":[";
    const auto rows = pdf_sheet::ability_rows(record);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) out += ',';
        out += "{\"name\":";
        append_string(out, rows[i].name);
        out += ",\"score\":";
        append_string(out, rows[i].score);
        out += ",\"derived\":";
        append_fields(out, rows[i].derived);
        out += '}';
    }
    out += "],\"sections\":[";
    const auto sections = pdf_sheet::closing_sections(record);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (i > 0) out += ',';
        out += "{\"heading\":";
        append_string(out, sections[i].heading);
        out += ",\"fields\":";
        append_fields(out, sections[i].fields);
        out += '}';
    }
    out += "]}";
    return out;
}

int save_character_documents(Files& files, std::string_view name_cp437,
                             const CharacterRecord& record, SavedFile& failed_at) {
    if (const int error = save_character_files(files, name_cp437, record, &failed_at);
        error != io_error::ok)
        return error;
    failed_at = SavedFile::pdf;
    const std::string stem = save_file_stem(name_cp437);
    std::string json = character_json(record, JsonLayout::indented);
    json += '\n';
    if (const int error = files.write_file(stem + ".JSON", json); error != io_error::ok)
        return error;
    page_sheet_saved(cp437_to_utf8(stem).c_str(), sheet_content_json(record).c_str());
    return io_error::ok;
}

}  // namespace vellamor
