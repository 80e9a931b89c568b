// The text edition's details step: exceptional strength beside the Strength
// score and the alignment menu as a red block of nine 15-cell entries.
#include <string>
#include <vector>

#include "platform/colours.h"
#include "rules/details_rules.h"
#include "rules/records.h"
#include "text/cell_kit.h"
#include "text/text_create.h"
#include "ui/pick_list.h"

namespace vellamor::text {
namespace {

// Takes a request from the files, rolls the details for it, shows any exceptional strength and
// lets the player pick an alignment. The pick completes the reply, which is written back to the
// files as the last act; a step back returns before that, so no reply is written. Each call rolls
// anew.
constexpr int panel = 1;      // blue
constexpr int menu_box = 4;   // red
constexpr int highlight = 3;  // cyan
constexpr int menu_column = 25;
constexpr int menu_first_row = 8;  // entry i stands on row 7 + i

void draw_entry(Console& c, const std::vector<std::string>& entries, int entry, bool highlighted) {
    const std::string& text = entries[static_cast<std::size_t>(entry - 1)];
    const int colour = entry_available(text) ? 15 : 7;
    write_at(c, menu_column, menu_first_row + entry - 1, text, colour,
             highlighted ? highlight : menu_box, highlighted);
}

}  // namespace

// Cursor positions count from the window's corner, so the full screen window is set first. It
// stays set on return, as does text colour 0, and callers that write afterwards have to choose
// their own colour.
void restore_version_shadow(Console& c) {
    c.window(1, 1, Console::columns, Console::rows);
    c.text_colour(0);
    for (int column = 50; column <= 66; ++column) {
        c.go_to(column, 7);
        c.write_char(full_block);
    }
}

StepOutcome details_step(Platform& p, RuleSet rules) {
    const DetailsRequest request = read_details_request(p.files);
    Console& c = p.console;
    c.window(1, 1, Console::columns, Console::rows);
    restore_version_shadow(c);

    DetailsReply reply = roll_details(request, p.random, rules);
    // A value of zero or less means there is nothing to show, and the cells beside the score are
    // left alone.
    if (reply.ExceptionalStr > 0) {
        c.go_to(18, 10);
        c.text_colour(15);
        c.text_background(panel);
        c.write_int(reply.ExceptionalStr, 2);
        c.write("%");
    }

    const auto list = alignment_list(request.ClassIndex, Edition::text, rules);
    PickList menu = pick_list_at_first({list.begin(), list.end()});
    menu.repaints_on_other_key = true;
    // This refers to the list inside menu, so the texts drawn are the very ones pick_key works on.
    const std::vector<std::string>& entries = menu.entries;
    for (int i = 1; i <= alignment_count; ++i) draw_entry(c, entries, i, false);
    draw_entry(c, entries, menu.cursor, true);

    for (PickOutcome o; o.action != PickAction::chosen;) {
        o = pick_key(menu, read_whole_key(p.keyboard));
        switch (o.action) {
            case PickAction::back:
                // Four blanks from column 18 cover up to three digits and the percent sign.
                write_at(c, 18, 10, "    ", colours::white, panel);
                return StepOutcome::back;
            case PickAction::moved:
                draw_entry(c, entries, o.from, false);
                draw_entry(c, entries, menu.cursor, true);
                break;
            case PickAction::repainted:
                draw_entry(c, entries, menu.cursor, true);
                break;
            case PickAction::chosen:
            case PickAction::none:
            case PickAction::reroll:
                break;
        }
    }

    // The area reaches one column beyond the entries on either side: they fill columns 25 to 39,
    // and the box runs from 24 to 40.
    draw_cell_box(c, 24, 8, 40, 17, panel);
    c.window(1, 1, Console::columns, Console::rows);
    reply.AlignmentName = entries[static_cast<std::size_t>(menu.cursor - 1)];
    write_at(c, 45, 10, "Align: ", colours::light_cyan, panel);
    write_at(c, 52, 10, reply.AlignmentName, colours::white, panel);
    write_details_reply(p.files, reply);
    return StepOutcome::chosen;
}

}  // namespace vellamor::text
