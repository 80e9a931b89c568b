#include "graphics/creation/character_menu.h"

#include "ui/menu_keys.h"
#include "graphics/kit/command_row.h"
#include "graphics/output/print_sheet.h"
#include "graphics/output/save_character.h"
#include "graphics/sheet/character_sheet.h"
#include "graphics/kit/screen_kit.h"

namespace vellamor {

namespace {

enum class MenuState { save = 0, print = 1, sheet = 2 };

constexpr Point question_at{490, 320};
constexpr const char* question = "Are you sure?";

// "A" asks "Are you sure?" until Y or N; true for Y.
bool confirm_abandon(Platform& p) {
    GraphicsLayer& g = *p.graphics;
    for (;;) {
        draw_text_in(g, question_at, question, 13);
        const KeyPress k = read_whole_key(p.keyboard);
        if (is_letter(k, 'Y')) return true;
        if (is_letter(k, 'N')) {
            draw_text_in(g, question_at, question, command_box_colour);
            g.set_colour(12);
            return false;
        }
    }
}

}  // namespace

void run_character_menu(Platform& p, const CharacterRecord& record) {
    GraphicsLayer& g = *p.graphics;
    MenuState state = MenuState::sheet;
    bool note_shown = false;  // a failed save or print left its reason in the bottom row
    for (;;) {
        if (note_shown) {
            clear_command_row(g);
            g.set_colour(12);
            note_shown = false;
        }
        write_character_record(p.files, record, Checking::checked);
        switch (state) {
            case MenuState::sheet:
                show_character_sheet(p);
                break;
            case MenuState::print:
                note_shown = print_sheet(p) == PrintResult::failed;
                break;
            case MenuState::save:
                if (save_character(p) == SaveResult::saved) return;
                note_shown = true;
                break;
        }

        for (;;) {
            const KeyPress k = read_whole_key(p.keyboard);
            if (is_letter(k, 'P')) {
                state = MenuState::print;
                break;
            }
            if (is_letter(k, 'S')) {
                state = MenuState::save;
                break;
            }
            if (is_letter(k, 'A')) {
                if (note_shown) {
                    clear_command_row(g);
                    note_shown = false;
                }
                if (confirm_abandon(p)) return;
            }
        }
    }
}

}  // namespace vellamor
