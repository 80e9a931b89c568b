#pragma once
// The character ready for the table: every value a player reads off the
// sheet that follows from the record without a choice (THAC0, armour class,
// movement, racial abilities, skills, turning, spells per day, experience),
// and the choices made for it (weapons, proficiencies, discretionary skill
// points, languages, spells, equipment), each either given by the user or
// taken by the class's default policy. Plain data: the JSON writer, the PDF
// sheet, the tabletop exports and `vellamor show` all read this one struct.
//
// Modifiers are signed integers as the tables give them. A value that does
// not apply is an empty std::optional or an empty vector, never 0 or -1.
// Money is held in copper pieces (1 gp = 100 cp) and weight in tenths of a
// pound, so that sums are exact; the format_* helpers below write them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/class_details_table.h"
#include "rules/play/play_classes.h"
#include "rules/records.h"
#include "rules/rule_set.h"

namespace vellamor {

// The classes of a character are the level tables' PlayClass values
// (rules/play/play_classes.h) and their groups the ClassGroup of the class
// details (rules/class_details_table.h).
using BaseClass = PlayClass;

// One class of the character (a multi-class has two or three), with its own
// level and experience so that nothing assumes first level.
struct ClassLevel {
    BaseClass base = BaseClass::fighter;
    std::string name;  // "Fighter", "Illusionist", ...
    ClassGroup group = ClassGroup::warrior;
    int level = 1;
    std::int64_t experience = 0;
    std::optional<std::int64_t> experience_next_level;  // empty at the table's last level
    bool experience_bonus = false;                      // +10 % earned: prime requisites 16 or more
};

struct ArmorClass {
    int value = 10;           // the armour class a foe attacks against
    int base = 10;            // unarmoured
    int dexterity = 0;        // the Dexterity defensive adjustment (negative is better)
    int armour = 0;           // what the body armour takes off (chain mail: -5)
    int shield = 0;           // what the shield takes off (-1)
    std::string armour_worn;  // empty: none
    std::string shield_worn;  // empty: none
};

struct Attack {
    int thac0 = 20;                             // of the best class
    int strength_hit = 0, strength_damage = 0;  // beside THAC0, not folded in
    int dexterity_missile = 0;                  // the Dexterity reaction/attacking adjustment
    std::optional<int> backstab_multiplier;     // thieves: x2 at first level
};

struct Movement {
    int base = 12;              // the race's movement rate
    int carried_tenths_lb = 0;  // what the equipment weighs
    std::string encumbrance;    // "unencumbered", "light", "moderate", "heavy", "severe"
    int rate = 12;              // the movement the load leaves
};

struct RacialAbility {
    std::string name;   // "Infravision", "Detect sloping passages", ...
    std::string value;  // "60 ft", "5 in 6", ... as the table gives it
};

// The racial bonuses by Constitution shown beside the five saves (dwarf,
// gnome, halfling); each empty where the race has none.
struct SavingThrowBonuses {
    std::optional<int> rod_staff_wand, spell, poison;
};

struct SavingThrows {
    int paralyzation_poison_death = 0, rod_staff_wand = 0, petrification_polymorph = 0,
        breath_weapon = 0, spell = 0;
};

struct Languages {
    int count = 0;                       // how many the character knows: known.size()
    int intelligence_bonus = 0;          // Intelligence's number of further languages
    std::vector<std::string> known;      // common and the race's own first, then the choices
    std::vector<std::string> may_learn;  // the race's list
};

// The skill keys, in the order the sheet lists them.
inline constexpr std::string_view thief_skill_keys[] = {
    "pick_pockets",    "open_locks",   "find_remove_traps", "move_silently",
    "hide_in_shadows", "detect_noise", "climb_walls",       "read_languages"};

// A thief, bard or ranger skill: its parts and total (percent).
struct Skill {
    std::string key;  // one of thief_skill_keys
    int base = 0, race = 0, dexterity = 0, armour = 0;
    int points = 0;  // discretionary points spent on it (thief and bard)
    int total = 0;
};

struct TurnUndead {
    std::string undead;  // "Skeleton or 1 HD", ...
    std::string result;  // "10" (d20 needed), "T", "D", "D*", or "-"
};

struct Sphere {
    std::string name;
    bool major = true;  // false: minor access (spells of levels 1-3 only)
};

struct Spells {
    // Spells per day, index 0 = first spell level; empty for a class without them.
    std::vector<int> wizard_per_day;       // the specialist's extra spell included
    std::vector<int> priest_per_day;       // Wisdom's bonus spells included
    std::vector<int> priest_wisdom_bonus;  // the bonus part of priest_per_day
    std::optional<std::string> school;     // a specialist's own school
    std::vector<std::string> opposition_schools;
    std::vector<std::string> spellbook;  // Read Magic first; first-level spells
    std::vector<Sphere> spheres;
    std::vector<std::string> priest_spells;           // the first-level spells the spheres open
    std::vector<std::string> prepared_priest_spells;  // prayed for: one per first-level spell a day
};

struct WeaponProficiency {
    std::string weapon;
    int slots = 1;  // 2 or 3 with specialization
    bool specialized = false;
};

struct Specialization {
    std::string weapon;
    std::string attacks_per_round;  // "3/2"
    int hit = 0, damage = 0;        // melee +1/+2; bows and crossbows +0/+0 (point blank +2)
};

struct NonweaponProficiency {
    std::string name;
    int slots = 1;                       // what it cost, the crossover slot included
    std::optional<std::string> ability;  // "Wisdom"; empty: no check
    std::optional<int> check_modifier;
    std::optional<int> check;  // the score plus the modifier: roll this or under on d20
};

struct Item {
    std::string name;
    int quantity = 1;                     // arrows by the dozen, sling bullets by ten
    int cost_cp = 0;                      // of the whole quantity
    std::optional<int> weight_tenths_lb;  // of the whole quantity; empty: the table gives none
};

// A level above the first and the hit points it added: a die with the
// Constitution bonus up to the class group's last die, fixed points after
// it; a multi-class character adds the sum divided by its number of classes.
struct HitPointRoll {
    std::string class_key;   // "fighter", as the tables name the class
    int level = 2;           // the level the class reached
    std::optional<int> die;  // 10 for a d10; empty: fixed points, no die
    int roll = 0;            // the die's face, or the fixed points
    int constitution = 0;    // the Constitution bonus while dice are rolled
    int hit_points = 0;      // what the level added
};

struct PlayCharacter {
    CharacterRecord record;  // as made; the .DAT and .CHR keep their layouts
    RuleSet rules = RuleSet::classic;
    std::vector<ClassLevel> classes;
    // The levels above the first in the order they came; record.HitPoints
    // is the first level's points and these added.
    std::vector<HitPointRoll> hit_point_rolls;
    bool choices_made = false;  // false: the choice sections stay blank to fill by hand

    Attack attack;
    ArmorClass armor_class;
    Movement movement;
    std::optional<int> infravision_ft;
    std::vector<RacialAbility> racial_abilities;
    SavingThrows saving_throws;  // as the record has them
    SavingThrowBonuses saving_throw_bonuses;
    Languages languages;
    std::vector<Skill> thief_skills;      // thieves, bards and thief multi-classes; else empty
    std::vector<Skill> ranger_skills;     // rangers: hide_in_shadows, move_silently
    int thief_points_total = 0;           // the discretionary points of first level (0: none)
    std::vector<TurnUndead> turn_undead;  // clerics (and paladins from third level)
    Spells spells;

    int weapon_slots = 0, nonweapon_slots = 0;  // as the record has them
    std::vector<WeaponProficiency> weapon_proficiencies;
    bool may_specialize = false;  // single-class fighters
    std::optional<Specialization> specialization;
    std::vector<NonweaponProficiency> nonweapon_proficiencies;

    int starting_money_cp = 0;
    std::vector<Item> equipment;
    std::optional<int> money_left_cp;  // empty when nothing was bought
};

// What the command line may choose; an empty optional takes the default policy.
struct PlayChoices {
    bool make_choices = true;  // false: derived values only (a record from an edition)
    std::optional<std::vector<std::string>> weapons;        // "long sword", ...
    std::optional<std::string> specialize;                  // a single-class fighter's weapon
    std::optional<std::vector<std::string>> proficiencies;  // "healing", ...
    std::optional<std::vector<std::pair<std::string, int>>> thief_skills;  // key, points
    std::optional<std::vector<std::string>> languages;
    std::optional<std::vector<std::string>> spells;         // wizard first-level spells
    std::optional<std::vector<std::string>> priest_spells;  // prayed for, from the spheres' lists
    std::optional<std::vector<std::string>> buy;            // or the class's default kit
    // Each class's level and experience, in the order of PlayCharacter::classes;
    // empty: the record's level and experience for every class.
    std::vector<int> class_levels;
    std::vector<std::int64_t> class_experience;
};

// Why a choice is refused: the option it came from ("--weapons") and the
// reason, for the message ("--weapons: a thief may not use the halberd").
struct PlayRefusal {
    std::string option;
    std::string reason;
};

// The whole character. Choices that are not allowed are replaced by the
// default policy; call find_play_refusal first to refuse them instead.
PlayCharacter make_play_character(const CharacterRecord& record, RuleSet rules,
                                  const PlayChoices& choices);

// The first choice that breaks the rules, or nothing when all are allowed.
std::optional<PlayRefusal> find_play_refusal(const CharacterRecord& record, RuleSet rules,
                                             const PlayChoices& choices);

// Both at once: the character, and the first refusal (when there is one the
// character holds the defaults in place of the refused choice).
struct PlayOutcome {
    PlayCharacter character;
    std::optional<PlayRefusal> refusal;
};
PlayOutcome make_checked_play_character(const CharacterRecord& record, RuleSet rules,
                                        const PlayChoices& choices);
// The same into `character`, whose storage a batch reuses from one character
// to the next (`record` is not to be the character's own); returns the
// first refusal.
std::optional<PlayRefusal> make_checked_play_character(const CharacterRecord& record, RuleSet rules,
                                                       const PlayChoices& choices,
                                                       PlayCharacter& character);

// "12", "3.5", "0.07" (gp, trailing zeros dropped) and "5", "0.1" (lb).
std::string format_gp(int cp);
std::string format_lb(int tenths_lb);
// The same, appended to `out`, or written at `at` (at most gp_text_limit
// characters) returning the end.
void append_gp(std::string& out, int cp);
void append_lb(std::string& out, int tenths_lb);
inline constexpr std::size_t gp_text_limit = 16;
char* write_gp(char* at, int cp);
char* write_lb(char* at, int tenths_lb);

// The texts of the enums: "warrior", "fighter".
std::string_view class_group_name(ClassGroup group);

}  // namespace vellamor
