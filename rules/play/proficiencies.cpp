// Nonweapon proficiencies (own groups at their cost, others one slot more)
// and the languages the Intelligence allows.
#include <algorithm>
#include <array>

#include "rules/play/names.h"
#include "rules/play/play_build.h"
#include "rules/play/tables/nonweapon_groups.h"
#include "rules/play/tables/nonweapon_proficiencies.h"
#include "rules/play/tables/nonweapon_rules.h"
#include "rules/play/tables/race_languages.h"

namespace vellamor::play {

using namespace play_data;

namespace {

int crossover_extra() {
    // Read from the rules table on the first call and kept. Without a row for the rule the extra
    // is 1 slot.
    static const int extra = [] {
        for (const RuleRow& row : nonweapon_rules_table)
            if (row.rule == "extra_slots_for_proficiency_outside_own_groups")
                return std::stoi(std::string(row.value));
        return 1;
    }();
    return extra;
}

constexpr ClassGroup class_groups[] = {ClassGroup::warrior, ClassGroup::wizard, ClassGroup::priest,
                                       ClassGroup::rogue};

unsigned group_bit(ClassGroup group) {
    // One bit per class group, so that several groups fit in one mask and can be compared with a
    // single AND.
    return 1U << static_cast<unsigned>(group);
}

// Each row's class groups that pay its own cost, read from the groups table once.
unsigned own_groups_of(const NonweaponRow& row) {
    using Masks = std::array<unsigned, nonweapon_proficiencies_table.size()>;
    // A bit is set when the groups table lists the row's proficiency group at normal cost for that
    // class group. A row open to both warriors and priests ends with both bits set, and one that
    // no group lists keeps 0 and costs everyone the extra.
    static const Masks masks = [] {
        Masks m{};
        for (std::size_t i = 0; i < m.size(); ++i)
            for (const ClassGroup own : class_groups)
                for (const NonweaponGroupRow& g : nonweapon_groups_table)
                    if (g.group_at_normal_cost == nonweapon_proficiencies_table[i].group &&
                        g.class_group == class_group_name(own))
                        m[i] |= group_bit(own);
        return m;
    }();
    // The row's position is found by pointer subtraction, so it must be a reference into the table
    // itself; a copy of a row would give a meaningless index.
    return masks[static_cast<std::size_t>(&row - nonweapon_proficiencies_table.data())];
}

int cost_of(const Build& b, const NonweaponRow& row) {
    // The groups of all the character's classes are joined, and one shared bit is enough to avoid
    // the extra. With an extra of 1, a one-slot wizard proficiency costs a fighter/mage 1 slot and
    // a single-class fighter 2.
    unsigned own = 0;
    for (const ClassGroup group : b.groups) own |= group_bit(group);
    return row.slots + ((own_groups_of(row) & own) != 0 ? 0 : crossover_extra());
}

const auto& proficiency_index() {
    // Built on first use and shared by the user's choices and the default lists, so both resolve
    // names in the same way.
    static const NameIndex index(nonweapon_proficiencies_table, &NonweaponRow::name);
    return index;
}

// Of the rows a name gives, the cheapest for this character (the first of equals).
struct Cheapest {
    // Stays null when there were no rows to compare.
    const NonweaponRow* row = nullptr;
    int cost = 0;
};
template <typename Rows>
Cheapest cheapest(const Build& b, const Rows& rows) {
    Cheapest c;
    for (const NonweaponRow* row : rows) {
        const int cost = cost_of(b, *row);
        // The strict comparison keeps the earlier row on a tie: costs of 2, 1 and 1 give the
        // second row.
        if (c.row == nullptr || cost < c.cost) c = {row, cost};
    }
    return c;
}

NonweaponProficiency proficiency(const Build& b, const Cheapest& c) {
    // The row must not be null, so callers turn away an empty list of rows before they get here.
    const NonweaponRow& row = *c.row;
    NonweaponProficiency p;
    p.name = std::string(row.name);
    p.slots = c.cost;
    // A row without an ability leaves ability, modifier and check all empty, which marks a
    // proficiency that is used without a roll.
    if (!row.ability.empty()) {
        p.ability = std::string(row.ability);
        p.check_modifier = row.check_modifier.value_or(0);
        static constexpr std::pair<std::string_view, Ability> names[] = {
            {"Strength", Str},  {"Intelligence", Int}, {"Wisdom", Wis},
            {"Dexterity", Dex}, {"Constitution", Con}, {"Charisma", Cha}};
        // A Wisdom of 14 with a modifier of -2 gives a check of 12. An ability name outside these
        // six would leave the check empty while the modifier is still set.
        for (const auto& [ability_name, a] : names)
            if (ability_name == row.ability) p.check = b.score(a) + *p.check_modifier;
    }
    return p;
}

// The proficiency by name: its cost for this character and its check.
std::optional<NonweaponProficiency> find_proficiency(const Build& b, std::string_view name) {
    std::vector<const NonweaponRow*> rows;
    // One name can give several rows with different groups and costs, so they are all gathered
    // before the cheapest is picked.
    proficiency_index().each(name, [&](const NonweaponRow& row) { rows.push_back(&row); });
    if (rows.empty()) return std::nullopt;
    return proficiency(b, cheapest(b, rows));
}

std::vector<std::string_view> default_proficiencies(BaseClass lead) {
    // The order is one of preference, as slots are filled from the front. The default case serves
    // the mage and the specialists, the only classes without a case of their own.
    switch (lead) {
        case BaseClass::fighter:
            return {"Riding, Land-based", "Endurance", "Swimming", "Direction Sense",
                    "Weather Sense"};
        case BaseClass::paladin:
            return {"Riding, Land-based", "Etiquette", "Heraldry", "Direction Sense"};
        case BaseClass::ranger:
            return {"Tracking", "Animal Lore", "Fire-building", "Direction Sense"};
        case BaseClass::cleric:
            return {"Religion", "Healing", "Reading/Writing", "Etiquette"};
        case BaseClass::druid:
            return {"Herbalism", "Healing", "Religion", "Weather Sense"};
        case BaseClass::thief:
            return {"Appraising", "Disguise", "Tumbling", "Jumping", "Rope Use"};
        case BaseClass::bard:
            return {"Singing", "Musical Instrument", "Local History", "Etiquette", "Dancing"};
        default:
            return {"Reading/Writing", "Spellcraft", "Ancient History", "Herbalism"};
    }
}

// One-slot proficiencies of the general group that fill what the list leaves.
constexpr std::string_view fillers[] = {
    "Direction Sense", "Fire-building", "Rope Use", "Swimming", "Cooking",     "Weather Sense",
    "Fishing",         "Etiquette",     "Singing",  "Dancing",  "Agriculture", "Brewing"};

bool taken(const Build& b, std::string_view name) {
    // Compares the table's spelling exactly, so a name typed by the user must first be resolved to
    // its row.
    return std::any_of(b.pc.nonweapon_proficiencies.begin(), b.pc.nonweapon_proficiencies.end(),
                       [&](const NonweaponProficiency& p) { return p.name == name; });
}

int slots_used(const Build& b) {
    int used = 0;
    for (const NonweaponProficiency& p : b.pc.nonweapon_proficiencies) used += p.slots;
    return used;
}

// The rows each name of a lead class's default list (and the fillers) gives,
// found in the table once.
using NamedRows = std::vector<std::vector<const NonweaponRow*>>;
const NamedRows& default_rows(BaseClass lead) {
    // Filled for every PlayClass on the first call and indexed by its value. A name that the table
    // lacks keeps an empty entry here, which default_choice passes over.
    static const std::array<NamedRows, play_class_count> rows = [] {
        std::array<NamedRows, play_class_count> all;
        for (std::size_t c = 0; c < all.size(); ++c) {
            std::vector<std::string_view> list = default_proficiencies(static_cast<BaseClass>(c));
            list.insert(list.end(), std::begin(fillers), std::end(fillers));
            for (const std::string_view name : list) {
                std::vector<const NonweaponRow*>& named = all[c].emplace_back();
                proficiency_index().each(name,
                                         [&](const NonweaponRow& row) { named.push_back(&row); });
            }
        }
        return all;
    }();
    return rows[static_cast<std::size_t>(lead)];
}

void default_choice(Build& b) {
    // Clearing first lets this also serve as the fallback after a refusal, when part of the user's
    // list has already been added.
    b.pc.nonweapon_proficiencies.clear();
    // Only the first class of a multi-class picks the list, though the costs still count the
    // groups of all its classes.
    BaseClass lead = b.bases.empty() ? BaseClass::fighter : b.bases.front();
    for (const std::vector<const NonweaponRow*>& named : default_rows(lead)) {
        if (named.empty()) continue;
        const Cheapest c = cheapest(b, named);
        // An entry that is too dear is skipped and the search goes on: with 1 slot left, a cost of
        // 2 is passed over and a later cost of 1 still fits. The name test is needed because
        // fillers such as Swimming also stand in some class lists.
        if (taken(b, c.row->name) || slots_used(b) + c.cost > b.pc.nonweapon_slots) continue;
        b.pc.nonweapon_proficiencies.push_back(proficiency(b, c));
    }
}

}  // namespace

// The user's list is taken whole or not at all: any refusal puts the default choice in its place.
// Accepted names are appended, so the character's list has to be empty on entry.
void choose_nonweapon_proficiencies(Build& b) {
    if (!b.choices.proficiencies) return default_choice(b);
    for (const std::string& name : *b.choices.proficiencies) {
        const std::optional<NonweaponProficiency> p = find_proficiency(b, name);
        if (!p)
            return b.refuse("--proficiencies", "no nonweapon proficiency called \"" + name + "\""),
                   default_choice(b);
        // Tests the name from the table row, so two spellings that lead to the same proficiency
        // count as a repeat.
        if (taken(b, p->name))
            return b.refuse("--proficiencies", p->name + " is named twice"), default_choice(b);
        b.pc.nonweapon_proficiencies.push_back(*p);
    }
    // The total is checked once the whole list is in. Spending fewer slots than there are is
    // allowed, and the rest are not filled from the defaults.
    if (slots_used(b) > b.pc.nonweapon_slots)
        return b.refuse("--proficiencies", "these take " + std::to_string(slots_used(b)) +
                                               " slots and there are " +
                                               std::to_string(b.pc.nonweapon_slots)),
               default_choice(b);
}

namespace {

// A race's own languages and those it may learn.
struct Tongues {
    // The two lists share no language: what is known from the start is kept out of may_learn.
    std::vector<std::string> known, may_learn;
};

Tongues tongues_of(std::string_view race) {
    Tongues l;
    // Common, and the language named after the race where it has one.
    l.known.emplace_back("common");
    // This pass has to finish before the next one, which uses the known list to leave out the
    // race's own tongue.
    for (const RaceLanguageRow& row : race_languages_table)
        if (row.race == race && row.language != "common" && row.language == race)
            l.known.emplace_back(row.language);
    for (const RaceLanguageRow& row : race_languages_table) {
        // Humans learn the tongues of every race's list (the gnomes' speech
        // with burrowing mammals stays theirs).
        if (race != "human" && row.race != race) continue;
        if (race == "human" && row.race != race && row.language == "burrowing mammals") continue;
        const std::string language(row.language);
        // For a human the rows of all races are read, so the same language can come up several
        // times. The first appearance decides its place, and that order is also the order in which
        // defaults are taken.
        if (std::find(l.known.begin(), l.known.end(), language) == l.known.end() &&
            std::find(l.may_learn.begin(), l.may_learn.end(), language) == l.may_learn.end())
            l.may_learn.push_back(language);
    }
    return l;
}

// Each race's languages, read from the table once, by the race's number
// as Build::race_key names it.
const Tongues& race_tongues(const Build& b) {
    static constexpr std::string_view races[] = {"dwarf",    "elf",      "gnome",
                                                 "half-elf", "halfling", "human"};
    static const std::array<Tongues, std::size(races)> all = [] {
        std::array<Tongues, std::size(races)> t;
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = tongues_of(races[i]);
        return t;
    }();
    // Race numbers 1 to 6 become indexes 0 to 5. A number outside that range is clamped, so 0
    // reads as dwarf and 9 as human.
    return all[static_cast<std::size_t>(std::clamp<int>(b.record.RaceIndex, 1, 6) - 1)];
}

}  // namespace

void choose_languages(Build& b) {
    Languages& l = b.pc.languages;
    const std::string_view race = b.race_key();
    l.intelligence_bonus = b.record.IntLanguages;
    const Tongues& tongues = race_tongues(b);
    // Copied because the shared lists serve every later character, while this one's known list
    // grows below.
    l.known = tongues.known;
    l.may_learn = tongues.may_learn;
    // Marks where the race's own languages end. Only those after it count against the Intelligence
    // limit: 5 known with 2 native are 3 choices.
    const std::size_t native = l.known.size();
    // A negative bonus must become 0 before the cast, or it would turn into an enormous limit.
    const auto limit = static_cast<std::size_t>(std::max(0, l.intelligence_bonus));
    auto defaults = [&] {
        // Cuts off choices already added, so this can run after a refusal partway through the
        // list. With 2 native languages and a limit of 3 it gives 5, or fewer when may_learn runs
        // out first.
        l.known.resize(native);
        for (std::size_t i = 0; i < l.may_learn.size() && i < limit; ++i)
            l.known.push_back(l.may_learn[i]);
    };
    // How many the character knows: the race's own and as many more as
    // Intelligence allows and the list holds, named or left to name.
    l.count = static_cast<int>(native + std::min(limit, l.may_learn.size()));
    // Leaves after the count and the lists are set, so the character still shows how many
    // languages there are to fill in, with just the native ones named.
    if (!b.choices.make_choices) return;
    if (!b.choices.languages) {
        defaults();
    } else {
        for (const std::string& name : *b.choices.languages) {
            auto it = std::find_if(l.may_learn.begin(), l.may_learn.end(),
                                   [&](const std::string& m) { return same_name(m, name); });
            if (it == l.may_learn.end()) {
                b.refuse("--languages",
                         "a " + std::string(race) + " may not learn \"" + name + "\"");
                break;
            }
            // Since may_learn holds no native language, a match here can only be an earlier choice
            // from the same list.
            if (std::find(l.known.begin(), l.known.end(), *it) != l.known.end()) {
                b.refuse("--languages", *it + " is named twice");
                break;
            }
            // Stores the table's spelling, not the user's, which is what lets the repeat test
            // above compare exactly.
            l.known.push_back(*it);
        }
        if (!b.refusal && l.known.size() - native > limit)
            b.refuse("--languages", std::to_string(l.known.size() - native) +
                                        " languages given; this Intelligence allows " +
                                        std::to_string(limit));
        if (b.refusal && b.refusal->option == "--languages") defaults();
    }
}

}  // namespace vellamor::play
