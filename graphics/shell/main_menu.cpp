#include <array>

#include "ui/menu_keys.h"
#include "graphics/kit/screen_kit.h"
#include "graphics/shell/shell_screens.h"
#include "graphics/shell/shell_texts.h"
#include "graphics/kit/start_graphics.h"

namespace vellamor {

namespace {

struct MenuEntry {
    const char* label;
    int entry_row;
    MenuChoice choice;
};

constexpr std::array<MenuEntry, 3> menu_entries{{
    {"General Information", 80, MenuChoice::GeneralInformation},
    {"Create a Character", 115, MenuChoice::CreateCharacter},
    {"Glossary", 150, MenuChoice::Glossary},
}};
constexpr int entry_count = static_cast<int>(menu_entries.size());
constexpr int label_x = 215;
constexpr int label_colour = 15;
constexpr int highlight_colour = 4;

void draw_label(GraphicsLayer& g, int entry, int colour) {
    const MenuEntry& e = menu_entries[static_cast<std::size_t>(entry - 1)];
    draw_text_in(g, {label_x, e.entry_row}, e.label, colour);
}

void draw_menu_screen(GraphicsLayer& g, RuleSet rules) {
    set_background(g, 5);
    draw_shadowed_box(g, {195, 70, 445, 250}, 1, 10, 5);   // menu box
    draw_shadowed_box(g, {70, 280, 570, 320}, 4, 6, 5);    // credit box
    draw_shadowed_box(g, {9, 9, 186, 43}, 7, 6, 5);        // help hint box
    draw_shadowed_box(g, {470, 19, 596, 53}, 2, 6, 5);     // exit hint box

    g.set_text_style(font::triplex, 0, 1);
    draw_text_in(g, {18, 12}, "Press F1 for Help", 8);
    draw_text_in(g, {482, 23}, "ESC to Exit", 14);

    g.set_text_style(font::small, 0, 6);
    draw_layered_text(g, menu_credits[rule_set_index(rules)], {{82, 293}, {81, 292}, {79, 290}}, {78, 290}, 11);

    g.set_text_style(font::sans_serif, 0, 2);
    g.set_colour(8);
    for (const MenuEntry& e : menu_entries) g.draw_text(label_x + 2, e.entry_row, e.label);
    for (const MenuEntry& e : menu_entries) g.draw_text(label_x + 1, e.entry_row, e.label);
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

MenuChoice run_main_menu(Platform& p, RuleSet rules) {
    GraphicsLayer& g = *p.graphics;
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
                case scan::f1: return leave(g, MenuChoice::Help);
                case scan::up: move_highlight(g, current, above()); continue;
                case scan::down: move_highlight(g, current, below()); continue;
                case scan::home: move_highlight(g, current, 1); continue;
                case scan::end: move_highlight(g, current, entry_count); continue;
                default: break;  // tested below as an ordinary character
            }
        }
        if (const int step = character_step(code)) {
            move_highlight(g, current, step < 0 ? above() : below());
            continue;
        }
        switch (code) {
            case key::escape: return leave(g, MenuChoice::Exit);
            case key::enter:
                return leave(g, menu_entries[static_cast<std::size_t>(current - 1)].choice);
            default: break;
        }
    }
}

}  // namespace vellamor
