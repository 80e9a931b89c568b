#pragma once
// The "Press a key. . ." prompt at the foot of the information, help and exit screens.

#include "graphics/kit/screen_kit.h"
#include "platform/graphics.h"

namespace vellamor {

constexpr PlacedText key_prompt{
    {240, 320}, "Press a key. . .", {font::sans_serif, 1}, whole_screen};

// Under three dark grey layers, then in `colour`.
void draw_key_prompt(GraphicsLayer& g, int colour);

}  // namespace vellamor
