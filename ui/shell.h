#pragma once
// The run of both editions: the title once, then the main menu and the
// chosen screen for ever, until the exit screen ends the program. Each
// edition shows its own screens; the pauses are the same in both.

#include "ui/menu_choice.h"

namespace vellamor {

// How long each screen stays after its key (the title, information and help
// pages) or before the program ends (the exit screen).
struct ShellPauses {
    int title_ms;
    int page_ms;
    int exit_ms;
};
constexpr ShellPauses shell_pauses{2000, 2000, 4000};

// An edition's screens as the shell calls them.
class ShellScreens {
  public:
    virtual ~ShellScreens() = default;
    virtual void show_title(int pause_ms) = 0;
    virtual MenuChoice run_main_menu() = 0;
    virtual void show_information(int pause_ms) = 0;
    virtual void create_character() = 0;
    virtual void browse_glossary() = 0;
    virtual void show_help(int pause_ms) = 0;
    [[noreturn]] virtual void show_exit(int pause_ms) = 0;
};

[[noreturn]] void run_shell(ShellScreens& screens);

}  // namespace vellamor
