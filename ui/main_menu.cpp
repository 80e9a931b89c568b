/*
 * Maps one key press to either a moved highlight or a choice. Only a move changes the menu's
 * state; a choice leaves the highlight where it was, and the caller acts on the returned outcome.
 */
#include "ui/main_menu.h"

namespace vellamor {

namespace {

int above(int entry) {
    return entry == 1 ? main_menu_entry_count : entry - 1;
}
int below(int entry) {
    return entry == main_menu_entry_count ? 1 : entry + 1;
}

MainMenuOutcome move(MainMenu& menu, int to) {
    const int from = menu.current;
    menu.current = to;
    // The choice here is only a filler, as it counts for chosen outcomes alone.
    return {MainMenuAction::moved, from, MenuChoice::Exit};
}

MainMenuOutcome choose(MenuChoice choice) {
    return {MainMenuAction::chosen, 0, choice};
}

}  // namespace

MainMenuOutcome main_menu_key(MainMenu& menu, KeyPress k) {
    if (k.extended) {
        switch (k.code) {
            case scan::f1:
                return choose(MenuChoice::Help);
            case scan::up:
                return move(menu, above(menu.current));
            case scan::down:
                return move(menu, below(menu.current));
            case scan::home:
                return move(menu, 1);
            case scan::end:
                return move(menu, main_menu_entry_count);
            default:
                // Falls through to the character tests below, so an extended code of 50, the code
                // of "2", would step down.
                break;
        }
    }
    if (const int step = character_step(k.code))
        return move(menu, step < 0 ? above(menu.current) : below(menu.current));
    switch (k.code) {
        case key::escape:
            return choose(MenuChoice::Exit);
        case key::enter:
            return choose(main_menu_entries[static_cast<std::size_t>(menu.current - 1)]);
        default:
            return {};
    }
}

}  // namespace vellamor
