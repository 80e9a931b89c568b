/*
 * Answers what a class gives at a level by looking rows up in the tables, with no state kept
 * between calls. Small helpers turn a class, group or level into a row, and most bring the level
 * into the table's range first. Overloads for a PlayClass go through its ClassGroup to reach the
 * group tables. The THAC0, saving throw and level limit functions for a class entry split its code
 * with class_components and pair component i with slot i, so the levels must come in that order.
 * Experience rows serve both the experience totals and the hit dice.
 */
#include "rules/play/progression.h"

#include <algorithm>

#include "rules/play/backstab_table.h"
#include "rules/play/bard_spell_table.h"
#include "rules/play/experience_table.h"
#include "rules/play/hit_dice_table.h"
#include "rules/play/level_limit_table.h"
#include "rules/play/paladin_spell_table.h"
#include "rules/play/priest_spell_table.h"
#include "rules/play/ranger_skill_table.h"
#include "rules/play/ranger_spell_table.h"
#include "rules/play/thac0_advancement_table.h"
#include "rules/play/thac0_table.h"
#include "rules/play/thief_skill_point_table.h"
#include "rules/play/wizard_spell_table.h"
#include "rules/races.h"

namespace vellamor {

namespace {

// The enumerator's value is the row number, so the tables read through this must list their groups
// in the order of ClassGroup.
constexpr std::size_t index(ClassGroup group) {
    return static_cast<std::size_t>(group);
}

// Level 0 reads as 1 and level 25 as 20, so that level - 1 stays within 0 to 19.
int clamp_level(int level) {
    return std::clamp(level, 1, max_level);
}

// The table is keyed by experience column, so the class is mapped to its column before the search.
const ExperienceLevel& experience_row(PlayClass play_class, int level) {
    const PlayClass column = experience_column(play_class);
    for (const ExperienceColumn& c : experience_table)
        if (c.column == column) return c.levels[static_cast<std::size_t>(clamp_level(level) - 1)];
    // With no matching column the first column's 1st-level row is returned, since a reference must
    // refer to something.
    return experience_table[0].levels[0];
}

const GroupHitDice& group_dice(ClassGroup group) {
    return group_hit_dice_table[index(group)];
}

const LevelLimitRow* limit_row(PlayClass play_class) {
    for (const LevelLimitRow& row : level_limit_table)
        if (row.play_class == play_class) return &row;
    return nullptr;
}

// Copies a shorter row into nine spell levels and leaves the rest 0: a ranger's {2, 1, 0} is
// followed by six zeros. N must not exceed 9, as the copy itself checks no bound.
template <std::size_t N>
std::array<int, 9> widen(const std::array<int, N>& spells) {
    std::array<int, 9> all{};
    std::copy(spells.begin(), spells.end(), all.begin());
    return all;
}

// The row of a table of casters (rangers, paladins) for a level, or nullptr
// below the first row; above the last row the last row holds.
template <typename Table>
const typename Table::value_type* caster_row(const Table& table, int level) {
    if (level < table.front().level) return nullptr;
    for (const auto& row : table)
        if (row.level == level) return &row;
    // A level missing between two rows would also end here, so the rows must run without gaps. A
    // ranger of level 20 gets the 16th-level row: casting level 9 and {3, 3, 3}.
    return &table.back();
}

}  // namespace

int thac0(ClassGroup group, int level) {
    // Only the lower end is raised; a level past max_level must keep its value for the formula
    // below.
    level = std::max(level, 1);
    if (level <= max_level)
        return thac0_table[index(group)].by_level[static_cast<std::size_t>(level - 1)];
    const Thac0Advancement& rate = thac0_advancement_table[index(group)];
    // Integer division counts the full steps of `per_levels` since the 1st level, so the number
    // changes only when a step is complete. No lower bound is set here.
    return 20 - rate.points * ((level - 1) / rate.per_levels);
}

int thac0(PlayClass play_class, int level) {
    return thac0(play_class_group(play_class), level);
}

int class_thac0(int class_code, const ClassLevels& levels) {
    const ClassComponents components = class_components(class_code);
    // An entry without components keeps this 20.
    int best = 20;
    for (int i = 0; i < components.count; ++i)
        best = std::min(best, thac0(components.classes[static_cast<std::size_t>(i)],
                                    levels[static_cast<std::size_t>(i)]));
    return best;
}

SaveTargets saving_throws(ClassGroup group, int level) {
    // Warriors alone have a row for level 0; other groups are raised to 1 so that a row matches. A
    // warrior at -2 becomes 0 and gets {16, 18, 17, 20, 19}, while a priest at 0 reads the row for
    // levels 1-3.
    level = std::max(level, group == ClassGroup::warrior ? 0 : 1);
    for (const SavingThrowRow& row : saving_throw_table)
        if (row.group == group && level >= row.level_min && level <= row.level_max)
            return row.saves;
    return {};
}

SaveTargets saving_throws(PlayClass play_class, int level) {
    return saving_throws(play_class_group(play_class), level);
}

SaveTargets class_saving_throws(int class_code, const ClassLevels& levels) {
    const ClassComponents components = class_components(class_code);
    SaveTargets best{20, 20, 20, 20, 20};
    for (int i = 0; i < components.count; ++i) {
        const SaveTargets saves = saving_throws(components.classes[static_cast<std::size_t>(i)],
                                                levels[static_cast<std::size_t>(i)]);
        // Each category is compared by itself, so the result can mix classes. A warrior at 5 {11,
        // 13, 12, 13, 14} with a rogue at 5 {12, 12, 11, 15, 13} gives {11, 12, 11, 13, 13}.
        for (std::size_t k = 0; k < best.size(); ++k) best[k] = std::min(best[k], saves[k]);
    }
    return best;
}

std::int64_t xp_required(PlayClass play_class, int level) {
    level = clamp_level(level);
    const std::int64_t xp = experience_row(play_class, level).xp_required;
    // From this level on the druid's column holds experience counted afresh, so the total of the
    // level before is added. level_for_experience compares xp with these sums and needs one
    // running total.
    if (experience_column(play_class) == PlayClass::druid && level >= hierophant_first_level)
        return experience_row(play_class, hierophant_first_level - 1).xp_required + xp;
    return xp;
}

std::optional<std::int64_t> xp_for_next_level(PlayClass play_class, int level) {
    if (level >= max_level) return std::nullopt;
    // Level 0 or below asks for the 1st level's requirement.
    return xp_required(play_class, std::max(level, 0) + 1);
}

int level_for_experience(PlayClass play_class, std::int64_t xp) {
    // Climbs until the first requirement that xp misses, so the totals must rise with level.
    // Having exactly the required amount is enough to reach a level.
    int level = 1;
    while (level < max_level && xp >= xp_required(play_class, level + 1)) ++level;
    return level;
}

LevelHitDice hit_dice_at(PlayClass play_class, int level) {
    const ExperienceLevel& row = experience_row(play_class, level);
    return {row.hit_dice, group_dice(play_class_group(play_class)).die_sides, row.fixed_hit_points};
}

HitPointGain hit_point_gain(PlayClass play_class, int level) {
    const LevelHitDice now = hit_dice_at(play_class, level);
    const LevelHitDice before = hit_dice_at(play_class, level - 1);
    // Level 1 needs its own test: level 0 is clamped to the 1st-level row, so both rows are the
    // same and no new die would show.
    if (level <= 1 || now.dice > before.dice) return {now.die_sides, 0, true};
    // Past max_level both rows are the 20th, so the gain is 0 fixed points.
    return {0, now.fixed_points - before.fixed_points,
            group_dice(play_class_group(play_class)).con_bonus_after};
}

int SpellsPerDay::highest_spell_level() const {
    // Scans from the top, so the first count above 0 is the answer: a row ending at the 3rd spell
    // level gives 3.
    for (int i = static_cast<int>(by_spell_level.size()); i > 0; --i)
        if (by_spell_level[static_cast<std::size_t>(i - 1)] > 0) return i;
    return 0;
}

SpellsPerDay spells_per_day(PlayClass play_class, int level, int wisdom) {
    level = clamp_level(level);
    const auto at = static_cast<std::size_t>(level - 1);
    SpellsPerDay spells;
    switch (play_class) {
        case PlayClass::cleric:
        case PlayClass::druid:
            spells = {SpellKind::priest, level, widen(priest_spell_table[at].spells)};
            // Index 5 is the 6th spell level and index 6 the 7th, so Wisdom 17 clears only the
            // latter and Wisdom 16 clears both.
            if (wisdom < 17) spells.by_spell_level[5] = 0;
            if (wisdom < 18) spells.by_spell_level[6] = 0;
            return spells;
        case PlayClass::paladin:
            if (const PaladinSpellRow* row = caster_row(paladin_spell_table, level))
                return {SpellKind::priest, row->casting_level, widen(row->spells)};
            return {};
        case PlayClass::ranger:
            // Level 12 gives casting level 5 and {2, 2, 1}. Level 7 lies below the first row, so
            // the result is the default one, of kind none.
            if (const RangerSpellRow* row = caster_row(ranger_spell_table, level))
                return {SpellKind::priest, row->casting_level, widen(row->spells)};
            return {};
        case PlayClass::bard:
            spells = {SpellKind::wizard, level, widen(bard_spell_table[at].spells)};
            // A bard with no spells yet keeps the kind wizard; the casting level of 0 shows that
            // he cannot cast.
            if (spells.highest_spell_level() == 0) spells.casting_level = 0;
            return spells;
        case PlayClass::fighter:
        case PlayClass::thief:
            return {};
        default:  // the mage and the specialists
            spells = {SpellKind::wizard, level, wizard_spell_table[at].spells};
            // Only spell levels already open gain one: {2, 1, 0} becomes {3, 2, 0}.
            if (is_specialist(play_class))
                for (int& count : spells.by_spell_level)
                    if (count > 0) ++count;
            return spells;
    }
}

int turning_level(PlayClass play_class, int level) {
    if (play_class == PlayClass::cleric) return std::max(level, 0);
    // A paladin of level 2 still gets 0; level 3 turns as a priest of level 1.
    if (play_class == PlayClass::paladin) return std::max(level - 2, 0);
    return 0;
}

int turn_undead_column(int priest_level) {
    // Level 0 is raised to 1, so callers must test turning_level for 0 first, or a class that
    // cannot turn would read column 0.
    priest_level = std::max(priest_level, 1);
    if (priest_level <= 9) return priest_level - 1;
    // From here levels share columns: 10-11 use column 9, 12-13 column 10, and 14 and above column
    // 11.
    if (priest_level <= 11) return 9;
    if (priest_level <= 13) return 10;
    return 11;
}

std::array<TurnResult, turn_undead_table.size()> turn_undead_results(int priest_level) {
    const auto column = static_cast<std::size_t>(turn_undead_column(priest_level));
    std::array<TurnResult, turn_undead_table.size()> results{};
    // Results keep the order of the table's rows, so entry i belongs to row i.
    for (std::size_t i = 0; i < results.size(); ++i)
        results[i] = turn_undead_table[i].by_column[column];
    return results;
}

int backstab_multiplier(int thief_level) {
    thief_level = std::max(thief_level, 1);
    for (const BackstabRow& row : backstab_table)
        if (thief_level >= row.level_min && thief_level <= row.level_max) return row.multiplier;
    // Levels beyond the last row's range keep its multiplier.
    return backstab_table.back().multiplier;
}

RangerSkills ranger_skills(int ranger_level) {
    // Rows run from 1 to 15 without gaps, so level - 1 is the index. Level 18 reads the 15th row,
    // 99 and 99.
    const int level = std::clamp(ranger_level, 1, ranger_skill_table.back().level);
    const RangerSkillRow& row = ranger_skill_table[static_cast<std::size_t>(level - 1)];
    return {row.hide_in_shadows_pct, row.move_silently_pct};
}

std::optional<SkillPointAllowance> skill_point_allowance(PlayClass play_class, int level) {
    for (const SkillPointRule& rule : thief_skill_point_table) {
        if (rule.play_class != play_class) continue;
        if (level <= 1)
            return SkillPointAllowance{rule.points_at_first, rule.max_in_one_skill_at_first,
                                       rule.skill_maximum_pct};
        return SkillPointAllowance{rule.points_per_level, rule.max_in_one_skill_per_level,
                                   rule.skill_maximum_pct};
    }
    return std::nullopt;
}

int skill_points_through(PlayClass play_class, int level) {
    int total = 0;
    // The 1st level has its own allowance, so the sum is taken level by level. Level 0 or below
    // gives 0.
    for (int l = 1; l <= level; ++l)
        if (const auto allowance = skill_point_allowance(play_class, l)) total += allowance->points;
    return total;
}

int level_limit(PlayClass play_class, int race) {
    if (race < 1 || race > race_count) return no_level;
    const auto at = static_cast<std::size_t>(race - 1);
    // Specialists other than the illusionist read the mage's row. The table must hold a row for
    // whichever class is looked up, since the pointer is used at once.
    const LevelLimitRow* row = limit_row(
        is_specialist(play_class) && play_class != PlayClass::illusionist ? PlayClass::mage
                                                                          : play_class);
    int limit = row->by_race[at];
    // The illusionist's own row comes first; the mage's limit applies only where that row has
    // no_level for the race.
    if (limit == no_level && play_class == PlayClass::illusionist)
        limit = limit_row(PlayClass::mage)->by_race[at];
    return std::min(limit, max_level);
}

ClassLevels class_level_limits(int class_code, int race) {
    const ClassComponents components = class_components(class_code);
    // Slots beyond the entry's component count stay 0.
    ClassLevels limits{};
    for (int i = 0; i < components.count; ++i)
        limits[static_cast<std::size_t>(i)] =
            level_limit(components.classes[static_cast<std::size_t>(i)], race);
    return limits;
}

int class_max_level(PlayClass) {
    return max_level;
}

}  // namespace vellamor
