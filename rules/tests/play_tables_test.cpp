// Each play table against the CSV it was written from: every row's cells,
// written back as text, equal the CSV's, and the parsed costs and weights
// equal what their texts say. Written by rules/play/data/make_tables.py.
#include <gtest/gtest.h>

#include "rules/play/tables/armour.h"
#include "rules/play/tables/class_armour.h"
#include "rules/play/tables/class_weapons.h"
#include "rules/play/tables/con_save_bonus.h"
#include "rules/play/tables/encumbrance.h"
#include "rules/play/tables/encumbrance_effects.h"
#include "rules/play/tables/equipment.h"
#include "rules/play/tables/nonweapon_groups.h"
#include "rules/play/tables/nonweapon_proficiencies.h"
#include "rules/play/tables/nonweapon_rules.h"
#include "rules/play/tables/priest_spells_1.h"
#include "rules/play/tables/priest_spheres.h"
#include "rules/play/tables/race_abilities.h"
#include "rules/play/tables/race_languages.h"
#include "rules/play/tables/races_play.h"
#include "rules/play/tables/specialist_rules.h"
#include "rules/play/tables/specialist_schools.h"
#include "rules/play/tables/specialization.h"
#include "rules/play/tables/specialization_rules.h"
#include "rules/play/tables/thief_skills.h"
#include "rules/play/tables/weapons.h"
#include "rules/play/tables/wizard_spells_1.h"
#include "rules/tests/play_csv_cells.h"

namespace vellamor::play_data {

// Turns a row back into its CSV cells; expect_table_matches_csv calls the overload for the row's
// type and compares the whole vector with the line read. The order of the pushes is therefore the
// order of the CSV's columns. That template is defined before these overloads and finds them
// through the namespace of the row type, so they must stay in the same namespace as the rows.
static std::vector<std::string> cells_of(const ArmourRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.name);
    c.emplace_back(r.cost_gp);
    // back() is the text just pushed, so this must come before the next push. The parsed figure is
    // checked against it in copper pieces: "5-100" takes the 5 and expects 500. Rounding matters
    // for decimals, since 0.29 x 100 comes out just under 29 in floating point.
    expect_lowest(c.back(), r.cost_cp, 100);
    c.emplace_back(r.weight_lb);
    // The same check in tenths of a pound: a text of "2.5" expects 25, and a blank text expects no
    // parsed value.
    expect_lowest(c.back(), r.weight_tenths_lb, 10);
    // An absent value becomes an empty cell, so a blank in the CSV stays distinct from a 0.
    c.push_back(optional_text(r.armour_class));
    c.push_back(optional_text(r.ac_improvement));
    c.emplace_back(r.kind);
    c.emplace_back(r.verified);
    return c;
}

// Every column is kept as text, so what the CSV says about armour and shields is compared letter
// for letter and not interpreted.
static std::vector<std::string> cells_of(const ClassArmourRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.class_name);
    c.emplace_back(r.body_armour_allowed);
    c.emplace_back(r.shield_allowed);
    return c;
}

// Two of the cells are checked twice: the cost and weight texts against the CSV, and the figures
// parsed from them against the texts.
static std::vector<std::string> cells_of(const WeaponRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.name);
    c.emplace_back(r.cost_gp);
    expect_lowest(c.back(), r.cost_cp, 100);
    // A plain number, unlike the optional ones: it is always written out, so a blank cell in the
    // CSV would not match.
    c.push_back(std::to_string(r.cost_for_quantity));
    c.emplace_back(r.weight_lb);
    expect_lowest(c.back(), r.weight_tenths_lb, 10);
    c.emplace_back(r.size);
    c.emplace_back(r.type);
    // Blank for a weapon that has no speed factor.
    c.push_back(optional_text(r.speed_factor));
    c.emplace_back(r.damage_small_medium);
    c.emplace_back(r.damage_large);
    c.emplace_back(r.family);
    c.emplace_back(r.verified);
    return c;
}

// The note is pushed even when it is empty, because the CSV line still has a cell for it and the
// two lists must be equally long.
static std::vector<std::string> cells_of(const ClassWeaponRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.class_name);
    c.emplace_back(r.weapon);
    c.emplace_back(r.note);
    return c;
}

// The parsed cost and weight are not cells themselves. They are only checked here against the
// texts next to them, which is why they appear in no push.
static std::vector<std::string> cells_of(const EquipmentRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.name);
    c.emplace_back(r.cost_gp);
    expect_lowest(c.back(), r.cost_cp, 100);
    c.emplace_back(r.weight_lb);
    expect_lowest(c.back(), r.weight_tenths_lb, 10);
    c.emplace_back(r.verified);
    return c;
}

static std::vector<std::string> cells_of(const NonweaponRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.name);
    c.emplace_back(r.group);
    c.push_back(std::to_string(r.slots));
    c.emplace_back(r.ability);
    // to_string writes a minus sign but no plus, so a positive modifier has to stand in the CSV as
    // a bare number.
    c.push_back(optional_text(r.check_modifier));
    return c;
}

// Each row is one pair, so a class group with several groups at normal cost takes several rows,
// and their order counts in the comparison.
static std::vector<std::string> cells_of(const NonweaponGroupRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.class_group);
    c.emplace_back(r.group_at_normal_cost);
    return c;
}

// Shared by the tables of named rules: the nonweapon, specialist and specialization rules have no
// overload of their own. The value is text, so numbers and words can stand in the same column.
static std::vector<std::string> cells_of(const RuleRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.rule);
    c.emplace_back(r.value);
    return c;
}

// One row shape for several kinds of modifier, told apart by kind and key. The percentage and
// table number are plain numbers and are never blank.
static std::vector<std::string> cells_of(const ThiefSkillRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.kind);
    c.emplace_back(r.key);
    c.emplace_back(r.skill);
    c.push_back(std::to_string(r.modifier_pct));
    c.push_back(std::to_string(r.table));
    return c;
}

static std::vector<std::string> cells_of(const RacePlayRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.race);
    c.push_back(std::to_string(r.base_movement));
    // A race without infravision gives an empty cell here, not a 0.
    c.push_back(optional_text(r.infravision_ft));
    c.emplace_back(r.infravision_note);
    return c;
}

static std::vector<std::string> cells_of(const RaceLanguageRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.race);
    c.emplace_back(r.language);
    return c;
}

// The value stays text, so it must match the CSV in spelling as well as in meaning.
static std::vector<std::string> cells_of(const RaceAbilityRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.race);
    c.emplace_back(r.ability);
    c.emplace_back(r.value);
    return c;
}

// The bounds and bonus are plain numbers, so an open-ended range cannot be shown as a blank; both
// ends are always written out.
static std::vector<std::string> cells_of(const ConSaveBonusRow& r) {
    std::vector<std::string> c;
    c.push_back(std::to_string(r.con_min));
    c.push_back(std::to_string(r.con_max));
    c.push_back(std::to_string(r.save_bonus));
    return c;
}

static std::vector<std::string> cells_of(const WizardSpellRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.spell);
    c.push_back(std::to_string(r.spell_level));
    c.emplace_back(r.school);
    // Kept in the CSV's own wording and not turned into a bool, so the comparison needs no
    // translation.
    c.emplace_back(r.reversible);
    return c;
}

// The races and the opposition schools are each one cell of text. If such a cell contains commas
// it must be quoted in the CSV, since read_csv would otherwise split it and the row would have too
// many cells.
static std::vector<std::string> cells_of(const SpecialistSchoolRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.specialist);
    c.emplace_back(r.school);
    c.emplace_back(r.allowed_races);
    c.emplace_back(r.required_ability);
    c.push_back(std::to_string(r.required_minimum));
    c.emplace_back(r.opposition_schools);
    c.push_back(std::to_string(r.extra_spells_per_spell_level));
    return c;
}

// Access is compared as written, so a different word for the same access counts as a change.
static std::vector<std::string> cells_of(const PriestSphereRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.class_name);
    c.emplace_back(r.sphere);
    c.emplace_back(r.access);
    return c;
}

// Shorter than the wizard's row: a sphere takes the place of the school, and there is no
// reversible column.
static std::vector<std::string> cells_of(const PriestSpellRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.spell);
    c.push_back(std::to_string(r.spell_level));
    c.emplace_back(r.sphere);
    return c;
}

static std::vector<std::string> cells_of(const SpecializationRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.who);
    c.emplace_back(r.weapon);
    c.push_back(std::to_string(r.fighter_level_min));
    // Only the upper level may be absent, giving a blank cell; the lower one is always a number.
    c.push_back(optional_text(r.fighter_level_max));
    c.emplace_back(r.attacks_per_rounds);
    c.push_back(std::to_string(r.table));
    return c;
}

static std::vector<std::string> cells_of(const EncumbranceRow& r) {
    std::vector<std::string> c;
    // Strength is text while the limits after it are numbers, so the strength column can hold
    // entries that are not a single number.
    c.emplace_back(r.strength);
    c.push_back(std::to_string(r.unencumbered_max_lb));
    c.push_back(std::to_string(r.light_max_lb));
    c.push_back(std::to_string(r.moderate_max_lb));
    c.push_back(std::to_string(r.heavy_max_lb));
    c.push_back(std::to_string(r.severe_max_lb));
    return c;
}

static std::vector<std::string> cells_of(const EncumbranceEffectRow& r) {
    std::vector<std::string> c;
    c.emplace_back(r.category);
    // Text, so a fraction is compared as it is spelt. The movement figures after it are stored
    // numbers and are not worked out from it here.
    c.emplace_back(r.movement_factor);
    c.push_back(std::to_string(r.movement_if_base_12));
    c.push_back(std::to_string(r.movement_if_base_6));
    c.push_back(std::to_string(r.attack_modifier));
    c.push_back(std::to_string(r.ac_penalty));
    return c;
}

// The header line is not counted as a row, and a difference in the number of rows ends the
// comparison before any cell is looked at. Otherwise every differing row is reported, with
// table[0] called row 2 as in the file.
TEST(PlayTables, ArmourMatchesItsCsv) {
    expect_table_matches_csv(armour_table, "armour.csv");
}
TEST(PlayTables, ClassArmourMatchesItsCsv) {
    expect_table_matches_csv(class_armour_table, "class_armour.csv");
}
// A wrong parsed cost or weight is reported with the cell's text and not its row number, since the
// check runs while the cells are being built.
TEST(PlayTables, WeaponsMatchesItsCsv) {
    expect_table_matches_csv(weapons_table, "weapons.csv");
}
TEST(PlayTables, ClassWeaponsMatchesItsCsv) {
    expect_table_matches_csv(class_weapons_table, "class_weapons.csv");
}
// Names that contain commas or inch marks depend on read_csv's handling of quoted cells and
// doubled quotes.
TEST(PlayTables, EquipmentMatchesItsCsv) {
    expect_table_matches_csv(equipment_table, "equipment.csv");
}
TEST(PlayTables, NonweaponProficienciesMatchesItsCsv) {
    expect_table_matches_csv(nonweapon_proficiencies_table, "nonweapon_proficiencies.csv");
}
TEST(PlayTables, NonweaponGroupsMatchesItsCsv) {
    expect_table_matches_csv(nonweapon_groups_table, "nonweapon_groups.csv");
}
// Uses the overload for RuleRow, as do the specialist and specialization rules below.
TEST(PlayTables, NonweaponRulesMatchesItsCsv) {
    expect_table_matches_csv(nonweapon_rules_table, "nonweapon_rules.csv");
}
TEST(PlayTables, ThiefSkillsMatchesItsCsv) {
    expect_table_matches_csv(thief_skills_table, "thief_skills.csv");
}
// Movement and infravision are checked here; languages and abilities have tables of their own,
// with a row for each entry.
TEST(PlayTables, RacesPlayMatchesItsCsv) {
    expect_table_matches_csv(races_play_table, "races_play.csv");
}
TEST(PlayTables, RaceLanguagesMatchesItsCsv) {
    expect_table_matches_csv(race_languages_table, "race_languages.csv");
}
TEST(PlayTables, RaceAbilitiesMatchesItsCsv) {
    expect_table_matches_csv(race_abilities_table, "race_abilities.csv");
}
TEST(PlayTables, ConSaveBonusMatchesItsCsv) {
    expect_table_matches_csv(con_save_bonus_table, "con_save_bonus.csv");
}
// Rows are matched by position, so a spell moved within the file fails even if its cells are
// unchanged.
TEST(PlayTables, WizardSpells1MatchesItsCsv) {
    expect_table_matches_csv(wizard_spells_1_table, "wizard_spells_1.csv");
}
TEST(PlayTables, SpecialistSchoolsMatchesItsCsv) {
    expect_table_matches_csv(specialist_schools_table, "specialist_schools.csv");
}
TEST(PlayTables, SpecialistRulesMatchesItsCsv) {
    expect_table_matches_csv(specialist_rules_table, "specialist_rules.csv");
}
TEST(PlayTables, PriestSpheresMatchesItsCsv) {
    expect_table_matches_csv(priest_spheres_table, "priest_spheres.csv");
}
TEST(PlayTables, PriestSpells1MatchesItsCsv) {
    expect_table_matches_csv(priest_spells_1_table, "priest_spells_1.csv");
}
TEST(PlayTables, SpecializationMatchesItsCsv) {
    expect_table_matches_csv(specialization_table, "specialization.csv");
}
TEST(PlayTables, SpecializationRulesMatchesItsCsv) {
    expect_table_matches_csv(specialization_rules_table, "specialization_rules.csv");
}
TEST(PlayTables, EncumbranceMatchesItsCsv) {
    expect_table_matches_csv(encumbrance_table, "encumbrance.csv");
}
// The last of the tables. A new one needs its header included above, an overload of cells_of if
// its row type is new, and a test like this one.
TEST(PlayTables, EncumbranceEffectsMatchesItsCsv) {
    expect_table_matches_csv(encumbrance_effects_table, "encumbrance_effects.csv");
}

}  // namespace vellamor::play_data
