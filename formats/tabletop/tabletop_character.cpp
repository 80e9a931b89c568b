/*
 * Builds the tabletop character from a character record alone. Texts lose their padding and go
 * from code page 437 to UTF-8, table entries such as "+1/+2" are read as numbers, and an age,
 * height, weight or sum of money of zero stays unset. The classes are split up early, because the
 * hit dice and caster levels depend on them. The play conversion starts from this result and
 * shares the first-level split, while the text helpers also serve the Roll20 writer.
 */
#include "formats/tabletop/tabletop_character.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "platform/cp437.h"
#include "rules/class_details_table.h"
#include "rules/class_groups.h"
#include "rules/hit_point_table.h"
#include "rules/races.h"

namespace vellamor {

namespace {

// Only spaces at the end are cut; those at the front or inside stay.
std::string trimmed_utf8(std::string_view cp437) {
    while (!cp437.empty() && cp437.back() == ' ') cp437.remove_suffix(1);
    return cp437_to_utf8(cp437);
}

constexpr std::string_view wizard_names[] = {
    "Mage",        "Abjurer", "Conjurer",    "Diviner",    "Enchanter",
    "Illusionist", "Invoker", "Necromancer", "Transmuter",
};

bool is_one_of(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// "Fighter/Mage" gives two classes, both at the record's level. Experience is divided in whole
// numbers, so 2001 points give each of the two 1000 and the odd point is dropped. Without a class
// name the list stays empty and no division takes place.
std::vector<TabletopClass> classes_of(std::string_view class_name, const CharacterRecord& r) {
    std::vector<TabletopClass> classes;
    while (!class_name.empty()) {
        const std::size_t slash = class_name.find('/');
        // Without a slash the position is npos, and substr then takes the whole rest.
        std::string_view part = class_name.substr(0, slash);
        class_name =
            slash == std::string_view::npos ? std::string_view{} : class_name.substr(slash + 1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        // A doubled slash or a piece of blanks makes no class.
        if (part.empty()) continue;
        TabletopClass c;
        c.name = std::string(part);
        c.level = r.Level;
        c.wizard = std::find(std::begin(wizard_names), std::end(wizard_names), part) !=
                   std::end(wizard_names);
        c.priest = is_one_of(part, {"Cleric", "Druid"});
        c.thief = is_one_of(part, {"Thief", "Bard"});
        classes.push_back(std::move(c));
    }
    // A multi-class character's experience is shared evenly among the classes.
    for (TabletopClass& c : classes) c.experience = r.Experience / static_cast<int>(classes.size());
    return classes;
}

// The racial adjustments, as the record's race code makes them.
std::array<int, 6> racial_adjustments(int race) {
    // Applied to scores of zero, the adjustment leaves just its own numbers behind.
    Scores zero{};
    apply_racial_adjustment(zero, race, +1);
    std::array<int, 6> out{};
    std::copy(zero.begin(), zero.end(), out.begin());
    return out;
}

// Ground speed of the six races, in tens of yards (or feet) a round.
std::optional<int> race_movement(int race) {
    switch (race) {
        case Dwarf:
        case Gnome:
        case Halfling:
            return 6;
        case Elf:
        case HalfElf:
        case Human:
            return 12;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<HitPointSplit> first_level_hit_points(const CharacterRecord& r, RuleSet rules,
                                                    int first_level_total) {
    // An unknown class has no Constitution rule to apply, so no split is given.
    const ClassDetails* row = find_class_details(r.ClassIndex, rules);
    if (row == nullptr) return std::nullopt;
    const int con = con_hit_points(r.Constitution, row->con_bonus, rules);
    const int rolled = first_level_total - con;
    // 8 points with a Constitution bonus of 2 split into a roll of 6. With 2 points the roll would
    // be 0, which no die shows, so there is no split; nor is there one at or below
    // least_hit_points.
    if (rolled < 1 || first_level_total <= least_hit_points) return std::nullopt;
    return HitPointSplit{rolled, con};
}

int TabletopCharacter::total_experience() const {
    int sum = 0;
    // A class without known experience counts as 0.
    for (const TabletopClass& c : classes) sum += c.experience.value_or(0);
    return sum;
}

std::string signed_text(int value) {
    // Zero gets no sign, and to_string already puts the minus before a negative number.
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

std::string decimal_text(double value) {
    // Infinity and NaN cannot be rounded to a whole number, so they are written as 0.
    if (!std::isfinite(value)) value = 0;
    // Counted in ten-thousandths, which rounds to four places. 2.5 becomes 25000, split into 2 and
    // 5000, and the zeros at the end go: "2.5".
    const long long units = std::llround(std::fabs(value) * 10000);
    // The sign is dropped when the value rounds to nothing, so "-0" never appears.
    std::string text = (value < 0 && units != 0 ? "-" : "") + std::to_string(units / 10000);
    int fraction = static_cast<int>(units % 10000);
    if (fraction == 0) return text;
    std::string digits = std::to_string(fraction);
    // Zeros lost at the front must come back: 0.05 gives the fraction 500, padded to "0500" and
    // cut to "05". Without them it would read as 0.5.
    digits.insert(0, 4 - digits.size(), '0');
    digits.erase(digits.find_last_not_of('0') + 1);
    return text + "." + digits;
}

std::string height_text(int inches) {
    // 70 inches give 5'10".
    return std::to_string(inches / 12) + "'" + std::to_string(inches % 12) + "\"";
}

int leading_integer(std::string_view text) {
    // from_chars accepts a minus but not a plus, so the plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    // Reading stops at the first character that is no digit. Text without a number leaves the 0 in
    // place.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

TabletopCharacter tabletop_character(const CharacterRecord& r, RuleSet rules) {
    TabletopCharacter c;
    c.name = trimmed_utf8(r.CharacterName);
    c.race_code = r.RaceIndex;
    // The half-elf's name is written out here and the record's own race name is not used.
    c.race = r.RaceIndex == HalfElf ? std::string("Half-Elf") : trimmed_utf8(r.RaceName);
    c.sex_code = r.SexIndex;
    c.sex = trimmed_utf8(r.SexName);
    c.alignment = trimmed_utf8(r.AlignmentName);
    constexpr std::string_view alignments[] = {"Lawful Good",  "Lawful Neutral",  "Lawful Evil",
                                               "Neutral Good", "True Neutral",    "Neutral Evil",
                                               "Chaotic Good", "Chaotic Neutral", "Chaotic Evil"};
    for (int a = 0; a < 9; ++a)
        if (c.alignment == alignments[a]) c.alignment_code = a + 1;
    if (r.Age > 0) c.age = r.Age;
    if (r.Height > 0) c.height_in = r.Height;
    if (r.Weight > 0) c.weight_lb = r.Weight;
    c.classes = classes_of(r.ClassName, r);

    c.scores = {r.Strength, r.Intelligence, r.Wisdom, r.Dexterity, r.Constitution, r.Charisma};
    c.racial_adjustment = racial_adjustments(r.RaceIndex);
    // A percentage counts only beside a Strength of exactly 18, and is held to 100, which the
    // Roll20 writer shows as "00".
    if (r.ExceptionalStr > 0 && r.Strength == 18)
        c.exceptional_strength = std::min<int>(r.ExceptionalStr, 100);

    // Hit and damage share one text: "+1/+2" gives "+1" and "+2". Without a slash all of it is the
    // hit part and the damage is "0".
    const std::string_view hit_dam = r.StrHitDam;
    const std::size_t slash = hit_dam.find('/');
    c.str_hit = signed_text(leading_integer(hit_dam.substr(0, slash)));
    c.str_damage = slash == std::string_view::npos
                       ? std::string("0")
                       : signed_text(leading_integer(hit_dam.substr(slash + 1)));
    c.str_open_doors = r.StrOpenDoors;
    c.str_weight_allowance = r.StrWeightAllow;
    c.str_max_press = r.StrMaxPress;
    c.str_bend_bars = r.StrBendBars;
    c.dex_reaction = signed_text(leading_integer(r.DexReactionAdj));
    c.dex_defense = signed_text(leading_integer(r.DexDefensiveAdj));
    c.con_hit_points = r.ConHpAdj.empty() ? std::string("0") : r.ConHpAdj;
    c.con_poison_save = signed_text(leading_integer(r.ConPoisonSave));
    c.con_system_shock = r.ConSystemShock;
    c.con_resurrection = r.ConResurrection;
    c.int_languages = r.IntLanguages;
    // Other classes keep these three unset, so the exports leave them out.
    if (is_wizard_class(r.ClassIndex) && r.IntSpellLevel > 0) {
        c.int_spell_level = r.IntSpellLevel;
        c.int_learn_spell = r.IntLearnSpell;
        c.int_max_spells = r.IntMaxSpells;  // -1 stands for all
    }
    const std::string immunity = trimmed_utf8(r.IntImmunity);
    // A text made of dashes alone means no immunity and is treated like an empty one.
    if (!immunity.empty() && immunity.find_first_not_of('-') != std::string::npos)
        c.int_illusion_immunity = immunity;
    c.wis_magic_defense = r.WisMagicAdj;
    if (is_priest_class(r.ClassIndex)) {
        const std::string bonus = trimmed_utf8(r.WisBonusSpells);
        if (!bonus.empty() && bonus != "0") c.wis_bonus_spells = bonus;
        c.wis_spell_failure = r.WisSpellFailure;
    }
    c.cha_henchmen = r.ChaHenchmen;
    c.cha_loyalty = leading_integer(r.ChaLoyaltyBase);
    c.cha_reaction = leading_integer(r.ChaReactionAdj);

    c.hit_points_max = r.HitPoints;
    c.hit_points_current = r.HitPoints;
    // The record alone tells the dice of a first level only.
    if (r.Level == 1) {
        // When no split can be made the total still stands and only its parts stay unset.
        if (const auto split = first_level_hit_points(r, rules, r.HitPoints)) {
            c.hit_points_rolled = split->rolled;
            c.hit_points_constitution = split->constitution;
            for (TabletopClass& k : c.classes) k.hit_point_rolls = {split->rolled};
        }
    }
    // A new character has no armour: 10, less what Dexterity gives.
    c.armour_class_base = 10;
    c.armour_class_dexterity = leading_integer(r.DexDefensiveAdj);
    // Armour Class counts downwards, so a Dexterity adjustment of -2 gives 8.
    c.armour_class = 10 + c.armour_class_dexterity;
    if (r.Level == 1) c.thac0 = 20;  // every class's first level
    c.movement = race_movement(r.RaceIndex);
    // Filled by position, so this order must match the members of TabletopSaves.
    c.saves = {r.SaveParalyzation, r.SaveRodStaffWand, r.SavePetrification, r.SaveBreath,
               r.SaveSpell};
    if (r.Money > 0) c.money.gold = r.Money;
    c.weapon_slots = r.WeaponProfs;
    c.nonweapon_slots = r.NonweaponProfs;
    // The first class of each kind sets the caster level, as in the play conversion.
    for (const TabletopClass& k : c.classes) {
        if (k.wizard && !c.wizard_level) c.wizard_level = k.level;
        if (k.priest && !c.priest_level) c.priest_level = k.level;
    }
    return c;
}

}  // namespace vellamor
