// The web edition's documents of a saved character (formats/saved_character.h):
// once NAME.DAT and NAME.CHR are saved as the desktop saves them, NAME.JSON
// and the three tabletop files (NAME.roll20.json, NAME.xml and
// NAME.foundry.json, as `vellamor export` writes them), then the PDF sheet's
// layout (formats/sheet_layout.h), the same the desktop writes as NAME.PDF,
// handed to the page, which draws it with its own PDF library. The page
// offers every stored file as a download. A failed file leaves the pair and
// the files before it saved, and no PDF.
#include <emscripten.h>

#include <string>
#include <vector>

#include "formats/character_json_v2.h"
#include "formats/saved_character.h"
#include "formats/sheet_layout.h"
#include "formats/tabletop/tabletop.h"
#include "platform/cp437.h"
#include "platform/io_error.h"
#include "rules/play/play_character.h"

namespace vellamor {

namespace {

// clang-format off
EM_JS(void, page_sheet_saved, (const char* stem, const char* layout_json), {
    Module.page.sheetSaved(UTF8ToString(stem), UTF8ToString(layout_json));
});
// clang-format on

// The layout as JSON, each stroked text with its width as the desktop draws
// it, so that a page without the stroked fonts fits its own letters there.
std::string layout_for_page(const PlayCharacter& play) {
    sheet_layout::SheetLayout layout = sheet_layout::make_sheet_layout(play);
    for (sheet_layout::Page& page : layout.pages)
        for (sheet_layout::TextItem& t : page.texts)
            if (sheet_layout::is_stroked(t.role))
                t.max_width = sheet_layout::stroked_width(t.role, t.text, t.size);
    return sheet_layout::sheet_layout_json(layout);
}

}  // namespace

int hand_on_saved_character(Files& files, std::string_view stem_cp437,
                            const CharacterRecord& record, RuleSet rules, SavedFile& failed_at) {
    failed_at = SavedFile::pdf;
    // A saved record holds no choices: the sheet's choice sections stay
    // blank, and the tabletop files hold what `vellamor export` gives.
    PlayChoices derived_only;
    derived_only.make_choices = false;
    const PlayCharacter play = make_play_character(record, rules, derived_only);
    const std::string stem(stem_cp437);
    std::vector<std::string> names{stem + ".JSON"};
    std::vector<std::string> documents{character_json_v2(play, JsonLayout::indented) + '\n'};
    for (const TabletopFormat format : tabletop_formats) {
        names.push_back(tabletop_file_name(stem, format));
        documents.push_back(tabletop_document(play, format));
    }
    std::vector<FileToWrite> set;
    for (std::size_t i = 0; i < names.size(); ++i) set.push_back({names[i], documents[i]});
    if (const int error = files.write_files_together(set); error != io_error::ok) return error;
    page_sheet_saved(cp437_to_utf8(stem).c_str(), layout_for_page(play).c_str());
    return io_error::ok;
}

}  // namespace vellamor
