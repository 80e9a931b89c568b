#pragma once
// The character as the creation chain holds it in memory, and the records it
// hands on to the other modules. Both editions' chains use these.

#include <string>

#include "platform/keyboard.h"
#include "platform/random.h"
#include "rules/abilities.h"
#include "rules/records.h"

namespace vellamor {

struct Character {
    Scores scores{};         // adjusted, Str, Int, Wis, Dex, Con, Cha
    int race = 0;            // RaceCode
    std::string race_name;   // as the edition keeps it (text: blank-filled to 8)
    int class_code = 0;      // ClassCode
    std::string class_name;  // as the edition keeps it (text: blank-filled to 19)
    DetailsReply details;    // from the details step
    int sex = 1;             // 1 male, 2 female
    std::string sex_name;    // "Male  " or "Female"
    int level = 1, experience = 0;
    int height = 0, weight = 0, age = 0;
    std::string name;  // the character's name
};

// "Male  " and "Female", SexIndex 1 and 2.
const char* sex_name(int sex);

// After the sex is chosen: level 1 and experience 0, the random numbers
// seeded from the clock again, then height, weight and age for the race and sex.
void begin_first_level(Character& c, Random& random, Clock& clock);
// The same step with numbers already seeded by the caller.
void begin_first_level(Character& c, Random& random);

// The request the chain writes before the details step.
DetailsRequest make_details_request(const Character& c);

// The whole record, ability-derived values included (computed from the
// scores and exceptional strength).
CharacterRecord make_character_record(const Character& c);

}  // namespace vellamor
