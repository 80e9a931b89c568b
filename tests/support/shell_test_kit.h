#pragma once
// Helpers of the shell's tests: running a screen until its key script runs
// out (so that its raster can be inspected while graphics is still open),
// and counting pixels of a colour in a box.

#include <functional>
#include <string_view>

#include "platform/headless/headless_platform.h"
#include "graphics/kit/screen_kit.h"
#include "tests/support/pixels.h"

namespace vellamor::testing {

// Runs `screen` until it returns, ends the program, or waits for a key the
// script does not have; the screen's raster stays as it was at that moment.
inline void run_until_script_ends(HeadlessPlatform& h, const std::function<void(Platform&)>& screen) {
    try {
        (void)h.run(screen);
    } catch (const ScriptExhausted&) {
    }
}

// The box a text covers at (x, y) in the given style.
inline Box text_box(GraphicsLayer& g, int font_number, int size, int x, int y, std::string_view text) {
    g.set_text_style(font_number, 0, size);
    return {x, y, x + g.text_width(text) - 1, y + g.text_height() - 1};
}

inline bool inside(Box inner, Box outer) {
    return inner.x1 >= outer.x1 && inner.y1 >= outer.y1 && inner.x2 <= outer.x2 && inner.y2 <= outer.y2;
}

}  // namespace vellamor::testing
