/*
 * Shows the closing screen, holds it for a pause, then flashes its boxes until a key is pressed
 * and ends the program. Control never returns to the caller.
 */
#include "graphics/kit/key_prompt.h"
#include "graphics/kit/screen_kit.h"
#include "graphics/kit/start_graphics.h"
#include "graphics/shell/shell_screens.h"
#include "graphics/shell/shell_texts.h"
#include "platform/colours.h"

namespace vellamor {

namespace {

constexpr int flash_period_ms = 125;

void draw_exit_screen(GraphicsLayer& g) {
    set_background(g, colours::light_grey);
    draw_shadowed_box(g, exit_upper_box, colours::light_blue, 6, colours::light_grey);
    draw_shadowed_box(g, exit_lower_box, colours::blue, 6, colours::light_grey);
    for (const PlacedText& line : exit_texts) draw_placed(g, line, 11);
}

}  // namespace

void show_exit(GraphicsPlatform& p, int pause_ms) {
    GraphicsLayer& g = p.graphics;
    start_graphics(p);
    draw_exit_screen(g);
    // The screen stands without a prompt first; keys typed meanwhile wait.
    p.clock.delay_ms(pause_ms);

    draw_key_prompt(g, 4);

    // Both boxes flash.
    while (!p.keyboard.key_pressed()) {
        // New palette values recolour the boxes already on the screen, so nothing is drawn again.
        g.set_palette(9, p.flashing.random_below(15));
        g.set_palette(1, p.flashing.random_below(15));
        p.clock.delay_ms(flash_period_ms);
    }
    // The loop only looks for a key; this takes it out. Graphics must be closed before
    // end_program, which does not come back.
    p.keyboard.read_key();
    g.close_graphics();
    end_program(0);
}

}  // namespace vellamor
