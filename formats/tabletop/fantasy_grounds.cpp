// A Fantasy Grounds character for the AD&D Core ruleset: one <character>
// of typed leaves. The ruleset recomputes scores, saves, hit points and
// Armour Class from their inputs when the sheet opens, so the inputs are
// written along with the totals.
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "formats/tabletop/tabletop.h"
#include "formats/tabletop/xml_writer.h"
#include "rules/play/play_character.h"

namespace vellamor {

namespace {

using C = TabletopCharacter;
using Leaves = std::vector<XmlLeaf>;

constexpr std::string_view string = "string", number = "number";

void add(Leaves& l, std::string path, std::string_view type, std::string text) {
    l.push_back({std::move(path), type, std::move(text)});
}
// Empty text adds no leaf, so an unset field is absent from the document instead of present and
// blank.
void add_text(Leaves& l, std::string path, const std::string& text) {
    if (!text.empty()) add(l, std::move(path), string, text);
}
void add_number(Leaves& l, std::string path, int value) {
    add(l, std::move(path), number, std::to_string(value));
}
// An unset value adds no leaf. The dereferenced value is an int, so the inner call goes to the
// overload above and not back to this one.
void add_number(Leaves& l, std::string path, const std::optional<int>& value) {
    if (value) add_number(l, std::move(path), *value);
}

// List entries are named id-00001, id-00002, ...
std::string list_entry(std::string_view list, std::size_t index) {
    // Entries count from 1 while index counts from 0: index 11 gives n = 12, three zeros go in
    // front, and the entry is named id-00012.
    std::string n = std::to_string(index + 1);
    // The inner min keeps the unsigned subtraction from wrapping below zero for a number longer
    // than five digits; 123456 gets no zeros and is written whole.
    n.insert(0, 5 - std::min<std::size_t>(5, n.size()), '0');
    return std::string(list) + "/id-" + n + "/";
}

// The six abilities under the ruleset's names, in the record's order.
constexpr std::array<std::string_view, 6> ability_names{"strength",  "intelligence", "wisdom",
                                                        "dexterity", "constitution", "charisma"};

// The ten saves of the sheet and the 2nd Edition save each takes.
struct SaveRow {
    std::string_view name;
    int TabletopSaves::*save;
};
// Five fields feed the ten rows: a rod_staff_wand of 14 shows up as 14 under rod, staff and wand
// alike.
constexpr std::array<SaveRow, 10> save_rows{{
    {"paralyzation", &TabletopSaves::paralyzation_poison_death},
    {"poison", &TabletopSaves::paralyzation_poison_death},
    {"death", &TabletopSaves::paralyzation_poison_death},
    {"rod", &TabletopSaves::rod_staff_wand},
    {"staff", &TabletopSaves::rod_staff_wand},
    {"wand", &TabletopSaves::rod_staff_wand},
    {"petrification", &TabletopSaves::petrification_polymorph},
    {"polymorph", &TabletopSaves::petrification_polymorph},
    {"breath", &TabletopSaves::breath_weapon},
    {"spell", &TabletopSaves::spell},
}};

struct Coin {
    std::string_view name;
    std::optional<int> TabletopMoney::*amount;
};
// The position here becomes the slot number in add_combat, PP in slot1 through CP in slot5, so
// reordering the rows moves coins on the sheet.
constexpr std::array<Coin, 5> coins{{
    {"PP", &TabletopMoney::platinum},
    {"GP", &TabletopMoney::gold},
    {"EP", &TabletopMoney::electrum},
    {"SP", &TabletopMoney::silver},
    {"CP", &TabletopMoney::copper},
}};

// Indexed by a thief skill's value, so the order must follow that numbering. A name too many fails
// to compile, but one too few leaves an empty name at the end.
constexpr std::array<std::string_view, thief_skill_count> thief_skill_names{
    "Pick Pockets",    "Open Locks",   "Find/Remove Traps", "Move Silently",
    "Hide in Shadows", "Detect Noise", "Climb Walls",       "Read Languages"};

void add_details(const C& c, Leaves& l) {
    add_text(l, "name", c.name);
    add_text(l, "race", c.race);
    add_text(l, "alignment", c.alignment);
    add_text(l, "gender", c.sex);
    if (c.age) add_text(l, "age", std::to_string(*c.age));
    if (c.height_in) add_text(l, "height", height_text(*c.height_in));
    if (c.weight_lb) add_text(l, "weight", std::to_string(*c.weight_lb) + " lbs");
    add_number(l, "exp", c.total_experience());
    // Experience already handed out: none is waiting to be given.
    add_number(l, "xpgranted", c.total_experience());
    for (std::size_t i = 0; i < c.classes.size(); ++i) {
        const TabletopClass& k = c.classes[i];
        const std::string at = list_entry("classes", i);
        add_text(l, at + "name", k.name);
        add_number(l, at + "level", k.level);
        add_number(l, at + "exp", k.experience);
        add_number(l, at + "expneeded", k.next_level_experience);
        add_number(l, at + "classactive", 1);
    }
}

// Each ability gets three score leaves, then the figures that belong to it alone. The index a is
// in the record's order, which c.scores and ability_names share.
void add_abilities(const C& c, Leaves& l) {
    // The ruleset's own order, Str, Dex, Con, Int, Wis, Cha.
    for (const std::size_t a : {0u, 3u, 4u, 1u, 2u, 5u}) {
        const std::string at = "abilities/" + std::string(ability_names[a]) + "/";
        // No adjustment of the ruleset's: the score taken as it is.
        add_number(l, at + "base", c.scores[a]);
        add_number(l, at + "score", c.scores[a]);
        add_number(l, at + "total", c.scores[a]);
        // The labels are record indexes, not places in the loop: case 3 is dexterity though it
        // comes second.
        switch (a) {
            case 0:
                // Exceptional strength is optional: at 76 all three leaves read 76, and without it
                // none of them is written.
                add_number(l, at + "percentbase", c.exceptional_strength);
                add_number(l, at + "percent", c.exceptional_strength);
                add_number(l, at + "percenttotal", c.exceptional_strength);
                add_number(l, at + "hitadj", leading_integer(c.str_hit));
                add_number(l, at + "dmgadj", leading_integer(c.str_damage));
                add_number(l, at + "weightallow", c.str_weight_allowance);
                add_number(l, at + "maxpress", c.str_max_press);
                add_text(l, at + "opendoors", c.str_open_doors);
                add_number(l, at + "bendbars", c.str_bend_bars);
                break;
            case 3:
                add_number(l, at + "reactionadj", leading_integer(c.dex_reaction));
                if (c.dex_missile) add_number(l, at + "hitadj", leading_integer(*c.dex_missile));
                add_number(l, at + "defenseadj", leading_integer(c.dex_defense));
                break;
            case 4:
                add_text(l, at + "hitpointadj", c.con_hit_points);
                add_number(l, at + "systemshock", c.con_system_shock);
                add_number(l, at + "resurrectionsurvival", c.con_resurrection);
                add_number(l, at + "poisonadj", leading_integer(c.con_poison_save));
                break;
            case 1:
                add_number(l, at + "languages", c.int_languages);
                add_number(l, at + "spelllevel", c.int_spell_level);
                add_number(l, at + "learn", c.int_learn_spell);
                // A negative limit stands for no limit and is written as All; 9 is written as 9,
                // and an unset limit leaves maxlevel out.
                if (c.int_max_spells)
                    add_text(l, at + "maxlevel",
                             *c.int_max_spells < 0 ? std::string("All")
                                                   : std::to_string(*c.int_max_spells));
                if (c.int_illusion_immunity) add_text(l, at + "illusion", *c.int_illusion_immunity);
                break;
            case 2:
                add_number(l, at + "magicdefenseadj", c.wis_magic_defense);
                add_number(l, at + "failure", c.wis_spell_failure);
                if (c.wis_bonus_spells) add_text(l, at + "spellbonus", *c.wis_bonus_spells);
                break;
            case 5:
                add_number(l, at + "maxhench", c.cha_henchmen);
                add_number(l, at + "loyalty", c.cha_loyalty);
                add_number(l, at + "reaction", c.cha_reaction);
                break;
        }
    }
}

void add_combat(const C& c, Leaves& l) {
    // The ruleset adds the parts up again; a total it cannot split is all "rolled".
    add_number(l, "hp/base", c.hit_points_rolled.value_or(c.hit_points_max));
    // The two fallbacks work as a pair: a maximum of 24 with neither part known gives base 24 and
    // conmod 0, while a known split of 20 and 4 gives those. Both times the parts come to
    // hp/total.
    add_number(l, "hp/conmod", c.hit_points_constitution.value_or(0));
    add_number(l, "hp/total", c.hit_points_max);
    // The sheet stores damage taken and not what is left: a maximum of 24 with 17 remaining is
    // written as 7 wounds.
    add_number(l, "hp/wounds", c.hit_points_max - c.hit_points_current);
    // Without an Armour Class the whole defenses group is left out. When only the base is unset it
    // becomes 10, the unarmoured value of these rules.
    if (c.armour_class) {
        add_number(l, "defenses/ac/base", c.armour_class_base.value_or(10));
        add_number(l, "defenses/ac/shield", c.armour_class_shield);
        add_number(l, "defenses/ac/total", *c.armour_class);
    }
    add_number(l, "combat/thaco/score", c.thac0);
    add_number(l, "speed/base", c.movement);
    add_number(l, "speed/total", c.movement);
    for (const SaveRow& s : save_rows) {
        const std::string at = "saves/" + std::string(s.name) + "/";
        add_number(l, at + "base", c.saves.*s.save);
        add_number(l, at + "score", c.saves.*s.save);
    }
    // The slot number comes from the place in the table, not from a count of coins found: a
    // character with only gold fills slot2 and has no slot1. A recorded amount of 0 still gets its
    // slot.
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const std::optional<int>& amount = c.money.*coins[i].amount;
        if (!amount) continue;
        const std::string at = "coins/slot" + std::to_string(i + 1) + "/";
        add_text(l, at + "name", std::string(coins[i].name));
        add_number(l, at + "amount", *amount);
    }
}

void add_proficiencies(const C& c, Leaves& l) {
    int weapon_used = 0, nonweapon_used = 0;
    for (const auto& w : c.weapon_proficiencies) weapon_used += w.slots;
    for (const auto& p : c.nonweapon_proficiencies) nonweapon_used += p.slots;
    add_number(l, "proficiencies/weapon/max", c.weapon_slots);
    add_number(l, "proficiencies/weapon/used", weapon_used);
    add_number(l, "proficiencies/weapon/penalty", c.nonproficiency_penalty);
    add_number(l, "proficiencies/nonweapon/max", c.nonweapon_slots);
    add_number(l, "proficiencies/nonweapon/used", nonweapon_used);
    for (std::size_t i = 0; i < c.weapon_proficiencies.size(); ++i) {
        const TabletopWeaponProficiency& w = c.weapon_proficiencies[i];
        const std::string at = list_entry("proficiencylist", i);
        add_text(l, at + "name", w.name);
        add_number(l, at + "hitadj", w.hit);
        add_number(l, at + "dmgadj", w.damage);
    }

    // One counter runs through nonweapon proficiencies, thief skills and ranger skills, because
    // all three share skilllist; after four proficiencies the first skill is id-00005. Restarting
    // it would give two entries the same path.
    std::size_t n = 0;
    for (const auto& p : c.nonweapon_proficiencies) {
        const std::string at = list_entry("skilllist", n++);
        add_text(l, at + "name", p.name);
        // The test also guards the two array lookups below. Name and number are already used by
        // then, so such an entry stays in the list with its name alone.
        if (p.ability < 0 || p.ability > 5) continue;  // a proficiency without a check
        const auto a = static_cast<std::size_t>(p.ability);
        add_text(l, at + "stat", std::string(ability_names[a]));
        add_number(l, at + "adj_mod", p.modifier);
        // The target is score plus modifier: dexterity 14 with -1 gives 13.
        add_number(l, at + "total", c.scores[a] + p.modifier);
    }
    std::vector<TabletopThiefSkill> skills = c.thief_skills;
    skills.insert(skills.end(), c.ranger_skills.begin(), c.ranger_skills.end());
    for (const TabletopThiefSkill& s : skills) {
        const std::string at = list_entry("skilllist", n++);
        add_text(l, at + "name", std::string(thief_skill_names[static_cast<std::size_t>(s.skill)]));
        add_text(l, at + "stat", "percent");
        // The parts and the total are written as recorded; nothing is summed here, so they agree
        // only if the record does.
        add_number(l, at + "base_check", s.base);
        add_number(l, at + "adj_class", s.points);
        add_number(l, at + "adj_stat", s.dexterity);
        add_number(l, at + "adj_racial", s.race);
        add_number(l, at + "adj_armor", s.armour);
        add_number(l, at + "total", s.total);
    }
    // The entry number is the place in c.languages, so an empty name writes nothing but still uses
    // its number up.
    for (std::size_t i = 0; i < c.languages.size(); ++i)
        add_text(l, list_entry("languagelist", i) + "name", c.languages[i]);
}

void add_spells_and_gear(const C& c, Leaves& l) {
    for (std::size_t i = 0; i < c.spells.size(); ++i) {
        const TabletopSpell& s = c.spells[i];
        const std::string at = list_entry("powers", i);
        add_text(l, at + "name", s.name);
        add_text(l, at + "type", s.wizard ? "Arcane" : "Divine");
        add_number(l, at + "level", s.level);
        add_text(l, at + (s.wizard ? "school" : "sphere"), s.school_or_sphere);
        add_number(l, at + "memorized", s.memorized ? 1 : 0);
    }
    add_number(l, "arcane/totalLevel", c.wizard_level);
    add_number(l, "divine/totalLevel", c.priest_level);
    for (std::size_t i = 0; i < c.equipment.size(); ++i) {
        const TabletopItem& item = c.equipment[i];
        const std::string at = list_entry("inventorylist", i);
        add_text(l, at + "name", item.name);
        using K = TabletopItem::Kind;
        // A shield passes the first two tests and becomes type Armor with subtype Shield. Kinds
        // outside these three get no type.
        if (item.kind == K::armour || item.kind == K::shield) add_text(l, at + "type", "Armor");
        if (item.kind == K::shield) add_text(l, at + "subtype", "Shield");
        if (item.kind == K::weapon) add_text(l, at + "type", "Weapon");
        // The price is handed to format_gp in whole hundredths. Rounding matters because 0.29 *
        // 100 comes out slightly under 29 in a double, and a plain cast would cut it to 28.
        if (item.cost_gp)
            add_text(l, at + "cost",
                     format_gp(static_cast<int>(std::lround(*item.cost_gp * 100))) + " gp");
        add_number(l, at + "count", item.count);
        // Adding 0.5 before the cast rounds to the nearest pound: 2.5 becomes 3 and 0.4 becomes 0.
        if (item.weight_lb) add_number(l, at + "weight", static_cast<int>(*item.weight_lb + 0.5));
        add_number(l, at + "carried", item.worn ? 2 : 1);
        add_number(l, at + "ac", item.armour_class);
        add_number(l, at + "bonus", item.shield_bonus);
    }
}

}  // namespace

// Gathers everything into one flat list and only then writes it, so the order of the add calls is
// the order of the groups in that list.
std::string fantasy_grounds_document(const TabletopCharacter& c) {
    Leaves leaves;
    add_details(c, leaves);
    add_abilities(c, leaves);
    add_combat(c, leaves);
    add_proficiencies(c, leaves);
    add_spells_and_gear(c, leaves);

    std::string out;
    XmlWriter w(out);
    w.open("root", {{"version", "3.3"}, {"release", "28|CoreRPG:4"}});
    w.open("character");
    w.leaves(leaves);
    w.close();
    w.close();
    return out;
}

}  // namespace vellamor
