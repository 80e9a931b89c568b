// The name entry of the text edition's creation screen: 29 cyan cells on
// row 20, of which the name keeps at most 28.
#include <string>

#include "text/text_create_chain.h"
#include "ui/name_entry.h"

namespace vellamor::text {
namespace {

// Reads the name key by key: name_key updates the entry and reports what happened to which cell,
// and the loop here only paints that cell or rings the bell. Once the entry is done, the prompt
// and field are blanked and the name is shown beside its label and returned.
constexpr int cells = 29;
constexpr int first_column = 24;  // cell k stands in column 23 + k
constexpr int field_row = 20;

}  // namespace

std::string read_character_name(Platform& p) {
    Console& c = p.console;
    put(c, 24, 19, "Enter this character's name:", panel_cells::label, panel_cells::panel);
    put(c, first_column, field_row, std::string(cells, ' '), panel_cells::value,
        panel_cells::highlight);

    NameEntry entry(cells);
    for (NameOutcome o; o.action != NameAction::done;) {
        // Cell 1 is column 24 and cell 29 is column 52, the last of the field.
        c.go_to(first_column + entry.cell - 1, field_row);
        o = name_key(entry, read_whole_key(p.keyboard));
        switch (o.action) {
            case NameAction::kept:
            case NameAction::shown:
                put(c, first_column + o.cell - 1, field_row, std::string(1, o.ch),
                    panel_cells::value, panel_cells::highlight);
                break;
            case NameAction::taken_back:
                put(c, first_column + o.cell - 1, field_row, " ", panel_cells::value,
                    panel_cells::highlight);
                break;
            case NameAction::refused:
                c.bell();
                break;
            case NameAction::none:
            case NameAction::done:
                break;
        }
    }
    const std::string& name = entry.name;

    // Thirty blanks cover the 28-cell prompt and the 29-cell field. They must come before the
    // name, which starts at column 16 and reaches into the field's columns when it is longer than
    // eight characters.
    put(c, 24, 19, std::string(30, ' '), panel_cells::value, panel_cells::panel);
    put(c, 24, 20, std::string(30, ' '), panel_cells::value, panel_cells::panel);
    put(c, 10, 20, "Name: ", panel_cells::label, panel_cells::panel);
    put(c, 16, 20, name, panel_cells::value, panel_cells::panel);
    return name;
}

}  // namespace vellamor::text
