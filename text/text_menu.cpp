// The text edition's main menu: three entries in a blue box with an arrow
// highlight, and the hint and credit boxes around it.
#include <array>
#include <string>
#include <string_view>

#include "platform/colours.h"
#include "rules/version.h"
#include "text/cell_kit.h"
#include "text/text_screens.h"
#include "ui/main_menu.h"

namespace vellamor::text {
namespace {

constexpr std::array<std::string_view, 3> menu_labels{
    "General Information",
    "Create a Character",
    "Glossary",
};
static_assert(menu_labels.size() == main_menu_entries.size());

// Entry n (1-based) stands on row 2n of the menu window.
void draw_entry(Console& c, int entry, bool highlighted) {
    const std::string text = std::string(highlighted ? "-> " : "   ") +
                             std::string(menu_labels[static_cast<std::size_t>(entry - 1)]);
    write_at(c, 2, 2 * entry, text, highlighted ? 4 : 15, colours::blue, highlighted);
}

// The credit line of each rule set, at most 52 cells (columns 16 to 67); the
// book set's says that it is on.
constexpr std::array<std::string_view, rule_set_count> menu_credits{
    "Vellamor Version " VELLAMOR_TEXT_VERSION " by " VELLAMOR_AUTHOR,
    "Vellamor " VELLAMOR_TEXT_VERSION " by " VELLAMOR_AUTHOR " - rules: book",
};
static_assert(menu_credits[1].size() <= 52);

void draw_menu_screen(Console& c, RuleSet rules) {
    draw_cell_box(c, 1, 1, 80, 25, colours::magenta);

    draw_cell_box(c, 1, 1, 21, 3, colours::light_grey);
    write_at(c, 1, 2, "  Press F1 for Help", colours::dark_grey, colours::light_grey);
    draw_box_shadow(c, 1, 1, 21, 3);

    draw_cell_box(c, 57, 2, 78, 4, colours::green);
    write_at(c, 1, 2, "  Press ESC to Exit", colours::yellow, colours::green);
    draw_box_shadow(c, 57, 2, 78, 4);

    draw_cell_box(c, 13, 19, 67, 21, colours::red);
    draw_box_shadow(c, 13, 19, 67, 21);
    // A screen position: the shadow left the full screen window set.
    write_at(c, 16, 20, menu_credits[rule_set_index(rules)], colours::cyan, colours::red);

    draw_cell_box(c, 25, 7, 55, 16, colours::blue);
    for (int entry = 1; entry <= main_menu_entry_count; ++entry) {
        write_at(c, 5, 2 * entry, menu_labels[static_cast<std::size_t>(entry - 1)], colours::white,
                 colours::blue);
    }
    draw_box_shadow(c, 25, 7, 55, 16);
    // Later writes are inside the menu window.
    c.window(25, 7, 55, 16);
}

}  // namespace

MenuChoice run_main_menu(Platform& p, RuleSet rules) {
    Console& c = p.console;
    draw_menu_screen(c, rules);
    MainMenu menu;
    draw_entry(c, menu.current, true);
    for (;;) {
        const MainMenuOutcome o = main_menu_key(menu, read_whole_key(p.keyboard));
        if (o.action == MainMenuAction::chosen) return o.choice;
        if (o.action == MainMenuAction::moved) {
            draw_entry(c, o.from, false);
            draw_entry(c, menu.current, true);
        }
    }
}

}  // namespace vellamor::text
