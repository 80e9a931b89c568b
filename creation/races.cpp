/*
 * Answers race questions from one constant table: the name to show, whether rolled scores fit the
 * race, which two abilities shift by a point, and the dice for height, weight and age. Race codes
 * start at 1 and go through one bounds-checked lookup, so a code outside the table gives an empty
 * or default result instead of a read past its end.
 */
#include "creation/races.h"

#include <array>

namespace vellamor {

namespace {

struct Range {
    int low = 3, high = 18;
};

struct RaceEntry {
    std::string_view name;
    std::string_view unavailable;        // always 8 characters
    std::array<Range, 6> ranges;         // Str, Int, Wis, Dex, Con, Cha, on the rolled scores
    AdjustedAbilities adjusted;          // first +1, second -1
    int height_male, height_female, height_dice, height_sides;
    int weight_male, weight_female, weight_dice, weight_sides;
    int age_base, age_dice, age_sides;
};

// The full span of a rolled score, so an ability marked with it excludes nobody.
constexpr Range any{3, 18};

// Indexed by RaceCode - 1.
constexpr std::array<RaceEntry, race_count> races{{
    {"Dwarf", "*warf   ", {{{8, 18}, any, any, {3, 17}, {11, 18}, {3, 17}}}, {2, Con, Cha},
     43, 41, 1, 10, 130, 105, 4, 10, 40, 5, 6},
    {"Elf", "*lf     ", {{any, {8, 18}, any, {6, 18}, {7, 18}, {8, 18}}}, {2, Dex, Con},
     55, 50, 1, 10, 90, 70, 3, 10, 100, 5, 6},
    {"Gnome", "*nome   ", {{{6, 18}, {6, 18}, any, any, {8, 18}, any}}, {2, Int, Wis},
     38, 36, 1, 6, 72, 68, 5, 4, 60, 3, 12},
    {"HalfElf", "*alfElf ", {{any, {4, 18}, any, {6, 18}, {6, 18}, any}}, {0, Str, Str},
     60, 58, 2, 6, 110, 85, 3, 12, 15, 1, 6},
    {"Halfling", "*alfling", {{{7, 18}, {6, 18}, {3, 17}, {7, 18}, {10, 18}, any}}, {2, Dex, Str},
     32, 30, 2, 8, 52, 48, 5, 4, 20, 3, 4},
    {"Human", "", {{any, any, any, any, any, any}}, {0, Str, Str},
     60, 59, 2, 10, 140, 100, 6, 10, 15, 1, 4},
}};

// "Halfling" fills this width exactly, so padding never cuts a name; "Elf" gains five spaces.
constexpr std::size_t text_edition_width = 8;

const RaceEntry* entry(int race) {
    if (race < 1 || race > race_count) return nullptr;
    return &races[static_cast<std::size_t>(race - 1)];
}

int dice(Random& random, int count, int sides) {
    int total = 0;
    for (int i = 0; i < count; ++i) total += random.random_below(sides) + 1;
    return total;
}

}  // namespace

std::string race_name(int race, Edition edition) {
    const RaceEntry* e = entry(race);
    if (e == nullptr) return {};
    std::string name(e->name);
    if (edition == Edition::text) name.resize(text_edition_width, ' ');
    return name;
}

// Trailing spaces are ignored, so a padded text edition name matches too. Both bounds are
// inclusive: "Dwarf" with a rolled Strength of 8 can keep its name, while 7 gives "*warf   ".
std::string race_display_name(std::string_view name, const Scores& rolled) {
    std::string_view bare = name;
    while (!bare.empty() && bare.back() == ' ') bare.remove_suffix(1);
    // Human never fails; a starred entry matches no name and stays as it is.
    for (int race = Dwarf; race <= Halfling; ++race) {
        const RaceEntry& e = *entry(race);
        if (bare != e.name) continue;
        for (std::size_t a = 0; a < 6; ++a) {
            if (rolled[a] < e.ranges[a].low || rolled[a] > e.ranges[a].high) return std::string(e.unavailable);
        }
        break;
    }
    return std::string(name);
}

// A direction of 1 applies the adjustment and -1 takes it back: a Dwarf gains a point of Con and
// loses one of Cha, or the reverse. The scores are not clamped here.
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

// The draws come in a fixed order, height, weight, then age; changing it changes the body that a
// given random sequence yields. Any sex other than 2 uses the male bases. A male Dwarf's height is
// 43 plus 1d10, so 44 to 53.
Body roll_height_weight_age(int race, int sex, Random& random) {
    const RaceEntry* e = entry(race);
    if (e == nullptr) return {};
    const bool female = sex == 2;
    Body body;
    body.height = (female ? e->height_female : e->height_male) + dice(random, e->height_dice, e->height_sides);
    body.weight = (female ? e->weight_female : e->weight_male) + dice(random, e->weight_dice, e->weight_sides);
    body.age = e->age_base + dice(random, e->age_dice, e->age_sides);
    return body;
}

}  // namespace vellamor
