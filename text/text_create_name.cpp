// The name entry of the text edition's creation screen: 29 cyan cells on
// row 20, of which the name keeps at most 28.
#include <string>

#include "text/text_create_chain.h"
#include "ui/menu_keys.h"

namespace vellamor::text {
namespace {

constexpr int cells = 29;
constexpr int first_column = 24;  // cell k stands in column 23 + k
constexpr int field_row = 20;

// The name is one line of a text file: no control code (line breaks and the
// end-of-file byte among them) nor DEL may enter it.
bool storable(KeyPress k) {
    return !k.extended && k.code >= 32 && k.code != 127;
}

}  // namespace

std::string read_character_name(Platform& p) {
    Console& c = p.console;
    put(c, 24, 19, "Enter this character's name:", panel_cells::label, panel_cells::panel);
    put(c, first_column, field_row, std::string(cells, ' '), panel_cells::value,
        panel_cells::highlight);

    std::string name;
    int cell = 1;
    for (;;) {
        c.go_to(first_column + cell - 1, field_row);
        const KeyPress k = read_whole_key(p.keyboard);
        if (k.is(key::enter)) break;
        if (k.is(key::backspace)) {
            if (cell == 1) {
                c.bell();
                continue;
            }
            --cell;
            name.pop_back();
            put(c, first_column + cell - 1, field_row, " ", panel_cells::value,
                panel_cells::highlight);
            continue;
        }
        if (!storable(k)) continue;
        // A key typed into the last cell shows there and is not kept.
        put(c, first_column + cell - 1, field_row, std::string(1, static_cast<char>(k.code)),
            panel_cells::value, panel_cells::highlight);
        if (cell < cells) {
            name.push_back(static_cast<char>(k.code));
            ++cell;
        }
    }

    put(c, 24, 19, std::string(30, ' '), panel_cells::value, panel_cells::panel);
    put(c, 24, 20, std::string(30, ' '), panel_cells::value, panel_cells::panel);
    put(c, 10, 20, "Name: ", panel_cells::label, panel_cells::panel);
    put(c, 16, 20, name, panel_cells::value, panel_cells::panel);
    return name;
}

}  // namespace vellamor::text
