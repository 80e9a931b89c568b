// The character menu of the text edition: the sheet, then print, save or
// abandon. The character stays in memory; the record is written afresh
// before each module that reads it.
#include "platform/colours.h"
#include "rules/character.h"
#include "rules/records.h"
#include "text/cell_kit.h"
#include "text/text_create.h"
#include "text/text_create_chain.h"
#include "ui/character_menu.h"

namespace vellamor::text {
namespace {

class TextCharacterMenu : public CharacterMenuView {
  public:
    TextCharacterMenu(Platform& p, RuleSet rules) : p_(p), c_(p.console), rules_(rules) {}
    void show_sheet() override {
        draw_cell_box(c_, 1, 1, Console::columns, Console::rows, colours::cyan);
        show_character_sheet(p_);
    }
    CommandResult print() override {
        return print_sheet(p_) == 0 ? CommandResult::done : CommandResult::failed;
    }
    CommandResult save() override {
        if (save_character(p_, rules_) == 0) return CommandResult::done;
        enter_command_box(c_);
        return CommandResult::failed;
    }
    // Printing, saving and the question each clear the bottom row themselves.
    void clear_note() override {}
    void ask_abandon() override {
        enter_command_box(c_);
        clear_command_row(c_);
        write_at(c_, 2, command_row, "Are you sure?", command_colour, command_background);
    }
    void withdraw_question() override {
        write_at(c_, 2, command_row, "             ", command_colour, command_background);
    }

  private:
    Platform& p_;
    Console& c_;
    RuleSet rules_;
};

}  // namespace

void run_character_menu(CreationChain& chain) {
    TextCharacterMenu view(chain.p, chain.rules);
    (void)run_character_menu(chain.p, make_character_record(chain.character), view);
}

}  // namespace vellamor::text
