#include "graphics/kit/key_prompt.h"

#include "graphics/kit/screen_kit.h"

namespace vellamor {

void draw_key_prompt(GraphicsLayer& g, int colour) {
    g.set_text_style(font::sans_serif, 0, 1);
    draw_layered_text(g, "Press a key. . .", {{243, 322}, {242, 321}, {241, 320}}, {240, 320},
                      colour);
}

}  // namespace vellamor
