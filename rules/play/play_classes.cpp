/*
 * Maps the class entries, numbered from 1, to the one to three single classes they are made of,
 * and those single classes to their names and groups. Two constant tables hold everything: one is
 * indexed by class code less one, the other by the PlayClass value itself, so rows must keep the
 * order of the codes and of the enum. The reverse lookups scan these same tables, so there is no
 * second list to keep in step. Nothing here changes after compilation, and the functions can be
 * called in any order.
 */
#include "rules/play/play_classes.h"

#include <algorithm>

#include "rules/classes.h"

namespace vellamor {

namespace {

using enum PlayClass;

constexpr ClassComponents one(PlayClass a) {
    return {{a, a, a}, 1};
}
constexpr ClassComponents two(PlayClass a, PlayClass b) {
    // The third slot repeats b only to fill the array; the count of 2 makes end() stop before it.
    return {{a, b, b}, 2};
}
constexpr ClassComponents three(PlayClass a, PlayClass b, PlayClass c) {
    return {{a, b, c}, 3};
}

// Indexed by ClassCode - 1.
constexpr std::array<ClassComponents, class_count> components_table{{
    one(fighter),                  // Fighter
    two(fighter, thief),           // Fighter/Thief
    two(fighter, cleric),          // Fighter/Cleric
    two(fighter, mage),            // Fighter/Mage
    two(fighter, illusionist),     // Fighter/Illusionist
    two(fighter, druid),           // Fighter/Druid
    three(fighter, mage, thief),   // Fighter/Mage/Thief
    three(fighter, mage, cleric),  // Fighter/Mage/Cleric
    one(paladin),                  // Paladin
    one(ranger),                   // Ranger
    one(mage),                     // Mage
    two(mage, thief),              // Mage/Thief
    one(abjurer),                  // Abjurer
    one(conjurer),                 // Conjurer
    one(diviner),                  // Diviner
    one(enchanter),                // Enchanter
    one(illusionist),              // Illusionist
    one(invoker),                  // Invoker
    one(necromancer),              // Necromancer
    one(transmuter),               // Transmuter
    two(illusionist, thief),       // Illusionist/Thief
    one(cleric),                   // Cleric
    two(cleric, illusionist),      // Cleric/Illusionist
    two(cleric, thief),            // Cleric/Thief
    two(cleric, ranger),           // Cleric/Ranger
    two(cleric, mage),             // Cleric/Mage
    one(druid),                    // Druid
    one(thief),                    // Thief
    one(bard),                     // Bard
}};

struct PlayClassEntry {
    std::string_view name;
    ClassGroup group;
};

// Indexed by PlayClass.
constexpr std::array<PlayClassEntry, play_class_count> play_class_table{{
    {"fighter", ClassGroup::warrior},
    {"paladin", ClassGroup::warrior},
    {"ranger", ClassGroup::warrior},
    {"cleric", ClassGroup::priest},
    {"druid", ClassGroup::priest},
    {"mage", ClassGroup::wizard},
    {"abjurer", ClassGroup::wizard},
    {"conjurer", ClassGroup::wizard},
    {"diviner", ClassGroup::wizard},
    {"enchanter", ClassGroup::wizard},
    {"illusionist", ClassGroup::wizard},
    {"invoker", ClassGroup::wizard},
    {"necromancer", ClassGroup::wizard},
    {"transmuter", ClassGroup::wizard},
    {"thief", ClassGroup::rogue},
    {"bard", ClassGroup::rogue},
}};

constexpr const PlayClassEntry& entry(PlayClass play_class) {
    return play_class_table[static_cast<std::size_t>(play_class)];
}

}  // namespace

ClassComponents class_components(int class_code) {
    // The check comes before the subtraction and the cast, since code 0 would wrap to a huge
    // index. Such a code gives a count of 0, so a loop over the result runs no times.
    if (class_code < 1 || class_code > class_count) return {};
    return components_table[static_cast<std::size_t>(class_code - 1)];
}

ClassGroup play_class_group(PlayClass play_class) {
    return entry(play_class).group;
}

bool is_specialist(PlayClass play_class) {
    // Relies on the enum keeping the specialists in one unbroken run from abjurer to transmuter.
    // The mage stands just before that run and so is not one.
    return play_class >= abjurer && play_class <= transmuter;
}

PlayClass experience_column(PlayClass play_class) {
    return is_specialist(play_class) ? mage : play_class;
}

std::string_view play_class_name(PlayClass play_class) {
    return entry(play_class).name;
}

// The match is exact and case-sensitive. The row number found is cast straight back to the enum.
std::optional<PlayClass> parse_play_class(std::string_view name) {
    for (std::size_t i = 0; i < play_class_table.size(); ++i)
        if (play_class_table[i].name == name) return static_cast<PlayClass>(i);
    return std::nullopt;
}

std::optional<int> class_code_of(const ClassComponents& components) {
    for (int code = 1; code <= class_count; ++code) {
        const ClassComponents entry_classes = class_components(code);
        // Counts are compared first because this form of is_permutation assumes both ranges are
        // equally long. Thief and fighter, in that order, still find code 2; an empty set matches
        // no entry.
        if (entry_classes.count == components.count &&
            std::is_permutation(components.begin(), components.end(), entry_classes.begin()))
            return code;
    }
    return std::nullopt;
}

}  // namespace vellamor
