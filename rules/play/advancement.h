#pragma once
// A character taken from the level it has to a higher one: the experience
// shared evenly between its classes, each class's level from its own table,
// the hit points of every level gained, and the record's level, experience,
// hit point and saving throw lines for the new levels. Levels above the
// first follow the Handbook in both rule sets; the first level stays as it
// was made, and its values are never drawn again.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"
#include "rules/play/play_classes.h"
#include "rules/records.h"
#include "rules/rule_set.h"

namespace vellamor {

// What a user asks for: a level (every class reaches at least that level,
// the slowest exactly) or the character's whole experience.
inline constexpr std::int64_t max_experience = 2'147'483'647;  // what the record's line holds

struct LevelRequest {
    std::optional<int> level;
    std::optional<std::int64_t> experience;
    bool ignore_level_limits = false;
};

struct ClassAdvance {
    PlayClass play_class = PlayClass::fighter;
    int level = 1;
    std::int64_t experience = 0;  // this class's share
    std::optional<std::int64_t> experience_next_level;
    bool held_at_limit = false;  // the race's limit stops it below what its share would give
};

// One level gained and what it added to the hit points: a die (with the
// Constitution bonus) up to the group's last die, fixed points after it;
// a multi-class character adds the sum divided by its number of classes,
// fractions dropped.
struct HitPointStep {
    PlayClass play_class = PlayClass::fighter;
    int class_level = 2;
    int die_sides = 0;  // 0: the level adds fixed points, no die
    int roll = 0;       // the die's face, or the fixed points
    int con_bonus = 0;  // while dice are rolled
    int hit_points = 0;
};

struct AdvancedCharacter {
    CharacterRecord record;  // Level (the highest class level), Experience, HitPoints, saves
    std::vector<ClassAdvance> classes;
    std::vector<HitPointStep> hit_point_rolls;  // the levels gained, in the order they came
};

// The classes' levels and shares that a record's experience gives, each
// class held at its race's limit unless the limits are ignored.
std::vector<ClassAdvance> record_class_levels(const CharacterRecord& record,
                                              bool ignore_level_limits);

// Why the request cannot be met for this record: a level outside 1 to 20,
// negative experience, less than the record has, or a level beyond a
// demihuman's limit ("a Dwarf reaches at most the 12th level as a thief").
// Empty when it can.
std::string level_refusal(const CharacterRecord& record, const LevelRequest& request);

// Whether the request stays within the race's level limits (always when
// they are ignored): the part of level_refusal a different race or class
// could meet.
bool within_level_limits(const CharacterRecord& record, const LevelRequest& request);

// The record advanced to the request (which level_refusal passed), the hit
// dice of the new levels drawn from `levels` in the order the levels come.
AdvancedCharacter advance_character(const CharacterRecord& record, const LevelRequest& request,
                                    Random& levels);

// "an Elf", "a thief".
std::string with_article(std::string_view word);
// "1st", "2nd", "3rd", "11th", "12th", "20th".
std::string ordinal(int number);

}  // namespace vellamor
