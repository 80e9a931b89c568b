#pragma once
#include "platform/platform.h"

namespace vellamor {

// The graphics edition's glossary browser; returns on ESC with graphics closed.
void browse_glossary(Platform& p);

}  // namespace vellamor
