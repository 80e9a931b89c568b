/*
 * Chooses the writer, the name and the file ending for a tabletop format. The three document
 * overloads form a chain: a record is made into a play character, that into a tabletop character,
 * and the last overload hands it to the format's writer. Names are read back by comparing them
 * with the ones written, so the two directions cannot differ.
 */
#include "formats/tabletop/tabletop.h"

#include "rules/play/play_character.h"

namespace vellamor {

std::string_view tabletop_format_name(TabletopFormat format) {
    switch (format) {
        case TabletopFormat::roll20:
            return "roll20";
        case TabletopFormat::fantasygrounds:
            return "fantasygrounds";
        case TabletopFormat::foundry:
            return "foundry";
    }
    return {};
}

std::optional<TabletopFormat> parse_tabletop_format(std::string_view name) {
    // Only formats listed in tabletop_formats are found, so a new one must be added there too.
    for (const TabletopFormat f : tabletop_formats)
        if (tabletop_format_name(f) == name) return f;
    return std::nullopt;
}

std::string tabletop_file_name(std::string_view stem, TabletopFormat format) {
    std::string name(stem);
    switch (format) {
        case TabletopFormat::roll20:
            return name + ".roll20.json";
        case TabletopFormat::fantasygrounds:
            return name + ".xml";
        case TabletopFormat::foundry:
            return name + ".foundry.json";
    }
    return name;
}

std::string tabletop_document(const TabletopCharacter& character, TabletopFormat format) {
    switch (format) {
        case TabletopFormat::roll20:
            return roll20_document(character);
        case TabletopFormat::fantasygrounds:
            return fantasy_grounds_document(character);
        case TabletopFormat::foundry:
            return foundry_document(character);
    }
    // Reached only by a value outside the enum, which gives an empty document.
    return {};
}

std::string tabletop_document(const PlayCharacter& play, TabletopFormat format) {
    return tabletop_document(tabletop_character(play), format);
}

std::string tabletop_document(const CharacterRecord& record, TabletopFormat format, RuleSet rules) {
    return tabletop_document(make_play_character(record, rules, PlayChoices{}), format);
}

}  // namespace vellamor
