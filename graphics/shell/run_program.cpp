#include "graphics/creation/create_character.h"
#include "graphics/glossary/browse_glossary.h"
#include "graphics/shell/shell_screens.h"

namespace vellamor {

namespace {

constexpr int title_pause_ms = 2000;
constexpr int page_pause_ms = 2000;
constexpr int exit_pause_ms = 4000;

}  // namespace

void run_program(GraphicsPlatform& p, RuleSet rules) {
    show_title(p, title_pause_ms);
    for (;;) {
        const MenuChoice choice = run_main_menu(p, rules);
        switch (choice) {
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

}  // namespace vellamor
