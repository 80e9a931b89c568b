#pragma once
// The character ready to play as text for reading, in UTF-8: the record's
// values, the play values and the choices (or, for a character whose
// choices are not made, the slots and money left to fill in by hand).

#include <string>

#include "rules/play/play_character.h"

namespace vellamor {

std::string play_sheet_text(const PlayCharacter& character);

}  // namespace vellamor
