#pragma once
// The "Press a key. . ." prompt at the foot of the information, help and exit screens.

#include "platform/graphics.h"

namespace vellamor {

// Sans-serif size 1: three dark grey layers, then the prompt in `colour` at (240, 320).
void draw_key_prompt(GraphicsLayer& g, int colour);

}  // namespace vellamor
