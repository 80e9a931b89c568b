#pragma once
// Golden screens: what a screen shows, compared with a committed reference
// that a person has looked at. Graphics screens are kept as PNG pictures of
// palette indices (the picture's palette is the screen's EGA palette, so it
// opens in any viewer as the user saw it); text screens as dumps of their
// cells and colours.
//
// On a mismatch the actual screen is written beside the reference as
// NAME-ACTUAL.png (or NAME-ACTUAL.txt) and the message says where. With
// VELLAMOR_UPDATE_GOLDEN=1 in the environment the references are written
// instead: look at each new picture before committing it.

#include <string>

#include "platform/console.h"
#include "platform/graphics.h"

namespace vellamor::testing {

// "" when the shown page and palette of `g` match the reference
// `folder`/`name`.png; otherwise what differs (pixel count, the box they lie
// in, or the palette) and the path of the picture written.
std::string compare_with_golden(const GraphicsLayer& g, const std::string& folder,
                                const std::string& name);

// The same for a console: its 25 rows of text and, below them, the colours
// of every cell (foreground and background as hex digits).
std::string compare_with_golden(const Console& c, const std::string& folder,
                                const std::string& name);

// The folder of the text screens' references, tests/golden/text.
std::string text_golden_folder();

// The console dump compare_with_golden(Console) keeps.
std::string console_golden_text(const Console& c);

}  // namespace vellamor::testing
