/*
 * Plain aggregates that give a CSV line typed fields, with no behaviour of their own. The tables
 * fill them by position, so a field that is moved or inserted must be matched in the data. Text is
 * a string_view, which owns nothing, so it must outlive the row, as string literals do. An
 * optional int keeps an absent number apart from a real zero.
 */
#pragma once
// The rows of the play tables (rules/play/tables/*.h), one struct per CSV
// layout. Written by rules/play/data/make_tables.py.

#include <optional>
#include <string_view>

namespace vellamor::play_data {

struct ArmourRow {
    std::string_view name{};
    std::string_view cost_gp{};
    std::optional<int> cost_cp{};
    std::string_view weight_lb{};
    std::optional<int> weight_tenths_lb{};
    std::optional<int> armour_class{};
    std::optional<int> ac_improvement{};
    std::string_view kind{};
    std::string_view verified{};
};

struct ClassArmourRow {
    std::string_view class_name{};
    std::string_view body_armour_allowed{};
    std::string_view shield_allowed{};
};

struct WeaponRow {
    std::string_view name{};
    std::string_view cost_gp{};
    // The price in whole copper pieces, 100 to the gold piece: "0.02" gives 2, and a free club
    // gives 0.
    std::optional<int> cost_cp{};
    // How many pieces the price buys: a flight arrow's 30 cp pays for 12, not for one.
    int cost_for_quantity{};
    std::string_view weight_lb{};
    std::optional<int> weight_tenths_lb{};
    std::string_view size{};
    std::string_view type{};
    // Empty for ammunition.
    std::optional<int> speed_factor{};
    // Dice as text, such as "1d6+1"; empty for bows, whose arrows carry the damage.
    std::string_view damage_small_medium{};
    std::string_view damage_large{};
    std::string_view family{};
    std::string_view verified{};
};

struct ClassWeaponRow {
    std::string_view class_name{};
    std::string_view weapon{};
    std::string_view note{};
};

struct EquipmentRow {
    std::string_view name{};
    std::string_view cost_gp{};
    std::optional<int> cost_cp{};
    std::string_view weight_lb{};
    std::optional<int> weight_tenths_lb{};
    std::string_view verified{};
};

struct NonweaponRow {
    std::string_view name{};
    std::string_view group{};
    int slots{};
    std::string_view ability{};
    std::optional<int> check_modifier{};
};

struct NonweaponGroupRow {
    std::string_view class_group{};
    std::string_view group_at_normal_cost{};
};

struct RuleRow {
    std::string_view rule{};
    std::string_view value{};
};

struct ThiefSkillRow {
    std::string_view kind{};
    std::string_view key{};
    std::string_view skill{};
    int modifier_pct{};
    int table{};
};

struct RacePlayRow {
    std::string_view race{};
    int base_movement{};
    // Empty for the halfling, whose range depends on the chances in the note; the human's 0 means
    // none.
    std::optional<int> infravision_ft{};
    std::string_view infravision_note{};
};

struct RaceLanguageRow {
    std::string_view race{};
    std::string_view language{};
};

struct RaceAbilityRow {
    std::string_view race{};
    std::string_view ability{};
    std::string_view value{};
};

struct ConSaveBonusRow {
    int con_min{};
    int con_max{};
    int save_bonus{};
};

// A spell of two schools takes two rows, as Alarm does, so the name alone is not a unique key.
// vellamor::WizardSpellRow is a different struct.
struct WizardSpellRow {
    std::string_view spell{};
    int spell_level{};
    std::string_view school{};
    std::string_view reversible{};
};

struct SpecialistSchoolRow {
    std::string_view specialist{};
    std::string_view school{};
    // Several values are joined with semicolons, as in "human;half-elf".
    std::string_view allowed_races{};
    std::string_view required_ability{};
    int required_minimum{};
    std::string_view opposition_schools{};
    int extra_spells_per_spell_level{};
};

struct PriestSphereRow {
    std::string_view class_name{};
    std::string_view sphere{};
    std::string_view access{};
};

struct PriestSpellRow {
    std::string_view spell{};
    int spell_level{};
    std::string_view sphere{};
};

struct SpecializationRow {
    std::string_view who{};
    std::string_view weapon{};
    int fighter_level_min{};
    // Inclusive; empty means no upper limit, as in the rows that start at level 13.
    std::optional<int> fighter_level_max{};
    std::string_view attacks_per_rounds{};
    int table{};
};

struct EncumbranceRow {
    std::string_view strength{};
    int unencumbered_max_lb{};
    int light_max_lb{};
    int moderate_max_lb{};
    int heavy_max_lb{};
    int severe_max_lb{};
};

struct EncumbranceEffectRow {
    std::string_view category{};
    std::string_view movement_factor{};
    int movement_if_base_12{};
    int movement_if_base_6{};
    int attack_modifier{};
    int ac_penalty{};
};

}  // namespace vellamor::play_data
