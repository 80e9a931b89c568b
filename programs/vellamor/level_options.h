#pragma once
// The options that make characters above the first level: --level,
// --experience, --ignore-level-limits, and --party for a group of them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"
#include "programs/vellamor/cli_support.h"
#include "rules/play/advancement.h"
#include "rules/play/play_character.h"
#include "rules/rolled_character.h"

namespace vellamor::cli {

struct LevelOptions {
    LevelRequest request;
    bool given() const { return request.level || request.experience; }
};

// Reads option `o` (already taken from `a`) when it is one of these; false otherwise.
bool read_level_option(Arguments& a, const std::string& o, LevelOptions& levels);

// One member of a party: a class (ClassCode) and its level.
struct PartyMember {
    int class_code = 0;
    int level = 1;
};
// "fighter:5,cleric:5,thief:4,Fighter/Mage:3": a class as --class takes it, a
// colon and a level 1 to 20 (without one, the 1st).
std::vector<PartyMember> parse_party(const Arguments& a, const std::string& text);

// Why no character the choices leave open (a race or class rolled at
// random) can reach the level asked for, or empty when some can; the
// chosen race and class themselves are left to checked_advance.
std::string unreachable_level(const CharacterChoices& choices, const LevelRequest& request);

// The record advanced as asked; a usage error (status 2) with the reason,
// the limit for a level the rules do not allow, naming the character.
AdvancedCharacter checked_advance(const Arguments& a, const CharacterRecord& record,
                                  const LevelRequest& request, Random& levels);

// The play choices and character of an advanced record: each class's level
// and experience, and the hit points of the levels gained.
PlayChoices with_levels(PlayChoices choices, const AdvancedCharacter& advanced);
void add_hit_point_rolls(PlayCharacter& play, const AdvancedCharacter& advanced);

}  // namespace vellamor::cli
