#include "ui/main_menu.h"

#include <array>

#include "graphics/kit/screen_kit.h"
#include "graphics/kit/start_graphics.h"
#include "graphics/shell/shell_screens.h"
#include "graphics/shell/shell_texts.h"
#include "platform/colours.h"

namespace vellamor {

namespace {

static_assert(main_menu_entries.size() == menu_labels.size());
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
    for (int entry = 1; entry <= main_menu_entry_count; ++entry) draw_label(g, entry, label_colour);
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
    MainMenu menu;
    draw_label(g, menu.current, highlight_colour);
    for (;;) {
        const MainMenuOutcome o = main_menu_key(menu, read_whole_key(p.keyboard));
        if (o.action == MainMenuAction::chosen) return leave(g, o.choice);
        // The old label is drawn again in white over its red strokes; the
        // dark grey layers under it are never redrawn, so only the top
        // layer changes colour.
        if (o.action == MainMenuAction::moved) {
            draw_label(g, o.from, label_colour);
            draw_label(g, menu.current, highlight_colour);
        }
    }
}

}  // namespace vellamor
