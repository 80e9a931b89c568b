// The character menu of the text edition: the sheet, then print, save or
// abandon. The character stays in memory; the record is written afresh
// before each module that reads it.
#include "rules/character.h"
#include "rules/records.h"
#include "text/cell_kit.h"
#include "text/text_create.h"
#include "text/text_create_chain.h"
#include "text/text_create_keys.h"

namespace vellamor::text {
namespace {

enum class MenuState { save, print, show_sheet };

// "Are you sure?": true for "Y", false for "N"; any other key asks again.
bool confirm_abort(Platform& p) {
    Console& c = p.console;
    for (;;) {
        enter_command_box(c);
        clear_command_row(c);
        write_at(c, 2, command_row, "Are you sure?", command_colour, command_background);
        const CreationKey k = read_creation_key(p.keyboard);
        if (is_letter(k, 'Y')) return true;
        if (is_letter(k, 'N')) {
            write_at(c, 2, command_row, "             ", command_colour, command_background);
            return false;
        }
    }
}

}  // namespace

void run_character_menu(CreationChain& chain) {
    Platform& p = chain.p;
    MenuState state = MenuState::show_sheet;
    for (;;) {
        write_character_record(p.files, make_character_record(chain.character), Checking::checked);
        switch (state) {
            case MenuState::show_sheet:
                draw_cell_box(p.console, 1, 1, Console::columns, Console::rows, 3);
                show_character_sheet(p);
                break;
            case MenuState::print: print_sheet(p); break;
            case MenuState::save:
                // A failed save keeps the character and the menu; its reason is on screen.
                if (save_character(p) == 0) return;
                enter_command_box(p.console);
                break;
        }

        bool chosen = false;
        while (!chosen) {
            const CreationKey k = read_creation_key(p.keyboard);
            if (is_letter(k, 'P')) {
                state = MenuState::print;
                chosen = true;
            } else if (is_letter(k, 'S')) {
                state = MenuState::save;
                chosen = true;
            } else if (is_letter(k, 'A')) {
                if (confirm_abort(p)) return;
            }
        }
    }
}

}  // namespace vellamor::text
