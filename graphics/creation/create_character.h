#pragma once
#include "platform/platform.h"

namespace vellamor {

// The graphics edition's creation chain, from the method screen to the
// character menu; returns with graphics closed.
void create_character(Platform& p);

}  // namespace vellamor
