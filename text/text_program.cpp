// The text edition's run: the title once, then the main menu and the chosen
// screen for ever; the exit screen ends it.
#include "text/text_screens.h"

namespace vellamor::text {

namespace {
constexpr int page_pause_ms = 2000;  // title, information and help, after the key
constexpr int exit_pause_ms = 4000;  // the exit screen, before the run ends
}  // namespace

void run_program(Platform& p, RuleSet rules) {
    show_title(p, page_pause_ms);
    for (;;) {
        switch (run_main_menu(p, rules)) {
            case MenuChoice::GeneralInformation:
                show_information(p, page_pause_ms);
                break;
            case MenuChoice::CreateCharacter:
                create_character_by(p, rules);
                break;
            case MenuChoice::Glossary:
                browse_glossary(p);
                break;
            case MenuChoice::Help:
                show_help(p, page_pause_ms);
                break;
            case MenuChoice::Exit:
                show_exit(p, exit_pause_ms);
        }
    }
}

}  // namespace vellamor::text
