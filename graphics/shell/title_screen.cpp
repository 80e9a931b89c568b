#include <string>
#include <string_view>

#include "rules/version.h"
#include "graphics/kit/screen_kit.h"
#include "graphics/shell/shell_screens.h"
#include "graphics/shell/shell_texts.h"
#include "graphics/kit/start_graphics.h"

namespace vellamor {

namespace {

constexpr std::string_view graphics_failure = "ERROR #2 Trying to initialize graphics!";
constexpr int key_check_ms = 200;

// The title is composed on page 1 while page 0, black since the open, stays
// on view; showing page 1 then puts the finished title up at once.
void compose_title(GraphicsLayer& g) {
    g.set_text_style(font::gothic, 0, 7);
    g.set_colour(1);
    g.set_drawing_page(1);
    // Nothing is drawn yet, so the hatch fills the whole page.
    g.set_fill_style(fill::light_slash, 8);
    g.flood_fill(0, 0, 1);

    // "Dungeons" and "Dragons" in white first, then both offset in blue.
    draw_text_in(g, {216, 15}, "Dungeons", 15);
    draw_text_in(g, {239, 62}, "Dragons", 15);
    draw_text_in(g, {215, 15}, "Dungeons", 1);
    draw_text_in(g, {238, 62}, "Dragons", 1);

    g.set_text_style(font::gothic, 0, 15);
    draw_text_in(g, {159, 14}, "&", 1);
    draw_text_in(g, {161, 15}, "&", 15);
    draw_text_in(g, {160, 14}, "&", 15);
    draw_text_in(g, {162, 15}, "&", 1);

    g.set_text_style(font::sans_serif, 0, 5);
    draw_text_in(g, {125, 150}, "Character Generator", 14);

    g.set_text_style(font::sans_serif, 0, 2);
    draw_text_in(g, {124, 18}, "Advanced", 1);
    draw_text_in(g, {126, 20}, "Advanced", 1);
    draw_text_in(g, {125, 19}, "Advanced", 15);
    draw_text_in(g, {270, 220}, "Version " VELLAMOR_GRAPHICS_VERSION, 4);
    draw_text_in(g, {250, 240}, "(EGA Graphics)", 4);
    draw_text_in(g, {361, 126}, "2nd Edition", 14);
    draw_text_in(g, {360, 125}, "2nd Edition", 4);

    g.set_text_style(font::default8x8, 0, 1);
    for (const PlacedText& line : title_credit) draw_text_in(g, line.at, line.text, 15);
}

}  // namespace

void show_title(Platform& p, int pause_ms) {
    GraphicsLayer& g = *p.graphics;
    p.console.clear();
    start_graphics(p);
    if (g.graphics_status() != 0) {
        g.close_graphics();
        // A failure: the message goes to standard error and the status says
        // so, so that a launcher or a script does not take it for success.
        end_program(1, std::string{graphics_failure});
    }
    compose_title(g);
    g.set_shown_page(1);

    while (!p.keyboard.key_pressed()) p.clock.delay_ms(key_check_ms);
    p.keyboard.read_key();
    p.clock.delay_ms(pause_ms);
    g.close_graphics();
}

}  // namespace vellamor
