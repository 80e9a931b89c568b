#pragma once
// Making a whole first-level character without the screens: the same rules,
// in the same order of random draws, as the creation chain when every choice
// is given. What is left open is picked at random among what the rules allow;
// scores that do not allow the chosen race or class are rolled again, as a
// user at the race menu would, up to a limit.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/random.h"
#include "rules/character.h"
#include "rules/rule_set.h"

namespace vellamor {

struct CharacterChoices {
    int method = 1;                    // rolling method 1-5
    int race = 0;                      // RaceCode, or 0 for any race the scores allow
    int class_code = 0;                // ClassCode, or 0 for any class race and scores allow
    int alignment = 0;                 // 1-9, or 0 for any the class permits
    int sex = 0;                       // 1 male, 2 female, or 0 for either
    std::string name;                  // code page 437
    int roll_limit = 100000;           // rolls tried before the choices are refused
    RuleSet rules = RuleSet::classic;  // the rule set the character is made by
    // Scores rolled at the table (Str Int Wis Dex Con Cha, before the racial
    // adjustment), taken instead of rolling and checked as rolled ones are.
    std::optional<Scores> scores;
};

// Why the rules forbid these choices whatever the scores (a class the race
// may not take, an alignment the class forbids); empty when they may be met.
std::string forbidden_choices(const CharacterChoices& choices);

struct RolledCharacter {
    bool made = false;
    Character character;  // graphics edition texts (no blank filling)
    int rolls = 0;        // how many times the scores were rolled
    std::string refusal;  // when not made: which minimums or ranges no roll met
};

// `rules` draws the scores, the picks and the details step's rolls;
// `body` draws height, weight and age (the chain seeds afresh for those).
RolledCharacter roll_character(const CharacterChoices& choices, Random& rules, Random& body);

// The two random streams of character `index` (0, 1, ...) of a run seeded
// with `seed`: each character depends only on the seed, its index and the
// choices, never on the other characters of the run.
Random character_rules_stream(std::uint64_t seed, std::uint64_t index);
Random character_body_stream(std::uint64_t seed, std::uint64_t index);
// The third stream draws the hit dice of the levels above the first, so that
// advancing a character leaves its first level as it was made.
Random character_level_stream(std::uint64_t seed, std::uint64_t index);

}  // namespace vellamor
