#pragma once
// The run-time services every screen uses, handed to it as one bundle. The
// real programs fill it with the SDL window or the terminal; tests fill it
// with the headless pieces (platform/headless.h).

#include "platform/console.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/program_end.h"
#include "platform/random.h"

namespace vellamor {

struct Platform {
    Console& console;
    Keyboard& keyboard;
    Clock& clock;
    Random& random;    // the rules' draws (dice, money, hit points)
    Random& flashing;  // cosmetic draws of the flashing screens, kept apart from the rules'
    Printer& printer;
    Files& files;
};

// The graphics edition's bundle: the same services and its raster. Only the
// graphics screens take it, so the text edition's screens cannot reach a
// raster it does not have.
struct GraphicsPlatform : Platform {
    GraphicsLayer& graphics;
};

}  // namespace vellamor
