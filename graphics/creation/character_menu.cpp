/*
 * Supplies the drawing and the commands of the character menu for the graphics edition, while the
 * menu's key loop is left to the shared run_character_menu, which calls back through the view.
 */
#include "graphics/creation/character_menu.h"

#include "graphics/kit/command_row.h"
#include "graphics/kit/screen_kit.h"
#include "graphics/output/print_sheet.h"
#include "graphics/output/save_character.h"
#include "graphics/sheet/character_sheet.h"
#include "platform/colours.h"
#include "ui/character_menu.h"

namespace vellamor {

namespace {

constexpr Point question_at{490, 320};
constexpr const char* question = "Are you sure?";

class GraphicsCharacterMenu : public CharacterMenuView {
  public:
    GraphicsCharacterMenu(GraphicsPlatform& p, RuleSet rules)
        : p_(p), g_(p.graphics), rules_(rules) {}
    void show_sheet() override { show_character_sheet(p_); }
    CommandResult print() override { return print_sheet(p_); }
    CommandResult save() override { return save_character(p_, rules_); }
    void clear_note() override {
        clear_command_row(g_);
        g_.set_colour(colours::light_red);
    }
    void ask_abandon() override { draw_text_in(g_, question_at, question, colours::light_magenta); }
    // There is no saved background: the question goes by being written again in the box's colour,
    // so text and place must equal those of ask_abandon.
    void withdraw_question() override {
        draw_text_in(g_, question_at, question, command_box_colour);
        g_.set_colour(colours::light_red);
    }

  private:
    GraphicsPlatform& p_;
    GraphicsLayer& g_;
    RuleSet rules_;
};

}  // namespace

void run_character_menu(GraphicsPlatform& p, const CharacterRecord& record, RuleSet rules) {
    // The view as third argument selects the shared overload; passing the rules there would call
    // this function again.
    GraphicsCharacterMenu view(p, rules);
    (void)run_character_menu(p, record, view);
}

}  // namespace vellamor
