// The text edition's exit screen: two credit boxes on light grey. It stands
// for the pause and then ends the run by itself; no key is read.
#include "platform/colours.h"
#include "platform/program_end.h"
#include "rules/version.h"
#include "text/cell_kit.h"
#include "text/text_screens.h"

namespace vellamor::text {

void show_exit(Platform& p, int pause_ms) {
    Console& c = p.console;
    draw_cell_box(c, 1, 1, 80, 25, colours::light_grey);

    draw_cell_box(c, 10, 5, 38, 9, colours::blue);
    write_at(c, 1, 2, "  Vellamor - Version " VELLAMOR_TEXT_VERSION, colours::light_cyan,
             colours::blue);
    write_at(c, 1, 3, "  Copyright (c) 2026", colours::light_cyan, colours::blue);
    write_at(c, 1, 4, "  by " VELLAMOR_AUTHOR, colours::light_cyan, colours::blue);
    draw_box_shadow(c, 10, 5, 38, 9);

    draw_cell_box(c, 15, 12, 45, 18, colours::blue);
    write_at(c, 1, 2, "  Written in C++ and built", colours::light_cyan, colours::blue);
    write_at(c, 1, 4, "  with the GNU C++ compiler;", colours::light_cyan, colours::blue);
    write_at(c, 1, 6, "  screens drawn with ncurses.", colours::light_cyan, colours::blue);
    draw_box_shadow(c, 15, 12, 45, 18);

    p.clock.delay_ms(pause_ms);
    end_program(0);
}

}  // namespace vellamor::text
