#pragma once
// The single classes that the progression tables are kept for, and the
// classes (one to three) that each of the 29 class entries is made of.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/class_details_table.h"

namespace vellamor {

enum class PlayClass : std::uint8_t {
    fighter,
    paladin,
    ranger,
    cleric,
    druid,
    mage,
    abjurer,
    conjurer,
    diviner,
    enchanter,
    illusionist,
    invoker,
    necromancer,
    transmuter,
    thief,
    bard,
};
constexpr int play_class_count = 16;

// A class entry's classes in the order of its name ("Fighter/Mage/Thief").
struct ClassComponents {
    std::array<PlayClass, 3> classes{};
    int count = 0;  // 0 for a code outside 1-29

    constexpr const PlayClass* begin() const { return classes.data(); }
    constexpr const PlayClass* end() const { return classes.data() + count; }
};

ClassComponents class_components(int class_code);

ClassGroup play_class_group(PlayClass play_class);

// The eight schools' specialists: mage experience, one extra spell per spell level.
bool is_specialist(PlayClass play_class);

// The class whose experience column a class uses: a specialist uses the mage's.
PlayClass experience_column(PlayClass play_class);

// Lower-case names, as a user types them: "fighter", "mage", "illusionist".
std::string_view play_class_name(PlayClass play_class);
std::optional<PlayClass> parse_play_class(std::string_view name);

// The class entry (1-29) made of exactly these classes, in any order, or
// nothing when no entry is.
std::optional<int> class_code_of(const ClassComponents& components);

}  // namespace vellamor
