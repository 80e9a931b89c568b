// The text edition's main menu: three entries in a blue box with an arrow
// highlight, and the hint and credit boxes around it.
#include <array>
#include <string>
#include <string_view>

#include "platform/colours.h"
#include "platform/keyboard.h"
#include "rules/version.h"
#include "text/cell_kit.h"
#include "text/text_screens.h"
#include "ui/menu_keys.h"

namespace vellamor::text {
namespace {

struct MenuEntry {
    std::string_view label;
    MenuChoice choice;
};

constexpr std::array<MenuEntry, 3> menu_entries{{
    {"General Information", MenuChoice::GeneralInformation},
    {"Create a Character", MenuChoice::CreateCharacter},
    {"Glossary", MenuChoice::Glossary},
}};
constexpr int entry_count = static_cast<int>(menu_entries.size());

// Entry n (1-based) stands on row 2n of the menu window.
void draw_entry(Console& c, int entry, bool highlighted) {
    const std::string text = std::string(highlighted ? "-> " : "   ") +
                             std::string(menu_entries[static_cast<std::size_t>(entry - 1)].label);
    write_at(c, 2, 2 * entry, text, highlighted ? 4 : 15, colours::blue, highlighted);
}

// The credit line of each rule set, at most 52 cells (columns 16 to 67); the
// book set's says that it is on.
constexpr std::array<std::string_view, rule_set_count> menu_credits{
    "Vellamor Version " VELLAMOR_TEXT_VERSION " by the Vellamor project",
    "Vellamor " VELLAMOR_TEXT_VERSION " by the Vellamor project - rules: book",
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
    for (int entry = 1; entry <= entry_count; ++entry) {
        write_at(c, 5, 2 * entry, menu_entries[static_cast<std::size_t>(entry - 1)].label,
                 colours::white, colours::blue);
    }
    draw_box_shadow(c, 25, 7, 55, 16);
    // Later writes are inside the menu window.
    c.window(25, 7, 55, 16);
}

}  // namespace

MenuChoice run_main_menu(Platform& p, RuleSet rules) {
    Console& c = p.console;
    draw_menu_screen(c, rules);
    int current = 1;
    draw_entry(c, current, true);

    const auto move_to = [&](int entry) {
        draw_entry(c, current, false);
        current = entry;
        draw_entry(c, current, true);
    };
    const auto up = [&] { move_to(current == 1 ? entry_count : current - 1); };
    const auto down = [&] { move_to(current == entry_count ? 1 : current + 1); };

    for (;;) {
        int code = p.keyboard.read_key();
        if (code == 0) {
            code = p.keyboard.read_key();
            switch (code) {
                case scan::f1:
                    return MenuChoice::Help;
                case scan::up:
                    up();
                    continue;
                case scan::down:
                    down();
                    continue;
                case scan::home:
                    move_to(1);
                    continue;
                case scan::end:
                    move_to(entry_count);
                    continue;
                default:
                    break;  // tested below as an ordinary code
            }
        }
        if (const int step = character_step(code)) {
            step < 0 ? up() : down();
            continue;
        }
        switch (code) {
            case key::escape:
                return MenuChoice::Exit;
            case key::enter:
                return menu_entries[static_cast<std::size_t>(current - 1)].choice;
            default:
                break;
        }
    }
}

}  // namespace vellamor::text
