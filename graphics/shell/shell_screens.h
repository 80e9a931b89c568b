#pragma once
// The graphics edition's shell: title, main menu, information, help and exit screens.

#include "graphics/kit/screen_kit.h"
#include "platform/platform.h"
#include "rules/rule_set.h"
#include "ui/menu_choice.h"

namespace vellamor {

void show_title(GraphicsPlatform& p, int pause_ms);
// The credit line says when the book rule set is on.
MenuChoice run_main_menu(GraphicsPlatform& p, RuleSet rules = RuleSet::classic);
void draw_page_frame(GraphicsPlatform& p, const PlacedText& caption);
void show_information(GraphicsPlatform& p, int pause_ms);
void show_help(GraphicsPlatform& p, int pause_ms);
[[noreturn]] void show_exit(GraphicsPlatform& p, int pause_ms);
// The whole program: title, then the main menu loop until the exit screen ends it.
[[noreturn]] void run_program(GraphicsPlatform& p, RuleSet rules = RuleSet::classic);

}  // namespace vellamor
