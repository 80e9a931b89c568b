// The text edition's run through the shell both editions share.
#include "text/text_screens.h"
#include "ui/shell.h"

namespace vellamor::text {

namespace {

// Adapts the text screens to the interface of the shared shell: run_shell decides which screen
// comes next, and each override passes the call on with the platform and, where needed, the rule
// set.
class TextShell : public ShellScreens {
  public:
    TextShell(Platform& p, RuleSet rules) : p_(p), rules_(rules) {}
    // The text:: prefix is needed: a bare show_title would find this member and not the free
    // function.
    void show_title(int pause_ms) override { text::show_title(p_, pause_ms); }
    MenuChoice run_main_menu() override { return text::run_main_menu(p_, rules_); }
    void show_information(int pause_ms) override { text::show_information(p_, pause_ms); }
    void create_character() override { create_character_by(p_, rules_); }
    void browse_glossary() override { text::browse_glossary(p_); }
    void show_help(int pause_ms) override { text::show_help(p_, pause_ms); }
    [[noreturn]] void show_exit(int pause_ms) override { text::show_exit(p_, pause_ms); }

  private:
    Platform& p_;
    RuleSet rules_;
};

}  // namespace

void run_program(Platform& p, RuleSet rules) {
    TextShell shell(p, rules);
    run_shell(shell);
}

}  // namespace vellamor::text
