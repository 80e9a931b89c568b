// Each table of the play rules against the CSV file it was written from,
// cell for cell, so that a change to either shows here.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "rules/play/backstab_table.h"
#include "rules/play/bard_spell_table.h"
#include "rules/play/experience_table.h"
#include "rules/play/hit_dice_table.h"
#include "rules/play/paladin_spell_table.h"
#include "rules/play/priest_spell_table.h"
#include "rules/play/ranger_skill_table.h"
#include "rules/play/ranger_spell_table.h"
#include "rules/play/saving_throw_table.h"
#include "rules/play/thac0_advancement_table.h"
#include "rules/play/thac0_table.h"
#include "rules/play/thief_skill_point_table.h"
#include "rules/play/turn_undead_table.h"
#include "rules/play/wizard_spell_table.h"

namespace vellamor {
namespace {

using Row = std::map<std::string, std::string>;

// The rows of a CSV file under their header's names (the files hold no
// quoted fields).
std::vector<Row> read_csv(const std::string& name) {
    std::ifstream in(std::string(VELLAMOR_PLAY_DATA_DIR) + "/" + name);
    // This check does not stop the function. With a missing file the result is an empty list, and
    // the callers' size checks then fail as well.
    EXPECT_TRUE(in) << name;
    auto split = [](const std::string& line) {
        std::vector<std::string> cells;
        std::stringstream stream(line);
        std::string cell;
        while (std::getline(stream, cell, ',')) cells.push_back(cell);
        // getline yields nothing after a final comma, so "a,b," would split into two cells. The
        // added blank cell makes it three, in step with the header.
        if (!line.empty() && line.back() == ',') cells.emplace_back();
        return cells;
    };
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = split(line);
    std::vector<Row> rows;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const std::vector<std::string> cells = split(line);
        // A row of the wrong width is reported but still read. The loop below stops at the shorter
        // of the two lists, so a short row simply lacks its last columns and a later at() for one
        // of them throws.
        EXPECT_EQ(cells.size(), header.size()) << name << ": " << line;
        Row row;
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i)
            row[header[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

// A missing column makes at() throw, and a blank or non-numeric cell makes stoi throw; GoogleTest
// reports either as a failure of the running test. Columns that may be blank therefore have to be
// tested with empty() first.
int number(const Row& row, const std::string& column) {
    return std::stoi(row.at(column));
}

std::string group_name(ClassGroup group) {
    // The enum's value is the index, so this order must follow ClassGroup's. These are also the
    // spellings used in the CSV files.
    constexpr const char* names[] = {"warrior", "priest", "rogue", "wizard"};
    return names[static_cast<int>(group)];
}

TEST(PlayTablesMatchData, Thac0) {
    const auto rows = read_csv("thac0.csv");
    // Four groups of twenty levels each.
    ASSERT_EQ(rows.size(), 80u);
    for (const Row& row : rows) {
        // The row is looked up by group name, so the CSV's order need not match the table's here.
        // The pointer stays null for an unknown group, and the ASSERT ends the test before it is
        // used.
        const Thac0Row* table_row = nullptr;
        for (const Thac0Row& r : thac0_table)
            if (group_name(r.group) == row.at("group")) table_row = &r;
        ASSERT_NE(table_row, nullptr) << row.at("group");
        // Level 1 is at index 0, and at() throws if the file gives a level the table does not
        // reach.
        EXPECT_EQ(table_row->by_level.at(static_cast<std::size_t>(number(row, "level") - 1)),
                  number(row, "thac0"))
            << row.at("group") << " level " << row.at("level");
    }
    const auto rates = read_csv("thac0_advancement.csv");
    ASSERT_EQ(rates.size(), thac0_advancement_table.size());
    // Unlike the figures above, the rates are paired by position, so both sides must list the
    // groups in the same order.
    for (std::size_t i = 0; i < rates.size(); ++i) {
        EXPECT_EQ(group_name(thac0_advancement_table[i].group), rates[i].at("group"));
        EXPECT_EQ(thac0_advancement_table[i].points, number(rates[i], "points_improved"));
        EXPECT_EQ(thac0_advancement_table[i].per_levels, number(rates[i], "per_levels"));
    }
}

TEST(PlayTablesMatchData, ExperienceAndHitDice) {
    const auto rows = read_csv("experience.csv");
    ASSERT_EQ(rows.size(), experience_table.size() * 20);
    // Runs through the CSV while the loops run through the table, so the file must hold all twenty
    // levels of one column before the next begins. The third column's 5th level, for example, is
    // rows[44].
    std::size_t at = 0;
    for (const ExperienceColumn& column : experience_table) {
        for (const ExperienceLevel& level : column.levels) {
            const Row& row = rows[at++];
            const std::string where = row.at("class") + " level " + row.at("level");
            EXPECT_EQ(row.at("class"), play_class_name(column.column)) << where;
            EXPECT_EQ(row.at("group"), group_name(play_class_group(column.column))) << where;
            EXPECT_EQ(level.level, number(row, "level")) << where;
            EXPECT_EQ(level.xp_required, number(row, "xp_required")) << where;
            EXPECT_EQ(level.hit_dice, number(row, "hit_dice")) << where;
            EXPECT_EQ(level.fixed_hit_points, number(row, "extra_hit_points")) << where;
        }
    }
    const auto dice = read_csv("hit_dice.csv");
    // The sizes are compared before the loop because its index is used on both sides.
    ASSERT_EQ(dice.size(), group_hit_dice_table.size());
    for (std::size_t i = 0; i < dice.size(); ++i) {
        const GroupHitDice& g = group_hit_dice_table[i];
        EXPECT_EQ(group_name(g.group), dice[i].at("group"));
        // The table keeps only the number of sides and the file writes the die as "d10", so the
        // text is rebuilt for the comparison.
        EXPECT_EQ("d" + std::to_string(g.die_sides), dice[i].at("die"));
        EXPECT_EQ(g.dice_through_level, number(dice[i], "dice_through_level"));
        EXPECT_EQ(g.fixed_points_after, number(dice[i], "fixed_hp_per_level_after"));
        EXPECT_EQ(g.con_bonus_after ? "yes" : "no", dice[i].at("con_bonus_after_that_level"));
    }
}

TEST(PlayTablesMatchData, SaveTargets) {
    const auto rows = read_csv("saving_throws.csv");
    ASSERT_EQ(rows.size(), saving_throw_table.size());
    // Column names in the order of the saves array: saves[0] is checked against the first,
    // saves[4] against the last. Reordering one without the other would compare different
    // categories.
    const char* categories[] = {"paralyzation_poison_death_magic", "rod_staff_wand",
                                "petrification_polymorph", "breath_weapon", "spell"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SavingThrowRow& t = saving_throw_table[i];
        EXPECT_EQ(group_name(t.group), rows[i].at("group")) << i;
        EXPECT_EQ(t.level_min, number(rows[i], "level_min")) << i;
        // A blank upper level marks the open-ended last band, which the table stores as and_above.
        // It has to be caught before number(), which would throw on the blank.
        if (rows[i].at("level_max").empty())
            EXPECT_EQ(t.level_max, and_above) << i;
        else
            EXPECT_EQ(t.level_max, number(rows[i], "level_max")) << i;
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(t.saves[k], number(rows[i], categories[k])) << i << " " << categories[k];
    }
}

// The spells per day of one caster in the CSV, by class level: the casting
// level and the count at each spell level.
struct CasterLevel {
    int casting_level = 0;
    // Keyed by spell level, which starts at 1, unlike the tables' arrays, which start at index 0.
    std::map<int, int> spells;
};
// The file has one row for each caster, class level and spell level; this gathers one caster's
// rows under their class level. A name the file does not hold gives an empty map.
std::map<int, CasterLevel> caster_levels(const std::vector<Row>& rows, const std::string& caster) {
    std::map<int, CasterLevel> levels;
    for (const Row& row : rows) {
        if (row.at("caster") != caster) continue;
        // The first row of a class level creates its entry and later rows add to it. Each row also
        // rewrites the casting level, so the last one read stands.
        CasterLevel& level = levels[number(row, "class_level")];
        level.casting_level = number(row, "casting_level");
        level.spells[number(row, "spell_level")] = number(row, "spells_per_day");
    }
    return levels;
}

template <typename Table>
void expect_spells(const Table& table, const std::map<int, CasterLevel>& data, const char* caster) {
    // A failed ASSERT leaves only this function, so the casters after it in the calling test are
    // still compared.
    ASSERT_EQ(table.size(), data.size()) << caster;
    for (const auto& row : table) {
        // Keeps the at() below from throwing when the file lacks this class level.
        ASSERT_TRUE(data.count(row.level)) << caster << " level " << row.level;
        const CasterLevel& level = data.at(row.level);
        // The row types differ: some may have a casting_level field, and the others cast at their
        // class level. The test is made at compile time, so a row type without the field still
        // compiles.
        if constexpr (requires { row.casting_level; })
            EXPECT_EQ(row.casting_level, level.casting_level) << caster << " level " << row.level;
        else
            EXPECT_EQ(row.level, level.casting_level) << caster;
        // The lengths must agree before the loop, which looks up spell level s + 1 for index s:
        // spells[0] is compared with the count under 1.
        ASSERT_EQ(row.spells.size(), level.spells.size()) << caster << " level " << row.level;
        for (std::size_t s = 0; s < row.spells.size(); ++s)
            EXPECT_EQ(row.spells[s], level.spells.at(static_cast<int>(s) + 1))
                << caster << " level " << row.level << " spell level " << s + 1;
    }
}

TEST(PlayTablesMatchData, SpellProgression) {
    const auto rows = read_csv("spell_progression.csv");
    expect_spells(wizard_spell_table, caster_levels(rows, "wizard"), "wizard");
    expect_spells(priest_spell_table, caster_levels(rows, "priest"), "priest");
    expect_spells(bard_spell_table, caster_levels(rows, "bard"), "bard");
    expect_spells(ranger_spell_table, caster_levels(rows, "ranger"), "ranger");
    expect_spells(paladin_spell_table, caster_levels(rows, "paladin"), "paladin");
    // The calls above look only at the casters they name, so rows of another caster would go
    // unnoticed. Adding up the cells of the five and comparing with all rows catches them, and
    // also a repeated row, since the maps keep only one of the two.
    std::size_t cells = 0;
    for (const char* caster : {"wizard", "priest", "bard", "ranger", "paladin"})
        for (const auto& [level, spells] : caster_levels(rows, caster))
            cells += spells.spells.size();
    EXPECT_EQ(cells, rows.size()) << "a caster in the file that no table holds";
}

// Writes a result the way the CSV does, so that the comparison is one of plain text: a roll of 10
// becomes "10", and a kind without a number becomes its mark.
std::string turn_text(const TurnResult& result) {
    switch (result.kind) {
        case TurnKind::cannot:
            return "-";
        case TurnKind::roll:
            return std::to_string(result.roll);
        case TurnKind::turned:
            return "T";
        case TurnKind::destroyed:
            return "D";
        case TurnKind::destroyed_and_more:
            return "D*";
    }
    // Reached only if kind holds a value outside the enumerators above; the text then shows up in
    // the failed comparison.
    return "?";
}

TEST(PlayTablesMatchData, TurnUndead) {
    const auto rows = read_csv("turn_undead.csv");
    ASSERT_EQ(rows.size(), turn_undead_table.size());
    // The names follow the column index that turn_undead_column gives: index 9 is levels 10 and
    // 11, index 11 is 14 and up. There must be one name for each of turn_undead_columns.
    const char* columns[] = {"level_1", "level_2",     "level_3",     "level_4",
                             "level_5", "level_6",     "level_7",     "level_8",
                             "level_9", "level_10_11", "level_12_13", "level_14_plus"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows are paired by position, and this check shows at once if the two sides list the
        // undead in a different order.
        EXPECT_EQ(turn_undead_table[i].undead, rows[i].at("undead"));
        for (std::size_t c = 0; c < turn_undead_columns; ++c)
            EXPECT_EQ(turn_text(turn_undead_table[i].by_column[c]), rows[i].at(columns[c]))
                << rows[i].at("undead") << " " << columns[c];
    }
}

TEST(PlayTablesMatchData, RogueTables) {
    const auto backstab = read_csv("backstab.csv");
    ASSERT_EQ(backstab.size(), backstab_table.size());
    for (std::size_t i = 0; i < backstab.size(); ++i) {
        EXPECT_EQ(backstab_table[i].level_min, number(backstab[i], "level_min"));
        // As with the saves, a blank upper level is the open-ended band, but this table has its
        // own constant for it.
        if (backstab[i].at("level_max").empty())
            EXPECT_EQ(backstab_table[i].level_max, backstab_and_above);
        else
            EXPECT_EQ(backstab_table[i].level_max, number(backstab[i], "level_max"));
        EXPECT_EQ(backstab_table[i].multiplier, number(backstab[i], "damage_multiplier"));
    }

    const auto ranger = read_csv("ranger_skills.csv");
    ASSERT_EQ(ranger.size(), ranger_skill_table.size());
    for (std::size_t i = 0; i < ranger.size(); ++i) {
        std::string level = ranger[i].at("ranger_level");
        // Only the final row carries the plus sign. It is checked and removed, and the number left
        // is compared with the table's level like any other.
        if (i + 1 == ranger.size()) {
            EXPECT_EQ(level.back(), '+') << "the last row holds for every higher level";
            level.pop_back();
        }
        EXPECT_EQ(ranger_skill_table[i].level, std::stoi(level));
        EXPECT_EQ(ranger_skill_table[i].hide_in_shadows_pct,
                  number(ranger[i], "hide_in_shadows_pct"));
        EXPECT_EQ(ranger_skill_table[i].move_silently_pct, number(ranger[i], "move_silently_pct"));
    }

    // The long form of the points file: every rule it names is a field of the
    // table, and a rule it does not name for a class is 0 there.
    std::map<std::string, std::map<std::string, int>> rules;
    // Each line names a class, a rule and a value. Nesting the maps gathers the rules by class, so
    // the lines may come in any order.
    for (const Row& row : read_csv("thief_skill_points.csv"))
        rules[row.at("class")][row.at("rule")] = number(row, "value");
    ASSERT_EQ(rules.size(), thief_skill_point_table.size());
    for (const SkillPointRule& rule : thief_skill_point_table) {
        // A copy, because take() removes entries from it. at() throws if the file has no rules for
        // a class that is in the table.
        std::map<std::string, int> named = rules.at(std::string(play_class_name(rule.play_class)));
        // Hands over a rule's value and removes the rule from the copy, or returns 0 if the file
        // does not name it. What is left afterwards is what no field asked for.
        auto take = [&named](const char* name) {
            const auto it = named.find(name);
            if (it == named.end()) return 0;
            const int value = it->second;
            named.erase(it);
            return value;
        };
        EXPECT_EQ(rule.points_at_first, take("points_at_level_1"));
        EXPECT_EQ(rule.max_in_one_skill_at_first, take("max_points_one_skill_at_level_1"));
        EXPECT_EQ(rule.points_per_level, take("points_per_level_after_1"));
        EXPECT_EQ(rule.max_in_one_skill_per_level, take("max_points_one_skill_per_level"));
        EXPECT_EQ(rule.skill_maximum_pct, take("skill_maximum_pct"));
        // Anything still here is a rule in the file without a field in the table. The message
        // reads begin() only when the check fails, and then the map has at least one entry.
        EXPECT_TRUE(named.empty()) << "a rule the table does not hold: " << named.begin()->first;
    }
}

}  // namespace
}  // namespace vellamor
