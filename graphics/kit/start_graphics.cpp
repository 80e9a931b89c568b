/*
 * Registers the fonts, then the driver, then opens graphics; a negative result from a registration
 * stops the sequence.
 */
#include "graphics/kit/start_graphics.h"

namespace vellamor {

void start_graphics(GraphicsPlatform& p) {
    GraphicsLayer& g = p.graphics;
    for (int f : {font::sans_serif, font::triplex, font::gothic, font::small})
        if (g.install_font(f) < 0) end_program(1);
    if (g.install_driver() < 0) end_program(1);
    g.open_graphics();
}

}  // namespace vellamor
