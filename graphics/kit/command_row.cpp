#include "graphics/kit/command_row.h"

#include "graphics/kit/screen_kit.h"
#include "platform/colours.h"

namespace vellamor {

namespace {
// Inside the box (470,260)-(620,340), below "'A' to Abort" at y 300.
constexpr Box command_row{471, 316, 619, 339};
}  // namespace

// Line by line rather than by flood fill: the save prompt's field leaves an
// outline in the box colour that would stop a fill.
void clear_command_row(GraphicsLayer& g) {
    g.set_colour(command_box_colour);
    for (int y = command_row.y1; y <= command_row.y2; ++y)
        g.line(command_row.x1, y, command_row.x2, y);
}

void show_command_note(GraphicsLayer& g, std::string_view note) {
    clear_command_row(g);
    g.set_text_style(font::small, 0, 5);
    draw_text_in(g, {475, 320}, note, colours::white);
}

}  // namespace vellamor
