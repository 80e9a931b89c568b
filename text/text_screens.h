#pragma once
// The text edition's screens.

#include "platform/platform.h"
#include "rules/rule_set.h"
#include "ui/menu_choice.h"

namespace vellamor::text {

void show_title(Platform& p, int pause_ms);
// The credit line says when the book rule set is on.
MenuChoice run_main_menu(Platform& p, RuleSet rules = RuleSet::classic);
void show_information(Platform& p, int pause_ms);
void show_help(Platform& p, int pause_ms);
[[noreturn]] void show_exit(Platform& p, int pause_ms);
void browse_glossary(Platform& p);
// The creation chain by a rule set, and by the classic rules.
void create_character_by(Platform& p, RuleSet rules);
void create_character(Platform& p);
// The whole program: title, then the main menu loop until the exit screen ends it.
[[noreturn]] void run_program(Platform& p, RuleSet rules = RuleSet::classic);

}  // namespace vellamor::text
