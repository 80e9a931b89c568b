/*
 * Draws the key prompt as shadowed text through the shared layered-text helper.
 */
#include "graphics/kit/key_prompt.h"

namespace vellamor {

void draw_key_prompt(GraphicsLayer& g, int colour) {
    draw_layered_text(g, key_prompt, three_grey_layers, colour);
}

}  // namespace vellamor
