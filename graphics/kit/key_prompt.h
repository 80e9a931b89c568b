#pragma once
// The "Press a key. . ." prompt at the foot of the information, help and exit screens.

#include <array>

#include "platform/graphics.h"
#include "graphics/kit/screen_kit.h"

namespace vellamor {

constexpr PlacedText key_prompt{{240, 320}, "Press a key. . .", {font::sans_serif, 1}, whole_screen};
// Three dark grey layers under it, down to the right.
constexpr std::array<Point, 3> key_prompt_layers{{{3, 2}, {2, 1}, {1, 0}}};

// The grey layers, then the prompt in `colour`.
void draw_key_prompt(GraphicsLayer& g, int colour);

}  // namespace vellamor
