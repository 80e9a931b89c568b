// The text edition's title screen: three shadowed boxes on cyan.
#include "platform/colours.h"
#include "rules/version.h"
#include "text/cell_kit.h"
#include "text/text_screens.h"

namespace vellamor::text {

void show_title(Platform& p, int pause_ms) {
    Console& c = p.console;
    draw_cell_box(c, 1, 1, 80, 25, colours::cyan);

    draw_cell_box(c, 28, 4, 52, 8, colours::red);
    draw_box_shadow(c, 28, 4, 52, 8);
    // The window starts two columns and one row inside the box, so position 1, 1 below is screen
    // cell 30, 5. "Dungeons and Dragons" then fills columns 30 to 49.
    c.window(30, 5, 52, 8);
    write_at(c, 1, 1, "      Advanced", colours::white, colours::red);
    write_at(c, 1, 2, "Dungeons and Dragons", colours::blue, colours::red);
    write_at(c, 1, 3, "    2nd Edition!", colours::light_red, colours::red);

    draw_cell_box(c, 29, 11, 51, 13, colours::magenta);
    draw_box_shadow(c, 29, 11, 51, 13);
    c.window(31, 12, 51, 13);
    write_at(c, 1, 1, "Character Generator", colours::yellow, colours::magenta);

    draw_cell_box(c, 27, 16, 53, 20, colours::blue);
    draw_box_shadow(c, 27, 16, 53, 20);
    c.window(29, 17, 53, 20);
    // The version is joined to the text at compile time, so the macro must be a string literal.
    write_at(c, 1, 1, "      Version " VELLAMOR_TEXT_VERSION, colours::light_red, colours::blue);
    // Centred under the version on the blue box.
    write_at(c, 1, 3, "by " VELLAMOR_AUTHOR, colours::red, colours::blue);

    // Gives the next screen the full window again, since its positions would otherwise count from
    // inside the blue box.
    c.window(1, 1, 80, 25);
    p.keyboard.read_key();
    p.clock.delay_ms(pause_ms);
}

}  // namespace vellamor::text
