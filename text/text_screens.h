#pragma once
// The text edition's screens.

#include "platform/platform.h"
#include "ui/menu_choice.h"

namespace vellamor::text {

void show_title(Platform& p, int pause_ms);
MenuChoice run_main_menu(Platform& p);
void show_information(Platform& p, int pause_ms);
void show_help(Platform& p, int pause_ms);
[[noreturn]] void show_exit(Platform& p, int pause_ms);
void browse_glossary(Platform& p);
void create_character(Platform& p);
// The whole program: title, then the main menu loop until the exit screen ends it.
[[noreturn]] void run_program(Platform& p);

}  // namespace vellamor::text
