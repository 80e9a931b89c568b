#pragma once
// The character ready to play as a JSON document, version 2: the record's
// values with every modifier a number, and the play values and choices of
// PlayCharacter. Described by formats/character.schema.v2.json, whose
// identifier each document names under "$schema".

#include <string>

#include "formats/character_json.h"
#include "rules/play/play_character.h"

namespace vellamor {

inline constexpr const char* character_schema_v2_id = "urn:vellamor:character:2";

// Appends the object (without a line end) to `out`, which the caller may
// reuse from one character to the next.
void append_character_json_v2(std::string& out, const PlayCharacter& character, JsonLayout layout);

std::string character_json_v2(const PlayCharacter& character, JsonLayout layout);

}  // namespace vellamor
