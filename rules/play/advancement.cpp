/*
 * Works out what a character becomes when given a target level or an experience total. The request
 * becomes one share of experience per class, the share becomes class levels held at the race's
 * limits, and the gap to the present levels becomes a list of level-ups that drives hit points and
 * saving throws. Callers ask level_refusal first, because advance_character does not test the
 * request itself. The record passed in stays unchanged and a copy is returned; the random source
 * is what changes outside, so the order of the draws matters.
 */
#include "rules/play/advancement.h"

#include <algorithm>

#include "rules/class_details_table.h"
#include "rules/classes.h"
#include "rules/hit_point_table.h"
#include "rules/play/progression.h"
#include "rules/races.h"

namespace vellamor {

namespace {

// The highest level a class may reach for the record's race: the race's
// limit, or the tables' last level when the limits are ignored.
int reachable_level(PlayClass play_class, int race, bool ignore_level_limits) {
    return ignore_level_limits ? max_level : level_limit(play_class, race);
}

std::string limit_text(PlayClass play_class, int race) {
    const std::string race_text = with_article(race_name(race, Edition::graphics));
    const int limit = level_limit(play_class, race);
    // no_level is a marker rather than a level to print, so it gets its own sentence instead of an
    // ordinal.
    if (limit == no_level)
        return race_text + " may not rise above the 1st level as " +
               with_article(play_class_name(play_class));
    return race_text + " reaches at most the " + ordinal(limit) + " level as " +
           with_article(play_class_name(play_class));
}

// The classes' levels for a share of experience.
struct Levels {
    std::vector<ClassAdvance> classes;
    bool every_class_past_its_limit = false;
    std::string first_limit;  // the first limit passed, for the refusal
};

Levels levels_for_share(const CharacterRecord& record, std::int64_t share, bool ignore) {
    Levels out;
    int held = 0;
    for (const PlayClass play_class : class_components(record.ClassIndex)) {
        ClassAdvance advance;
        advance.play_class = play_class;
        advance.experience = share;
        const int natural = level_for_experience(play_class, share);
        // The floor of 1 keeps a class at 1st level whatever the limit says. If the share is
        // enough for level 9 and the limit is 7, the class gets level 7 and is marked as held.
        const int reachable = std::max(reachable_level(play_class, record.RaceIndex, ignore), 1);
        advance.level = std::min(natural, reachable);
        advance.held_at_limit = natural > reachable;
        if (advance.held_at_limit) {
            ++held;
            if (out.first_limit.empty()) out.first_limit = limit_text(play_class, record.RaceIndex);
        }
        // A held class has no next threshold, since more experience cannot raise it.
        advance.experience_next_level =
            advance.held_at_limit ? std::nullopt : xp_for_next_level(play_class, advance.level);
        out.classes.push_back(advance);
    }
    // An unknown class code yields no classes, and that empty list must not count as being past
    // its limits.
    out.every_class_past_its_limit = !out.classes.empty() && held == int(out.classes.size());
    return out;
}

int class_count_of(const CharacterRecord& record) {
    // The minimum of 1 keeps the divisions by this count valid when the class code has no
    // components.
    return std::max(class_components(record.ClassIndex).count, 1);
}

// The share each class gets for the request; the record's own share when
// the request asks for less.
std::int64_t requested_share(const CharacterRecord& record, const LevelRequest& request) {
    // Negative experience counts as 0, and the division drops the remainder: 10,001 points over
    // two classes give 5,000 each.
    const std::int64_t current =
        std::max<std::int64_t>(record.Experience, 0) / class_count_of(record);
    std::int64_t share = current;
    if (request.level) {
        // The largest requirement among the classes wins, so the slowest class reaches the level
        // and a faster one may pass it on the same share.
        for (const PlayClass play_class : class_components(record.ClassIndex))
            share = std::max(share, xp_required(play_class, *request.level));
    } else if (request.experience) {
        share = std::max(current, *request.experience / class_count_of(record));
    }
    return share;
}

// One level still to be gained. The threshold orders the gains, and the index settles ties between
// classes.
struct LevelUp {
    std::int64_t threshold = 0;
    int index = 0;  // the class's place in the entry
    int level = 0;
};

}  // namespace

std::string with_article(std::string_view word) {
    // The choice goes by the first letter alone, not by the sound; an empty word takes "a".
    const bool vowel =
        !word.empty() && std::string_view("AEIOUaeiou").find(word[0]) != std::string_view::npos;
    return std::string(vowel ? "an " : "a ") + std::string(word);
}

std::string ordinal(int number) {
    const int last_two = number % 100;
    const int last = number % 10;
    const char* suffix = "th";
    // 11, 12 and 13 keep "th" although they end in 1, 2 and 3; 21 ends in 21 and becomes "21st".
    if (last_two < 11 || last_two > 13) {
        if (last == 1) suffix = "st";
        if (last == 2) suffix = "nd";
        if (last == 3) suffix = "rd";
    }
    return std::to_string(number) + suffix;
}

std::vector<ClassAdvance> record_class_levels(const CharacterRecord& record,
                                              bool ignore_level_limits) {
    const std::int64_t share =
        std::max<std::int64_t>(record.Experience, 0) / class_count_of(record);
    return levels_for_share(record, share, ignore_level_limits).classes;
}

std::string level_refusal(const CharacterRecord& record, const LevelRequest& request) {
    const ClassComponents components = class_components(record.ClassIndex);
    // This test comes first because the search for the slowest class below needs a list that is
    // not empty.
    if (components.count == 0)
        return "the class code " + std::to_string(record.ClassIndex) + " is not 1 to 29";
    if (request.level && (*request.level < 1 || *request.level > max_level))
        return "the level is 1 to " + std::to_string(max_level) + ", not " +
               std::to_string(*request.level);
    if (request.experience && *request.experience < 0) return "experience is never negative";
    if (request.experience && *request.experience > max_experience)
        return "experience is at most " + std::to_string(max_experience);

    // Limits are ignored here so that the comparison uses the levels the experience itself is
    // worth.
    const std::vector<ClassAdvance> now = record_class_levels(record, true);
    if (request.level) {
        // The slowest class is the one at the level asked for.
        const ClassAdvance& slowest = *std::min_element(
            now.begin(), now.end(),
            [](const ClassAdvance& a, const ClassAdvance& b) { return a.level < b.level; });
        // A request equal to the slowest level passes. With classes at 5 and 6, level 5 is
        // accepted and level 4 is refused.
        if (slowest.level > *request.level)
            return "the character is already at the " + ordinal(slowest.level) + " level as " +
                   with_article(play_class_name(slowest.play_class));
        // within_level_limits makes the same comparison, so once it fails this loop finds the
        // class to name in the refusal.
        if (!within_level_limits(record, request))
            for (const PlayClass play_class : components)
                if (*request.level > level_limit(play_class, record.RaceIndex))
                    return limit_text(play_class, record.RaceIndex);
        return {};
    }
    // Reached without a level request, since that branch returns in each case; when both are
    // given, the level decides.
    if (request.experience) {
        if (*request.experience < record.Experience)
            return "the character already has " + std::to_string(record.Experience) +
                   " experience points";
        const Levels levels =
            levels_for_share(record, requested_share(record, request), request.ignore_level_limits);
        // A multi-class character goes on in the classes below their limits;
        // only experience that no class can use is refused.
        if (levels.every_class_past_its_limit) return levels.first_limit;
    }
    return {};
}

bool within_level_limits(const CharacterRecord& record, const LevelRequest& request) {
    if (request.ignore_level_limits) return true;
    if (request.level) {
        for (const PlayClass play_class : class_components(record.ClassIndex))
            if (*request.level > level_limit(play_class, record.RaceIndex)) return false;
        return true;
    }
    if (request.experience)
        return !levels_for_share(record, requested_share(record, request), false)
                    .every_class_past_its_limit;
    return true;
}

AdvancedCharacter advance_character(const CharacterRecord& record, const LevelRequest& request,
                                    Random& levels) {
    AdvancedCharacter out;
    out.record = record;
    // Both lists come from the same class code, so position i is the same class in `now` and in
    // `out.classes`.
    const std::vector<ClassAdvance> now = record_class_levels(record, request.ignore_level_limits);
    const std::int64_t share = requested_share(record, request);
    out.classes = levels_for_share(record, share, request.ignore_level_limits).classes;
    const int count = class_count_of(record);

    // Every level gained, in the order the shared experience reaches it.
    std::vector<LevelUp> ups;
    // A class gains the levels above its present one up to its new one: from 3 to 5 it adds
    // entries for 4 and 5, and an unchanged class adds none.
    for (std::size_t i = 0; i < out.classes.size(); ++i)
        for (int level = now[i].level + 1; level <= out.classes[i].level; ++level)
            ups.push_back({xp_required(out.classes[i].play_class, level), int(i), level});
    // This order decides which die gets which random draw, so changing it changes the rolled
    // results. Thresholds of 2,000 for the first class and 1,250 and 2,500 for the second are
    // taken as 1,250, 2,000, 2,500.
    std::stable_sort(ups.begin(), ups.end(), [](const LevelUp& a, const LevelUp& b) {
        return a.threshold != b.threshold ? a.threshold < b.threshold : a.index < b.index;
    });

    // Class codes start at 1 and the table at 0; a code outside the range must not reach the
    // index.
    const bool valid_code = record.ClassIndex >= 1 && record.ClassIndex <= class_count;
    const ConBonusKind kind =
        valid_code ? class_details_table[static_cast<std::size_t>(record.ClassIndex - 1)].con_bonus
                   : ConBonusKind::other;
    // The Handbook's Constitution table, whichever set made the first level.
    const int con = con_hit_points(record.Constitution, kind, RuleSet::book);
    int hit_points = record.HitPoints;
    for (const LevelUp& up : ups) {
        const PlayClass play_class = out.classes[static_cast<std::size_t>(up.index)].play_class;
        const HitPointGain gain = hit_point_gain(play_class, up.level);
        HitPointStep step;
        step.play_class = play_class;
        step.class_level = up.level;
        step.die_sides = gain.die_sides;
        // With two classes, a roll of 7 and a bonus of 2 add 9 / 2 = 4 points, while a total of 1
        // adds 1 / 2 = 0. The division is done level by level, so dropped halves are not saved up.
        if (gain.die_sides > 0) {
            step.roll = levels.random_below(gain.die_sides) + 1;
            step.con_bonus = gain.con_bonus ? con : 0;
            // A poor Constitution never makes a die worth less than one point.
            step.hit_points = std::max(step.roll + step.con_bonus, 1) / count;
        } else {
            step.roll = gain.fixed_points;
            step.hit_points = gain.fixed_points / count;
        }
        hit_points += step.hit_points;
        out.hit_point_rolls.push_back(step);
    }

    CharacterRecord& r = out.record;
    int highest = 1;
    // Filled in the order of the class components; places beyond the character's classes keep
    // their initial value.
    ClassLevels class_levels{};
    for (std::size_t i = 0; i < out.classes.size(); ++i) {
        highest = std::max(highest, out.classes[i].level);
        class_levels[i] = out.classes[i].level;
    }
    r.Level = static_cast<std::int16_t>(highest);
    // An experience request is stored whole, with the remainder that the shares dropped; otherwise
    // the total is rebuilt from the shares, 5,000 for each of two classes giving 10,000.
    const std::int64_t total = request.experience ? *request.experience : share * count;
    // The larger value is kept so that rounding takes nothing away: a record with 10,001 points
    // does not fall to the rebuilt 10,000.
    r.Experience = static_cast<std::int32_t>(std::max<std::int64_t>(total, record.Experience));
    // 32767 is the most the 16-bit field can hold.
    r.HitPoints = static_cast<std::int16_t>(std::min(hit_points, 32767));
    // Without a gained level the record keeps the saving throws it came with.
    if (!ups.empty()) {
        const SaveTargets saves = class_saving_throws(record.ClassIndex, class_levels);
        r.SaveParalyzation = static_cast<std::int16_t>(saves[0]);
        r.SaveRodStaffWand = static_cast<std::int16_t>(saves[1]);
        r.SavePetrification = static_cast<std::int16_t>(saves[2]);
        r.SaveBreath = static_cast<std::int16_t>(saves[3]);
        r.SaveSpell = static_cast<std::int16_t>(saves[4]);
    }
    return out;
}

}  // namespace vellamor
