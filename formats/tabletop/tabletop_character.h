#pragma once
// A character as the tabletop exports read it: every value they may write,
// in UTF-8 and plain numbers, with each value the character lacks left
// empty (std::nullopt or an empty list), so that no writer has to know
// where a value came from or guess at one that is missing.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/records.h"
#include "rules/rule_set.h"

namespace vellamor {

struct PlayCharacter;

// The five saving throws of 2nd Edition; the tabletops split some of them
// into several rows, each taking the same value.
struct TabletopSaves {
    int paralyzation_poison_death = 20;
    int rod_staff_wand = 20;
    int petrification_polymorph = 20;
    int breath_weapon = 20;
    int spell = 20;
};

// One class of the character, a multi-class character having several.
struct TabletopClass {
    std::string name;  // "Fighter", "Illusionist"
    int level = 1;
    std::optional<int> experience;
    std::optional<int> next_level_experience;
    // Whether the class casts wizard or priest spells.
    bool wizard = false, priest = false;
    bool thief = false;
    // The hit dice's faces (fixed points past the last die), one per level
    // from the first; empty when they are not known.
    std::vector<int> hit_point_rolls;
};

// The coins held, one count for each kind; a kind not held is empty.
struct TabletopMoney {
    std::optional<int> platinum, gold, electrum, silver, copper;
};

struct TabletopWeaponProficiency {
    std::string name;
    int slots = 1;
    bool specialist = false;
    // What specialization adds to attack and damage rolls.
    std::optional<int> hit, damage;
};

struct TabletopNonweaponProficiency {
    std::string name;
    int slots = 1;
    int ability = 0;   // Ability index (Str, Int, Wis, Dex, Con, Cha); -1: no check
    int modifier = 0;  // added to the ability score for a check
};

// The eight skills of thieves and bards, in the order the sheets list them.
enum class ThiefSkill {
    pick_pockets,
    open_locks,
    find_remove_traps,
    move_silently,
    hide_in_shadows,
    detect_noise,
    climb_walls,
    read_languages,
};
constexpr int thief_skill_count = 8;

// A skill's percentage and its parts; total is what the character rolls under.
struct TabletopThiefSkill {
    ThiefSkill skill = ThiefSkill::pick_pockets;
    int base = 0, race = 0, dexterity = 0, armour = 0, points = 0;
    int total = 0;
};

struct TabletopSpell {
    std::string name;
    int level = 1;
    bool wizard = true;  // a wizard spell, else a priest spell
    std::string school_or_sphere;
    bool memorized = false;
};

// A thing carried: a count of one kind, each weighing weight_lb pounds and
// costing cost_gp; an armour's own AC, a shield's bonus.
struct TabletopItem {
    enum class Kind { gear, weapon, armour, shield };
    std::string name;
    Kind kind = Kind::gear;
    int count = 1;
    std::optional<double> weight_lb;
    bool worn = false;  // armour worn, shield or weapon in hand
    std::optional<int> armour_class;
    std::optional<int> shield_bonus;
    std::optional<double> cost_gp;
};

struct TabletopCharacter {
    std::string name;
    std::string race;  // "Human", "Half-Elf"
    int race_code = 0;
    std::string sex;  // "Male", "Female"
    int sex_code = 0;
    std::string alignment;   // "Lawful Good"
    int alignment_code = 0;  // 1-9 in the order of the alignment menu, 0 unknown
    std::optional<int> age, height_in, weight_lb;
    std::vector<TabletopClass> classes;

    // Adjusted scores, in the order Str, Int, Wis, Dex, Con, Cha.
    std::array<int, 6> scores{};
    // The racial adjustment included in each score (taken off where a tabletop adds it itself).
    std::array<int, 6> racial_adjustment{};
    std::optional<int> exceptional_strength;  // 1-100, 100 being 18/00

    // The ability-derived values, signed texts as the tables give them ("+2", "0", "-1").
    std::string str_hit, str_damage, str_open_doors;
    int str_weight_allowance = 0, str_max_press = 0, str_bend_bars = 0;
    std::string dex_reaction, dex_defense;
    std::optional<std::string> dex_missile;
    std::string con_hit_points, con_poison_save;
    int con_system_shock = 0, con_resurrection = 0;
    int int_languages = 0;
    // Only for a character who learns wizard spells.
    std::optional<int> int_spell_level, int_learn_spell, int_max_spells;
    std::optional<std::string> int_illusion_immunity;  // empty: none
    int wis_magic_defense = 0;
    // Only for a character who casts priest spells.
    std::optional<std::string> wis_bonus_spells;
    std::optional<int> wis_spell_failure;
    int cha_henchmen = 0, cha_loyalty = 0, cha_reaction = 0;

    int hit_points_max = 0, hit_points_current = 0;
    // The hit points the dice gave and what Constitution added; empty when
    // the total cannot be split so (the least hit points lifted it).
    std::optional<int> hit_points_rolled, hit_points_constitution;
    // Armour Class and its parts: the armour's own (10 for none), the
    // shield's (negative, empty without one) and Dexterity's.
    std::optional<int> armour_class, armour_class_base, armour_class_shield;
    int armour_class_dexterity = 0;
    std::optional<std::string> armour_name;
    std::optional<int> thac0;
    std::optional<int> movement;
    TabletopSaves saves;
    TabletopMoney money;

    int weapon_slots = 0, nonweapon_slots = 0;
    std::optional<int> nonproficiency_penalty;
    std::vector<TabletopWeaponProficiency> weapon_proficiencies;
    std::vector<TabletopNonweaponProficiency> nonweapon_proficiencies;
    std::vector<std::string> languages;
    std::vector<TabletopThiefSkill> thief_skills;
    // A ranger's hide in shadows and move silently (the thief's columns, no points).
    std::vector<TabletopThiefSkill> ranger_skills;
    std::optional<int> backstab_multiplier;
    std::optional<int> thief_points_total;  // the discretionary points the levels gave
    std::vector<TabletopSpell> spells;
    std::optional<int> wizard_level, priest_level;
    // Wizard spells a day by spell level (index 0 the first), a specialist's
    // extra spell of each level included.
    std::vector<int> wizard_spells_per_day;
    bool wizard_specialist = false;
    std::vector<TabletopItem> equipment;

    int total_experience() const;
};

// The values a saved record holds (lines 26 and 27 as written or as
// integers alike), and the few a first-level character has by the rules
// alone: THAC0 20, the race's movement, the Armour Class of no armour.
TabletopCharacter tabletop_character(const CharacterRecord& record,
                                     RuleSet rules = RuleSet::classic);

// The ready-to-play character: the record's values, and those the play
// rules derive or chose for it (THAC0, Armour Class, movement, skills,
// proficiencies, languages, spells, gear and the money left).
TabletopCharacter tabletop_character(const PlayCharacter& play);

// A first level's hit points of `first_level_total` split into the dice
// (the average of a multi-class character's) and Constitution's part;
// nothing when the least hit points lifted the total or the class is unknown.
struct HitPointSplit {
    int rolled = 0, constitution = 0;
};
std::optional<HitPointSplit> first_level_hit_points(const CharacterRecord& record, RuleSet rules,
                                                    int first_level_total);

// "+2", "0", "-1": the sheets' signed notation of a whole number.
std::string signed_text(int value);
// A number with at most four decimals, trailing zeros dropped: "12", "0.5",
// "0.0833"; written by hand, as the browser build has no floating-point
// to_chars. Not a number or an infinity is "0".
std::string decimal_text(double value);
// A height in feet and inches: 5'6".
std::string height_text(int inches);
// The whole number at the start of a signed text ("+2(+4)" gives 2); 0 when there is none.
int leading_integer(std::string_view text);

}  // namespace vellamor
