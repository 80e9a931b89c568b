#pragma once
// The options of `vellamor roll` that make the play choices and give the
// scores: --weapons, --specialize, --proficiencies, --thief-skills,
// --languages, --spells, --priest-spells, --buy and --scores.

#include <optional>
#include <string>

#include "programs/vellamor/cli_support.h"
#include "rules/abilities.h"
#include "rules/play/play_character.h"

namespace vellamor::cli {

struct PlayOptions {
    PlayChoices choices;
    std::optional<Scores> scores;
    bool choices_given = false;  // any of the choice options
};

// Reads option `o` (already taken from `a`) when it is one of these; false otherwise.
bool read_play_option(Arguments& a, const std::string& o, PlayOptions& play);

// The play character of a record, or a usage error (status 2) naming the
// character when a choice breaks the rules for it.
PlayCharacter checked_play_character(const CharacterRecord& record, RuleSet rules,
                                     const PlayChoices& choices);
// The same into `character`, reusing its storage.
void checked_play_character(const CharacterRecord& record, RuleSet rules,
                            const PlayChoices& choices, PlayCharacter& character);

}  // namespace vellamor::cli
