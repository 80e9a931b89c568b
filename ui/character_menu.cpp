/*
 * Runs a finished character through a loop of commands. Each outer pass writes the record and
 * carries out one command, then an inner loop reads keys until another command is picked. The view
 * does the drawing, while the loop remembers the pending command and whether a failure's reason is
 * showing. A successful save or a confirmed abandon ends it.
 */
#include "ui/character_menu.h"

#include "ui/menu_keys.h"

namespace vellamor {

namespace {

enum class Command { sheet, print, save };

// Asks until Y or N; true for Y.
bool confirm_abandon(Platform& p, CharacterMenuView& view) {
    for (;;) {
        view.ask_abandon();
        const KeyPress k = read_whole_key(p.keyboard);
        if (is_letter(k, 'Y')) return true;
        if (is_letter(k, 'N')) {
            view.withdraw_question();
            return false;
        }
    }
}

}  // namespace

CharacterMenuEnd run_character_menu(Platform& p, const CharacterRecord& record,
                                    CharacterMenuView& view) {
    // Starting with this command draws the sheet on the first pass, before any key is read.
    Command command = Command::sheet;
    bool note_shown = false;  // a failed save or print left its reason on the screen
    for (;;) {
        if (note_shown) {
            view.clear_note();
            note_shown = false;
        }
        write_character_record(p.files, record);
        switch (command) {
            case Command::sheet:
                view.show_sheet();
                break;
            case Command::print:
                note_shown = view.print() == CommandResult::failed;
                break;
            case Command::save:
                if (view.save() == CommandResult::done) return CharacterMenuEnd::saved;
                note_shown = true;
                break;
        }

        for (;;) {
            const KeyPress k = read_whole_key(p.keyboard);
            if (is_letter(k, 'P')) {
                command = Command::print;
                break;
            }
            if (is_letter(k, 'S')) {
                command = Command::save;
                break;
            }
            if (is_letter(k, 'A')) {
                if (note_shown) {
                    view.clear_note();
                    note_shown = false;
                }
                // After N the inner loop simply reads on: no command is repeated and the record is
                // not written again.
                if (confirm_abandon(p, view)) return CharacterMenuEnd::abandoned;
            }
        }
    }
}

}  // namespace vellamor
