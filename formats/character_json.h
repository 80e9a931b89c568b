#pragma once
// A character as a JSON document: every value of its record, with keys in
// snake_case, described by the schema in formats/character.schema.json,
// whose identifier each document names under "$schema".

#include <string>

#include "rules/records.h"
#include "rules/rule_set.h"

namespace vellamor {

// The schema's identifier, as each document gives it.
inline constexpr const char* character_schema_id = "urn:vellamor:character:1";

enum class JsonLayout {
    indented,  // two blanks per level, for reading
    one_line,  // the whole object on one line, for one object per line
};

// Appends the object (without a line end). The record is taken as printing
// and saving take it: lines 26 and 27 as integers.
// A character made by the book rules says so under "rules"; the classic
// set's documents carry no such key, as before the rule sets.
void append_character_json(std::string& out, const CharacterRecord& record, JsonLayout layout,
                           RuleSet rules = RuleSet::classic);

std::string character_json(const CharacterRecord& record, JsonLayout layout,
                           RuleSet rules = RuleSet::classic);

}  // namespace vellamor
