/*
 * Prints the character record while a note stands in the command row, and turns a printer error
 * into a message there.
 */
#include "graphics/output/print_sheet.h"

#include "graphics/kit/command_row.h"
#include "graphics/kit/screen_kit.h"
#include "platform/colours.h"
#include "rules/records.h"
#include "rules/saving.h"

namespace vellamor {

CommandResult print_sheet(GraphicsPlatform& p) {
    GraphicsLayer& g = p.graphics;
    const CharacterRecord record = read_character_record(p.files, LoyaltyLines::as_integers);
    g.set_text_style(font::small, 0, 5);
    draw_text_in(g, {500, 320}, "Printing. . .", colours::white);
    p.clock.delay_ms(400);
    const int error = print_character_sheet(p.printer, record);
    // Same text, place and style as above, so drawing it in the box colour removes it.
    draw_text_in(g, {500, 320}, "Printing. . .", command_box_colour);
    if (error != 0) {
        show_command_note(g, print_failure_text(p.printer, error));
        return CommandResult::failed;
    }
    return CommandResult::done;
}

}  // namespace vellamor
