/*
 * Joins the graphics screens to the shared shell: run_shell decides which screen comes next, and
 * GraphicsShell passes each call on with the platform and rule set it holds.
 */
#include "graphics/creation/create_character.h"
#include "graphics/glossary/browse_glossary.h"
#include "graphics/shell/shell_screens.h"
#include "ui/shell.h"

namespace vellamor {

namespace {

class GraphicsShell : public ShellScreens {
  public:
    GraphicsShell(GraphicsPlatform& p, RuleSet rules) : p_(p), rules_(rules) {}
    // The namespace is spelled out because the plain name would find this member instead of the
    // free function.
    void show_title(int pause_ms) override { vellamor::show_title(p_, pause_ms); }
    MenuChoice run_main_menu() override { return vellamor::run_main_menu(p_, rules_); }
    void show_information(int pause_ms) override { vellamor::show_information(p_, pause_ms); }
    void create_character() override { create_character_by(p_, rules_); }
    void browse_glossary() override { vellamor::browse_glossary(p_); }
    void show_help(int pause_ms) override { vellamor::show_help(p_, pause_ms); }
    [[noreturn]] void show_exit(int pause_ms) override { vellamor::show_exit(p_, pause_ms); }

  private:
    // Held by reference, so the platform must outlive the shell.
    GraphicsPlatform& p_;
    RuleSet rules_;
};

}  // namespace

void run_program(GraphicsPlatform& p, RuleSet rules) {
    GraphicsShell shell(p, rules);
    run_shell(shell);
}

}  // namespace vellamor
