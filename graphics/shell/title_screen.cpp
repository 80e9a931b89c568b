#include <string>
#include <string_view>

#include "graphics/kit/screen_kit.h"
#include "graphics/kit/start_graphics.h"
#include "graphics/shell/shell_screens.h"
#include "graphics/shell/shell_texts.h"
#include "platform/colours.h"
#include "rules/version.h"

namespace vellamor {

namespace {

constexpr std::string_view graphics_failure = "ERROR #2 Trying to initialize graphics!";
constexpr int key_check_ms = 200;

// The title is composed on page 1 while page 0, black since the open, stays
// on view; showing page 1 then puts the finished title up at once.
void compose_title(GraphicsLayer& g) {
    g.set_text_style(font::gothic, 0, 7);
    g.set_colour(colours::blue);
    g.set_drawing_page(1);
    // Nothing is drawn yet, so the hatch fills the whole page.
    g.set_fill_style(fill::light_slash, colours::dark_grey);
    g.flood_fill(0, 0, 1);

    // "Dungeons" and "Dragons" in white first, then both offset in blue.
    for (const TitleText& t : title_texts) draw_placed(g, t.placed, t.colour);
    draw_placed(g, title_edition_face.placed, title_edition_face.colour);

    for (const PlacedText& line : title_credit) draw_placed(g, line, 15);
}

}  // namespace

void show_title(GraphicsPlatform& p, int pause_ms) {
    GraphicsLayer& g = p.graphics;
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
