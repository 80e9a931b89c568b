#pragma once
// The start-up sequence every graphics screen runs on entry.

#include "platform/platform.h"

namespace vellamor {

// Installs the built-in fonts (sans-serif, triplex, gothic, small) and the
// driver, ending the program with status 1 and no message when one fails,
// then opens graphics. The open's status stays readable through the layer.
void start_graphics(GraphicsPlatform& p);

}  // namespace vellamor
