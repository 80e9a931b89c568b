// The web edition saves NAME.DAT and NAME.CHR as the desktop does, then
// NAME.JSON, and hands the page the PDF sheet's layout (formats/sheet_layout.h),
// the same the desktop writes as NAME.PDF; the page draws it with its own PDF
// library. A failed NAME.JSON leaves the pair saved and no PDF.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "formats/character_json.h"
#include "formats/saved_character.h"
#include "formats/sheet_layout.h"
#include "platform/cp437.h"
#include "platform/io_error.h"
#include "rules/play/play_character.h"
#include "rules/rule_set.h"

namespace vellamor {

namespace {

// clang-format off
EM_JS(void, page_sheet_saved, (const char* stem, const char* layout_json), {
    Module.page.sheetSaved(UTF8ToString(stem), UTF8ToString(layout_json));
});
// The ?rules= parameter of the page's address, "" when there is none.
EM_JS(char*, page_rules_choice, (), { return allocateUTF8(Module.page.rulesSetting()); });
// clang-format on

// The rule set the run plays by, as the program reads it from the address.
RuleSet page_rule_set() {
    char* text = page_rules_choice();
    const std::optional<RuleSet> rules = parse_rule_set(text);
    std::free(text);
    return rules.value_or(RuleSet::classic);
}

// The layout as JSON, each stroked text with its width as the desktop draws
// it, so that a page without the stroked fonts fits its own letters there.
std::string layout_for_page(const CharacterRecord& record, RuleSet rules) {
    PlayChoices derived_only;
    derived_only.make_choices = false;
    sheet_layout::SheetLayout layout =
        sheet_layout::make_sheet_layout(make_play_character(record, rules, derived_only));
    for (sheet_layout::Page& page : layout.pages)
        for (sheet_layout::TextItem& t : page.texts)
            if (sheet_layout::is_stroked(t.role))
                t.max_width = sheet_layout::stroked_width(t.role, t.text, t.size);
    return sheet_layout::sheet_layout_json(layout);
}

}  // namespace

int save_character_documents(Files& files, std::string_view name_cp437,
                             const CharacterRecord& record, SavedFile& failed_at) {
    if (const int error = save_character_files(files, name_cp437, record, &failed_at);
        error != io_error::ok)
        return error;
    failed_at = SavedFile::pdf;
    const RuleSet rules = page_rule_set();
    const std::string stem = save_file_stem(name_cp437);
    std::string json = character_json(record, JsonLayout::indented, rules);
    json += '\n';
    if (const int error = files.write_file(stem + ".JSON", json); error != io_error::ok)
        return error;
    page_sheet_saved(cp437_to_utf8(stem).c_str(), layout_for_page(record, rules).c_str());
    return io_error::ok;
}

}  // namespace vellamor
