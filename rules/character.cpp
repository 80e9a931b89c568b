/*
 * Takes a character from its chosen race and sex to the finished record. The first-level step sets
 * level, experience and body, the request hands scores and choices to the details step, and the
 * record combines these with the reply kept in the character. Nothing here checks that the earlier
 * steps have run, so the record must be made last.
 */
#include "rules/character.h"

#include "rules/ability_tables.h"
#include "rules/races.h"

namespace vellamor {

namespace {
// A plain narrowing with no range check; callers pass values that fit 16 bits.
std::int16_t i16(int v) {
    return static_cast<std::int16_t>(v);
}
}  // namespace

// Any value but 2 gives the male name, whose two trailing blanks make both names six characters
// long.
const char* sex_name(int sex) {
    return sex == 2 ? "Female" : "Male  ";
}

void begin_first_level(Character& c, Random& random, Clock& clock) {
    // Seeding must come before the other overload, which draws the body from these numbers.
    random.seed_from_clock(clock);
    begin_first_level(c, random);
}

// Race and sex must already be set, since they are passed to the body roll.
void begin_first_level(Character& c, Random& random) {
    c.level = 1;
    c.experience = 0;
    const Body body = roll_height_weight_age(c.race, c.sex, random);
    c.height = body.height;
    c.weight = body.weight;
    c.age = body.age;
}

DetailsRequest make_details_request(const Character& c) {
    DetailsRequest r;
    r.Strength = i16(c.scores[Str]);
    r.Intelligence = i16(c.scores[Int]);
    r.Wisdom = i16(c.scores[Wis]);
    r.Dexterity = i16(c.scores[Dex]);
    r.Constitution = i16(c.scores[Con]);
    r.Charisma = i16(c.scores[Cha]);
    r.RaceIndex = i16(c.race);
    r.ClassIndex = i16(c.class_code);
    r.RaceName = c.race_name;
    return r;
}

CharacterRecord make_character_record(const Character& c) {
    CharacterRecord r;
    r.Level = i16(c.level);
    r.Experience = c.experience;
    r.Height = i16(c.height);
    r.Weight = i16(c.weight);
    r.Age = i16(c.age);
    // Exceptional strength is read from the details reply, not from the record, so this call may
    // precede the assignment of that field below.
    derive_ability_values(c.scores, c.details.ExceptionalStr, r);
    r.SexName = c.sex_name;
    r.AlignmentName = c.details.AlignmentName;
    r.HitPoints = c.details.HitPoints;
    r.Money = c.details.Money;
    r.WeaponProfs = c.details.WeaponProfs;
    r.NonweaponProfs = c.details.NonweaponProfs;
    r.ExceptionalStr = c.details.ExceptionalStr;
    r.SaveParalyzation = c.details.SaveParalyzation;
    r.SaveRodStaffWand = c.details.SaveRodStaffWand;
    r.SavePetrification = c.details.SavePetrification;
    r.SaveBreath = c.details.SaveBreath;
    r.SaveSpell = c.details.SaveSpell;
    r.ClassName = c.class_name;
    r.RaceName = c.race_name;
    r.RaceIndex = i16(c.race);
    r.ClassIndex = i16(c.class_code);
    r.SexIndex = i16(c.sex);
    r.Reserved = 0;
    r.Strength = i16(c.scores[Str]);
    r.Intelligence = i16(c.scores[Int]);
    r.Wisdom = i16(c.scores[Wis]);
    r.Dexterity = i16(c.scores[Dex]);
    r.Constitution = i16(c.scores[Con]);
    r.Charisma = i16(c.scores[Cha]);
    r.CharacterName = c.name;
    return r;
}

}  // namespace vellamor
