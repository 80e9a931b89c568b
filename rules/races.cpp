/*
 * Keeps the facts about each race in one constant table and answers questions about names, score
 * limits, score adjustments and body size from it. The public functions reach a row through a
 * single bounds-checked lookup, and each turns an unknown race code into its own neutral answer:
 * empty text, false, no adjustment or a default Body. Score limits apply before the racial
 * adjustment, so test the rolled scores first: an elf's Dex of 18 passes, but the adjusted 19
 * would not.
 */
#include "rules/races.h"

#include <array>

namespace vellamor {

namespace {

// Both ends are inclusive.
struct Range {
    int low = 3, high = 18;
};

// A constant (for men and for women) plus `count` dice of `sides` sides.
struct BodyDice {
    int male = 0, female = 0, count = 0, sides = 0;
};

struct RaceEntry {
    std::string_view name;
    std::string_view unavailable;  // always 8 characters
    std::array<Range, 6> ranges;   // Str, Int, Wis, Dex, Con, Cha, on the rolled scores
    // A count of 0 means no adjustment, and the two abilities are then only placeholders.
    AdjustedAbilities adjusted;    // first +1, second -1
    BodyDice height, weight, age;  // inches, pounds, years (age is the same for both sexes)
};

constexpr Range any{3, 18};

// Indexed by RaceCode - 1.
// clang-format off
constexpr std::array<RaceEntry, race_count> races{{
    //            Str       Int       Wis       Dex       Con       Cha
    {"Dwarf", "*warf   ",
     {{{8, 18},   any,      any,      {3, 17},  {11, 18}, {3, 17}}}, {2, Con, Cha},
     {43, 41, 1, 10},   {130, 105, 4, 10},  {40, 40, 5, 6}},
    {"Elf", "*lf     ",
     {{any,       {8, 18},  any,      {6, 18},  {7, 18},  {8, 18}}}, {2, Dex, Con},
     {55, 50, 1, 10},   {90, 70, 3, 10},    {100, 100, 5, 6}},
    {"Gnome", "*nome   ",
     {{{6, 18},   {6, 18},  any,      any,      {8, 18},  any}},     {2, Int, Wis},
     {38, 36, 1, 6},    {72, 68, 5, 4},     {60, 60, 3, 12}},
    {"HalfElf", "*alfElf ",
     {{any,       {4, 18},  any,      {6, 18},  {6, 18},  any}},     {0, Str, Str},
     {60, 58, 2, 6},    {110, 85, 3, 12},   {15, 15, 1, 6}},
    {"Halfling", "*alfling",
     {{{7, 18},   {6, 18},  {3, 17},  {7, 18},  {10, 18}, any}},     {2, Dex, Str},
     {32, 30, 2, 8},    {52, 48, 5, 4},     {20, 20, 3, 4}},
    {"Human", "",
     {{any,       any,      any,      any,      any,      any}},     {0, Str, Str},
     {60, 59, 2, 10},   {140, 100, 6, 10},  {15, 15, 1, 4}},
}};
// clang-format on

constexpr std::size_t text_edition_width = 8;

// Null for a code outside 1 to race_count, so callers test the result before using it.
const RaceEntry* entry(int race) {
    if (race < 1 || race > race_count) return nullptr;
    return &races[static_cast<std::size_t>(race - 1)];
}

// A male dwarf's height is 43 plus one ten-sided die, so 44 to 53 inches.
int roll(const BodyDice& d, bool female, Random& random) {
    int total = female ? d.female : d.male;
    for (int i = 0; i < d.count; ++i) total += random.random_below(d.sides) + 1;
    return total;
}

}  // namespace

std::string race_name(int race, Edition edition) {
    const RaceEntry* e = entry(race);
    if (e == nullptr) return {};
    std::string name(e->name);
    // Pads "Elf" with five spaces; "Halfling" already fills the width. A name longer than 8 would
    // be cut.
    if (edition == Edition::text) name.resize(text_edition_width, ' ');
    return name;
}

std::string race_display_name(std::string_view name, const Scores& rolled) {
    // Padding is dropped for the comparison only; a name that is returned unchanged keeps its
    // spaces.
    std::string_view bare = name;
    while (!bare.empty() && bare.back() == ' ') bare.remove_suffix(1);
    // Human never fails; a starred entry matches no name and stays as it is.
    for (int race = Dwarf; race <= Halfling; ++race) {
        const RaceEntry& e = *entry(race);
        if (bare != e.name) continue;
        if (!race_allows_scores(race, rolled)) return std::string(e.unavailable);
        break;
    }
    return std::string(name);
}

bool race_allows_scores(int race, const Scores& rolled) {
    const RaceEntry* e = entry(race);
    if (e == nullptr) return false;
    // The index is shared by the scores and the ranges, so both must keep the order Str, Int, Wis,
    // Dex, Con, Cha.
    for (std::size_t a = 0; a < 6; ++a) {
        if (rolled[a] < e->ranges[a].low || rolled[a] > e->ranges[a].high) return false;
    }
    return true;
}

// Lists only the limits that differ from 3-18, so a dwarf gets Str, Dex, Con and Cha. A race
// without limits gives "none", while an unknown code gives empty text.
std::string race_ranges_text(int race) {
    const RaceEntry* e = entry(race);
    std::string text;
    if (e == nullptr) return text;
    for (std::size_t a = 0; a < 6; ++a) {
        const Range r = e->ranges[a];
        if (r.low == any.low && r.high == any.high) continue;
        if (!text.empty()) text += ", ";
        text += ability_label(static_cast<Ability>(a));
        text += ' ' + std::to_string(r.low) + '-' + std::to_string(r.high);
    }
    return text.empty() ? "none" : text;
}

// A direction of 1 applies the adjustment and -1 takes it back: for an elf, 1 raises Dex and
// lowers Con by one. Nothing is clamped, so a score can leave 3 to 18.
void apply_racial_adjustment(Scores& scores, int race, int direction) {
    const AdjustedAbilities adjusted = racial_adjustment_abilities(race);
    if (adjusted.count == 0) return;
    scores[static_cast<std::size_t>(adjusted.first)] += direction;
    scores[static_cast<std::size_t>(adjusted.second)] -= direction;
}

AdjustedAbilities racial_adjustment_abilities(int race) {
    const RaceEntry* e = entry(race);
    return e == nullptr ? AdjustedAbilities{} : e->adjusted;
}

Body roll_height_weight_age(int race, int sex, Random& random) {
    const RaceEntry* e = entry(race);
    if (e == nullptr) return {};
    // Any value other than 2 uses the male constants.
    const bool female = sex == 2;
    Body body;
    // The three rolls draw from the same generator in turn, so reordering them changes the body
    // that a given random sequence produces.
    body.height = roll(e->height, female, random);
    body.weight = roll(e->weight, female, random);
    body.age = roll(e->age, female, random);
    return body;
}

}  // namespace vellamor
