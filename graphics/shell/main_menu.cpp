#include <array>

#include "graphics/kit/screen_kit.h"
#include "graphics/kit/start_graphics.h"
#include "graphics/shell/shell_screens.h"
#include "graphics/shell/shell_texts.h"
#include "platform/colours.h"
#include "ui/menu_keys.h"

namespace vellamor {

namespace {

// What each of `menu_labels` chooses.
constexpr std::array<MenuChoice, 3> menu_choices{MenuChoice::GeneralInformation,
                                                 MenuChoice::CreateCharacter, MenuChoice::Glossary};
static_assert(menu_choices.size() == menu_labels.size());
constexpr int entry_count = static_cast<int>(menu_labels.size());
constexpr int label_colour = colours::white;
constexpr int highlight_colour = colours::red;

void draw_label(GraphicsLayer& g, int entry, int colour) {
    draw_placed(g, menu_labels[static_cast<std::size_t>(entry - 1)], colour);
}

void draw_menu_screen(GraphicsLayer& g, RuleSet rules) {
    set_background(g, colours::magenta);
    draw_shadowed_box(g, main_menu_box, colours::blue, 10, colours::magenta);
    draw_shadowed_box(g, menu_credit_box, colours::red, 6, colours::magenta);
    draw_shadowed_box(g, help_hint_box, colours::light_grey, 6, colours::magenta);
    draw_shadowed_box(g, exit_hint_box, colours::green, 6, colours::magenta);

    draw_placed(g, help_hint, 8);
    draw_placed(g, exit_hint, 14);
    draw_layered_text(g, menu_credits[rule_set_index(rules)], menu_credit_layers, 11);

    // Both grey layers of every label go down before any white one.
    for (int dx : {2, 1})
        for (const PlacedText& label : menu_labels) draw_placed(g, shifted(label, dx, 0), 8);
    for (int entry = 1; entry <= entry_count; ++entry) draw_label(g, entry, label_colour);
}

// The old label is drawn again in white over its red strokes; the dark grey
// layers under it are never redrawn, so only the top layer changes colour.
void move_highlight(GraphicsLayer& g, int& current, int to) {
    draw_label(g, current, label_colour);
    current = to;
    draw_label(g, current, highlight_colour);
}

MenuChoice leave(GraphicsLayer& g, MenuChoice choice) {
    g.close_graphics();
    return choice;
}

}  // namespace

MenuChoice run_main_menu(GraphicsPlatform& p, RuleSet rules) {
    GraphicsLayer& g = p.graphics;
    start_graphics(p);
    draw_menu_screen(g, rules);
    int current = 1;
    draw_label(g, current, highlight_colour);

    const auto above = [&] { return current == 1 ? entry_count : current - 1; };
    const auto below = [&] { return current == entry_count ? 1 : current + 1; };
    for (;;) {
        int code = p.keyboard.read_key();
        if (code == 0) {
            code = p.keyboard.read_key();
            switch (code) {
                case scan::f1:
                    return leave(g, MenuChoice::Help);
                case scan::up:
                    move_highlight(g, current, above());
                    continue;
                case scan::down:
                    move_highlight(g, current, below());
                    continue;
                case scan::home:
                    move_highlight(g, current, 1);
                    continue;
                case scan::end:
                    move_highlight(g, current, entry_count);
                    continue;
                default:
                    break;  // tested below as an ordinary character
            }
        }
        if (const int step = character_step(code)) {
            move_highlight(g, current, step < 0 ? above() : below());
            continue;
        }
        switch (code) {
            case key::escape:
                return leave(g, MenuChoice::Exit);
            case key::enter:
                return leave(g, menu_choices[static_cast<std::size_t>(current - 1)]);
            default:
                break;
        }
    }
}

}  // namespace vellamor
