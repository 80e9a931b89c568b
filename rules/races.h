#pragma once
// Races: names, ability ranges, adjustments and the dice for height, weight and age.

#include <string>
#include <string_view>

#include "platform/random.h"
#include "rules/abilities.h"
#include "rules/edition.h"

namespace vellamor {

enum RaceCode : int { Dwarf = 1, Elf = 2, Gnome = 3, HalfElf = 4, Halfling = 5, Human = 6 };
constexpr int race_count = 6;

// The name of race 1-6: "Dwarf" ... "Human"; in the text edition blank-filled to 8.
std::string race_name(int race, Edition edition);

// The race's unavailable form (8 characters, first letter "*") when the
// rolled scores fall outside its ranges, else `name` unchanged. Trailing
// blanks of a blank-filled name are ignored in the comparison; a name that
// is not one of the five restricted races comes back unchanged.
std::string race_display_name(std::string_view name, const Scores& rolled);

// Whether the rolled (unadjusted) scores lie within race 1-6's ranges; Human has none.
bool race_allows_scores(int race, const Scores& rolled);
// The race's ranges as "Str 8-18, Dex 3-17, Con 11-18, Cha 3-17" (only those
// narrower than 3-18); "none" for Human.
std::string race_ranges_text(int race);

// Adds the race's adjustment (direction +1) or takes it back (-1).
void apply_racial_adjustment(Scores& scores, int race, int direction);
// The two abilities a race's adjustment changes (none for HalfElf and Human: count 0).
struct AdjustedAbilities {
    int count = 0;
    Ability first = Str, second = Str;
};
AdjustedAbilities racial_adjustment_abilities(int race);

// Height (inches), weight (pounds) and age (years) for race 1-6 and sex 1 male, 2 female.
struct Body {
    int height = 0, weight = 0, age = 0;
};
// Rolled in the order height, weight, age.
Body roll_height_weight_age(int race, int sex, Random& random);

}  // namespace vellamor
