#include "graphics/kit/key_prompt.h"

namespace vellamor {

void draw_key_prompt(GraphicsLayer& g, int colour) {
    draw_layered_text(g, key_prompt, key_prompt_layers, colour);
}

}  // namespace vellamor
