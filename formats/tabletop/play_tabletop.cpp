// The ready-to-play character as the tabletop exports read it. Kept apart
// from the record's adapter: the play values come in over the record's.
#include <algorithm>
#include <array>
#include <string_view>

#include "formats/tabletop/tabletop_character.h"
#include "rules/play/play_character.h"

namespace vellamor {

namespace {

// The positions are the ability numbers used throughout the tabletop character: 0 Strength up to 5
// Charisma. The Roll20 writer turns the number back into a word with its own list, so both lists
// must keep this order.
constexpr std::array<std::string_view, 6> ability_words{"Strength",  "Intelligence", "Wisdom",
                                                        "Dexterity", "Constitution", "Charisma"};

// The match is exact, capitals included. A missing or unknown ability gives -1, and the Roll20
// writer then leaves the ability of that proficiency out.
int ability_index(const std::optional<std::string>& name) {
    if (!name) return -1;
    for (std::size_t i = 0; i < ability_words.size(); ++i)
        if (*name == ability_words[i]) return static_cast<int>(i);
    return -1;
}

// A key's position in thief_skill_keys is taken as the ThiefSkill value, so that table must follow
// the order of the enum. An unknown key gives nothing.
std::optional<ThiefSkill> thief_skill(std::string_view key) {
    for (int i = 0; i < thief_skill_count; ++i)
        if (key == thief_skill_keys[i]) return static_cast<ThiefSkill>(i);
    return std::nullopt;
}

// Copper pieces as the coins a purse holds: gold, silver and copper.
TabletopMoney coins(int cp) {
    TabletopMoney m;
    // 1234 copper pieces make 12 gold, 3 silver and 4 copper. A coin that comes to zero stays
    // unset, and a zero or negative amount sets none.
    if (cp / 100 > 0) m.gold = cp / 100;
    if (cp % 100 / 10 > 0) m.silver = cp % 100 / 10;
    if (cp % 10 > 0) m.copper = cp % 10;
    return m;
}

// The dice of every level: the first level's from the record, the later
// ones as they were rolled. Only a single class's add up plainly; a
// multi-class character's later levels share their dice among the classes.
void add_hit_dice(const PlayCharacter& play, TabletopCharacter& c) {
    // Without later rolls the split taken from the record still holds, so it is left as it is.
    if (play.hit_point_rolls.empty()) return;
    // The record's split is cleared before the early returns below, so a character whose dice
    // cannot be told apart ends with no split instead of an outdated one.
    c.hit_points_rolled.reset();
    c.hit_points_constitution.reset();
    for (TabletopClass& k : c.classes) k.hit_point_rolls.clear();
    if (c.classes.size() != 1) return;
    int later = 0, constitution = 0;
    std::vector<int> faces;
    for (const HitPointRoll& r : play.hit_point_rolls) {
        later += r.hit_points;
        // A level gained without a die keeps its Constitution part out of this sum; those points
        // end up in hit_points_rolled, which is worked out as the remainder.
        if (r.die) constitution += r.constitution;
        faces.push_back(r.roll);
    }
    // With 25 hit points and 17 from later levels, 8 remain for the first; a Constitution bonus of
    // 1 then makes its die a 7.
    const auto first =
        first_level_hit_points(play.record, play.rules, play.record.HitPoints - later);
    if (!first) return;
    faces.insert(faces.begin(), first->rolled);
    c.classes[0].hit_point_rolls = faces;
    c.hit_points_constitution = first->constitution + constitution;
    // Taken as the remainder, so that the two parts add up to the record's total: 25 points with 3
    // from Constitution give 22.
    c.hit_points_rolled = play.record.HitPoints - *c.hit_points_constitution;
}

}  // namespace

// The record's conversion runs first and the play values are written over it. What is not assigned
// below, such as the saves, the proficiency slots and the hit point totals, keeps the record's
// value.
TabletopCharacter tabletop_character(const PlayCharacter& play) {
    TabletopCharacter c = tabletop_character(play.record, play.rules);
    // Without its classes the play character holds nothing but the record.
    if (play.classes.empty()) return c;

    // The old list is kept for its hit point rolls. The new one must start empty, because its size
    // serves as the index into the old one.
    const std::vector<TabletopClass> from_record = std::move(c.classes);
    c.classes.clear();
    c.wizard_level.reset();
    c.priest_level.reset();
    for (const ClassLevel& k : play.classes) {
        TabletopClass t;
        t.name = k.name;
        t.level = k.level;
        t.experience = static_cast<int>(k.experience);
        if (k.experience_next_level)
            t.next_level_experience = static_cast<int>(*k.experience_next_level);
        t.wizard = k.group == ClassGroup::wizard;
        t.priest = k.base == BaseClass::cleric || k.base == BaseClass::druid;
        t.thief = k.base == BaseClass::thief || k.base == BaseClass::bard;
        // The class being built is not in the list yet, so the size is its own position. A class
        // beyond the record's list gets no rolls.
        if (c.classes.size() < from_record.size())
            t.hit_point_rolls = from_record[c.classes.size()].hit_point_rolls;
        // The first wizard class and the first priest class set the caster levels; a later one
        // does not replace them.
        if (t.wizard && !c.wizard_level) c.wizard_level = t.level;
        if (t.priest && !c.priest_level) c.priest_level = t.level;
        c.classes.push_back(std::move(t));
    }

    // Must follow the loop above: it writes the rolls into the finished classes and asks how many
    // there are.
    add_hit_dice(play, c);

    c.thac0 = play.attack.thac0;
    c.dex_missile = signed_text(play.attack.dexterity_missile);
    c.backstab_multiplier = play.attack.backstab_multiplier;
    c.armour_class = play.armor_class.value;
    c.armour_class_base = play.armor_class.base + play.armor_class.armour;
    c.armour_class_dexterity = play.armor_class.dexterity;
    if (play.armor_class.shield != 0) c.armour_class_shield = play.armor_class.shield;
    if (!play.armor_class.armour_worn.empty()) c.armour_name = play.armor_class.armour_worn;
    c.movement = play.movement.base;

    c.languages = play.languages.known;
    c.thief_skills.clear();
    for (const Skill& s : play.thief_skills) {
        const std::optional<ThiefSkill> skill = thief_skill(s.key);
        if (!skill) continue;
        c.thief_skills.push_back(
            {*skill, s.base, s.race, s.dexterity, s.armour, s.points, s.total});
    }
    if (play.thief_points_total > 0) c.thief_points_total = play.thief_points_total;
    c.ranger_skills.clear();
    for (const Skill& s : play.ranger_skills)
        if (const std::optional<ThiefSkill> skill = thief_skill(s.key))
            c.ranger_skills.push_back(
                {*skill, s.base, s.race, s.dexterity, s.armour, s.points, s.total});

    c.wizard_spells_per_day = play.spells.wizard_per_day;
    c.wizard_specialist = play.spells.school.has_value();
    c.spells.clear();
    // Each spellbook entry goes out as a level 1 wizard spell, with no school and not memorized.
    for (const std::string& name : play.spells.spellbook)
        c.spells.push_back({name, 1, true, {}, false});
    for (const std::string& name : play.spells.priest_spells) {
        const auto& prepared = play.spells.prepared_priest_spells;
        const bool memorized = std::find(prepared.begin(), prepared.end(), name) != prepared.end();
        c.spells.push_back({name, 1, false, {}, memorized});
    }

    c.weapon_proficiencies.clear();
    for (const WeaponProficiency& w : play.weapon_proficiencies) {
        TabletopWeaponProficiency t{w.weapon, w.slots, w.specialized, {}, {}};
        // The specialization holds the bonuses of one weapon, so they go only to the proficiency
        // that names it.
        if (w.specialized && play.specialization && play.specialization->weapon == w.weapon) {
            t.hit = play.specialization->hit;
            t.damage = play.specialization->damage;
        }
        c.weapon_proficiencies.push_back(std::move(t));
    }
    c.nonweapon_proficiencies.clear();
    for (const NonweaponProficiency& p : play.nonweapon_proficiencies)
        c.nonweapon_proficiencies.push_back(
            {p.name, p.slots, ability_index(p.ability), p.check_modifier.value_or(0)});

    c.equipment.clear();
    for (const Item& item : play.equipment) {
        TabletopItem t;
        // Each of the quantity bought: play gives the cost and weight of all of them.
        const int count = std::max(1, item.quantity);
        t.name = item.name;
        t.count = count;
        // The count is at least 1, so the division holds for a quantity of zero too. Twenty pieces
        // for 300 copper cost 300 / 100 / 20 = 0.15 gold each.
        t.cost_gp = item.cost_cp / 100.0 / count;
        if (item.weight_tenths_lb) t.weight_lb = *item.weight_tenths_lb / 10.0 / count;
        // The kind is told by name alone, worn armour before worn shield before weapon; an item
        // that matches none keeps its default kind.
        if (item.name == play.armor_class.armour_worn) {
            t.kind = TabletopItem::Kind::armour;
            t.worn = true;
            t.armour_class = play.armor_class.base + play.armor_class.armour;
        } else if (item.name == play.armor_class.shield_worn) {
            t.kind = TabletopItem::Kind::shield;
            t.worn = true;
            // The shield is held as a change to the Armour Class, where lower is better: -1 there
            // becomes a bonus of 1 here.
            t.shield_bonus = -play.armor_class.shield;
        } else if (std::any_of(play.weapon_proficiencies.begin(), play.weapon_proficiencies.end(),
                               [&](const WeaponProficiency& w) { return w.weapon == item.name; })) {
            t.kind = TabletopItem::Kind::weapon;
        }
        c.equipment.push_back(std::move(t));
    }
    // Without a sum left over the starting money counts. The whole purse is replaced, so the
    // record's gold does not remain beside it.
    c.money = coins(play.money_left_cp.value_or(play.starting_money_cp));
    return c;
}

}  // namespace vellamor
