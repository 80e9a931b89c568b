/*
 * Runs the alignment step of character creation: the request is read and the class values are
 * rolled first, then a pick list is worked by keys until an alignment is chosen or the step is
 * left. The rolls wait in the reply from the start and the chosen name joins them at the end, so
 * nothing is written before a choice. Both ways out erase the menu; the percentile goes only on
 * the way back.
 */
#include "graphics/sheet/details_step.h"

#include <string>
#include <vector>

#include "graphics/kit/creation_screen.h"
#include "rules/details_rules.h"
#include "rules/records.h"
#include "ui/pick_list.h"

namespace vellamor {

namespace {

void draw_entry(GraphicsLayer& g, const std::vector<std::string>& list, int entry, int colour) {
    // Entries count from 1 as the cursor does: entry 1 is list[0], drawn at y = 115.
    draw_text_in(g, alignment_entry_at(entry), list[static_cast<std::size_t>(entry - 1)], colour);
}

// The entries go first, in the box colour, then the box and its shadow.
void erase_menu(GraphicsLayer& g, const std::vector<std::string>& list) {
    for (int i = 1; i <= alignment_count; ++i) draw_entry(g, list, i, menu_colour);
    // The box ends at 320, 245; the 7 pixels more take in its shadow.
    draw_solid_box(g, {170, 115, 327, 252}, panel_colour);
}

}  // namespace

StepOutcome details_step(GraphicsPlatform& p, RuleSet rules) {
    GraphicsLayer& g = p.graphics;
    const DetailsRequest request = read_details_request(p.files);

    g.set_text_style(font::small, 0, 6);
    DetailsReply reply = roll_details(request, p.random, rules);
    const std::string exceptional = std::to_string(reply.ExceptionalStr) + "%";
    if (reply.ExceptionalStr > 0) draw_text_in(g, exceptional_at, exceptional, value_colour);

    const auto alignments = alignment_list(request.ClassIndex, Edition::graphics, rules);
    PickList menu = pick_list_at_first({alignments.begin(), alignments.end()});
    menu.repaints_on_other_key = true;
    const std::vector<std::string>& list = menu.entries;

    draw_shadowed_menu_box(g, alignment_menu_box, menu_colour);
    for (int i = 1; i <= alignment_count; ++i)
        draw_entry(g, list, i,
                   entry_available(list[static_cast<std::size_t>(i - 1)]) ? value_colour
                                                                          : unavailable_colour);
    draw_entry(g, list, menu.cursor, highlight_colour);

    for (PickOutcome o; o.action != PickAction::chosen;) {
        o = pick_key(menu, read_whole_key(p.keyboard));
        switch (o.action) {
            case PickAction::back:
                erase_menu(g, list);
                // Erasing means writing the same text again in the panel colour, which needs the
                // same place and the font set at the start.
                if (reply.ExceptionalStr > 0)
                    draw_text_in(g, exceptional_at, exceptional, panel_colour);
                return StepOutcome::back;
            case PickAction::moved:
                // The entry left behind turns back to the available colour, which relies on the
                // cursor never resting on a forbidden one.
                draw_entry(g, list, o.from, value_colour);
                draw_entry(g, list, menu.cursor, highlight_colour);
                break;
            case PickAction::repainted:
                draw_entry(g, list, menu.cursor, highlight_colour);
                break;
            case PickAction::chosen:
            case PickAction::none:
            case PickAction::reroll:
                break;
        }
    }

    erase_menu(g, list);
    reply.AlignmentName = list[static_cast<std::size_t>(menu.cursor - 1)];
    draw_text_in(g, align_label_at, "Align:", label_colour);
    draw_text_in(g, alignment_at, reply.AlignmentName, value_colour);
    write_details_reply(p.files, reply);
    return StepOutcome::chosen;
}

}  // namespace vellamor
