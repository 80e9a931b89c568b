// Printing in the text edition: "Printing. . ." in the command box while the
// 27 lines go to the printer.
#include "rules/records.h"
#include "rules/saving.h"
#include "text/cell_kit.h"
#include "text/text_create.h"

namespace vellamor::text {

namespace {
constexpr int printing_pause_ms = 400;
}

int print_sheet(Platform& p) {
    const CharacterRecord record = take_record_into_command_box(p);
    Console& c = p.console;
    c.go_to(2, command_row);
    c.write("Printing. . .");
    p.clock.delay_ms(printing_pause_ms);

    const int result = print_character_sheet(p.printer, record);
    c.go_to(2, command_row);
    c.write("              ");
    if (result != 0) show_command_failure(c, print_failure_text(p.printer, result));
    return result;
}

}  // namespace vellamor::text
