#pragma once
// The character as a file for a virtual tabletop: the Roll20 import of the
// VTT Enhancement Suite for the "AD&D 2E Revised" sheet, a Fantasy Grounds
// character for the AD&D Core ruleset, and a Foundry VTT actor of the
// adnd2e system. Each writer walks one list of its format's fields; what a
// format has no field for is left out, and so is every value the character
// does not have.

#include <optional>
#include <string>
#include <string_view>

#include "formats/tabletop/tabletop_character.h"
#include "rules/records.h"
#include "rules/rule_set.h"

namespace vellamor {

enum class TabletopFormat { roll20, fantasygrounds, foundry };

inline constexpr TabletopFormat tabletop_formats[] = {
    TabletopFormat::roll20, TabletopFormat::fantasygrounds, TabletopFormat::foundry};

// "roll20", "fantasygrounds", "foundry": the names the command line takes.
std::string_view tabletop_format_name(TabletopFormat format);
std::optional<TabletopFormat> parse_tabletop_format(std::string_view name);

// The file a character's document goes to: STEM.roll20.json, STEM.xml or
// STEM.foundry.json.
std::string tabletop_file_name(std::string_view stem, TabletopFormat format);

// The whole document, as the tabletop imports it (UTF-8 JSON, or
// ISO-8859-1 XML), ending with a line end.
std::string tabletop_document(const TabletopCharacter& character, TabletopFormat format);
std::string tabletop_document(const PlayCharacter& play, TabletopFormat format);
// The record made ready to play with the default choices of its class.
std::string tabletop_document(const CharacterRecord& record, TabletopFormat format,
                              RuleSet rules = RuleSet::classic);

// The writers, one per format.
std::string roll20_document(const TabletopCharacter& character);
std::string fantasy_grounds_document(const TabletopCharacter& character);
std::string foundry_document(const TabletopCharacter& character);

}  // namespace vellamor
