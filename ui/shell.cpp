/*
 * Shows the title once, then keeps returning to the main menu and running the screen for each
 * choice, with the screens supplied by the caller and the pauses taken from shell_pauses.
 */
#include "ui/shell.h"

namespace vellamor {

void run_shell(ShellScreens& screens) {
    screens.show_title(shell_pauses.title_ms);
    for (;;) {
        switch (screens.run_main_menu()) {
            case MenuChoice::GeneralInformation:
                screens.show_information(shell_pauses.page_ms);
                break;
            case MenuChoice::CreateCharacter:
                screens.create_character();
                break;
            case MenuChoice::Glossary:
                screens.browse_glossary();
                break;
            case MenuChoice::Help:
                screens.show_help(shell_pauses.page_ms);
                break;
            case MenuChoice::Exit:
                // The loop has no exit of its own, so ending the program is left to show_exit.
                screens.show_exit(shell_pauses.exit_ms);
        }
    }
}

}  // namespace vellamor
