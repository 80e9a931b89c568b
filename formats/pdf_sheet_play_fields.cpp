// What the play values' pages show, block by block.
#include <algorithm>

#include "formats/pdf_sheet_fields.h"

namespace vellamor::pdf_sheet {

namespace {

// Takes a long long so that wider values and plain ints share one helper. The unnamed namespace
// keeps it apart from the number() of the record's fields, which lives in the same outer
// namespace.
std::string number(long long value) {
    return std::to_string(value);
}

// The first test must stay first: 11 ends in 1 but reads "11th", while 21 falls through to "21st".
std::string ordinal(int n) {
    const char* suffix = n % 100 >= 11 && n % 100 <= 13 ? "th"
                         : n % 10 == 1                  ? "st"
                         : n % 10 == 2                  ? "nd"
                         : n % 10 == 3                  ? "rd"
                                                        : "th";
    return number(n) + suffix;
}

// An empty list gives an empty string, not "none", so the callers here test for emptiness before
// they join.
std::string joined(const std::vector<std::string>& items, const char* between = ", ") {
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty()) text += between;
        text += item;
    }
    return text;
}

// "pick_pockets" -> "Pick Pockets"; "find_remove_traps" -> "Find/Remove Traps".
std::string skill_name(std::string_view key) {
    // The general rule knows only blanks between words and would give "Find Remove Traps", so the
    // stroke needs this case.
    if (key == "find_remove_traps") return "Find/Remove Traps";
    std::string name;
    bool start = true;
    for (const char c : key) {
        if (c == '_') {
            name += ' ';
            start = true;
        } else {
            // The shift works on ASCII small letters only, so each word of a key has to begin with
            // a to z: 'p' becomes 'P'.
            name += start ? static_cast<char>(c - 'a' + 'A') : c;
            start = false;
        }
    }
    return name;
}

// Spells a day by spell level: "1st 2, 2nd 1".
std::string per_day(const std::vector<int>& counts) {
    std::vector<std::string> parts;
    // The position is the spell level less one, so a level without spells is skipped but still
    // counted: {2, 0, 1} gives "1st 2, 3rd 1". A list of zeros gives "none".
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] > 0)
            parts.push_back(ordinal(static_cast<int>(i) + 1) + " " + number(counts[i]));
    return parts.empty() ? "none" : joined(parts);
}

// An empty name means nothing is worn, and the adjustment is then ignored; "Shield" with 1 gives
// "Shield +1".
std::string worn(const std::string& what, int adjustment) {
    return what.empty() ? "none" : what + " " + signed_number(adjustment);
}

// The fixed cells come first and the optional ones after them, so a character without backstab,
// infravision or specialization simply has fewer cells. The load adds the encumbrance name only
// when there is one.
Block combat(const PlayCharacter& p) {
    // The braces fill Block in the order of its members: shape, heading, fields, columns, rows,
    // blank lines. A member added or moved in the struct shifts the values in each of these lists.
    Block b{Block::Shape::cells, "Combat", {}, {}, {}, 0};
    const Attack& a = p.attack;
    const ArmorClass& ac = p.armor_class;
    b.fields = {
        {"THAC0", number(a.thac0)},
        {"Strength Hit Adj", signed_number(a.strength_hit)},
        {"Strength Damage Adj", signed_number(a.strength_damage)},
        {"Missile Adj (Dexterity)", signed_number(a.dexterity_missile)},
        {"Armour Class", number(ac.value)},
        {"Unarmoured, Dexterity Adj", number(ac.base) + ", " + signed_number(ac.dexterity)},
        {"Armour", worn(ac.armour_worn, ac.armour)},
        {"Shield", worn(ac.shield_worn, ac.shield)},
        {"Base Movement", number(p.movement.base)},
        {"Movement Carrying", number(p.movement.rate)},
        {"Load", p.movement.encumbrance.empty()
                     ? format_lb(p.movement.carried_tenths_lb) + " lb"
                     : format_lb(p.movement.carried_tenths_lb) + " lb, " + p.movement.encumbrance}};
    // The test is whether a multiplier is present, not how large it is; 3 is written "x3".
    if (a.backstab_multiplier)
        b.fields.push_back({"Backstab", "x" + number(*a.backstab_multiplier)});
    if (p.infravision_ft) b.fields.push_back({"Infravision", number(*p.infravision_ft) + " ft"});
    // The permission decides whether the cell appears at all; the weapon replaces "may specialize"
    // once one is chosen.
    if (p.may_specialize)
        b.fields.push_back(
            {"Specialization", p.specialization ? p.specialization->weapon : "may specialize"});
    return b;
}

Block classes(const PlayCharacter& p) {
    Block b{Block::Shape::table,
            "Classes",
            {},
            {"Class", "Group", "Level", "Experience", "Next Level", "10% Bonus"},
            {},
            0};
    // One row for each class, its six cells in the order of the captions above. A class with no
    // next level to reach shows "-".
    for (const ClassLevel& c : p.classes)
        b.rows.push_back({c.name, std::string(class_group_name(c.group)), number(c.level),
                          number(c.experience),
                          c.experience_next_level ? number(*c.experience_next_level) : "-",
                          c.experience_bonus ? "yes" : "no"});
    return b;
}

Block hit_points(const PlayCharacter& p) {
    // The total in the heading is the record's own figure, not a sum of the rows below it.
    Block b{Block::Shape::table,
            "Hit Points by Level (" + number(p.record.HitPoints) + " in all)",
            {},
            {"Class", "Level", "Die", "Roll", "Constitution", "Added"},
            {},
            0};
    // A level without a die shows "fixed" in its place; a die of 8 shows "d8".
    for (const HitPointRoll& r : p.hit_point_rolls)
        b.rows.push_back({r.class_key, number(r.level), r.die ? "d" + number(*r.die) : "fixed",
                          number(r.roll), signed_number(r.constitution), number(r.hit_points)});
    return b;
}

Block saves(const PlayCharacter& p) {
    const SavingThrows& s = p.saving_throws;
    const SavingThrowBonuses& bonus = p.saving_throw_bonuses;
    // Keeps a missing bonus apart from a bonus of nothing: no value gives "-", while a held 0
    // gives "0".
    const auto shown = [](const std::optional<int>& v) { return v ? signed_number(*v) : "-"; };
    // The first row covers three kinds of throw but its bonus only one, hence the words "against
    // poison". The rows for petrification and breath have no bonus to read and show a fixed dash.
    return {Block::Shape::table,
            "Saving Throws",
            {},
            {"Saving Throw", "Roll", "Racial Bonus"},
            {{"Paralyzation, Poison, Death Magic", number(s.paralyzation_poison_death),
              bonus.poison ? signed_number(*bonus.poison) + " against poison" : "-"},
             {"Rod, Staff or Wand", number(s.rod_staff_wand), shown(bonus.rod_staff_wand)},
             {"Petrification or Polymorph", number(s.petrification_polymorph), "-"},
             {"Breath Weapon", number(s.breath_weapon), "-"},
             {"Spell", number(s.spell), shown(bonus.spell)}},
            0};
}

// Serves both thieves and rangers. The flag adds the Points column and its cell, giving seven
// columns instead of six.
Block skills(const char* heading, const std::vector<Skill>& list, bool with_points) {
    Block b{
        Block::Shape::table, heading, {}, {"Skill", "Base", "Race", "Dexterity", "Armour"}, {}, 0};
    // Points goes in before Total here and in each row below; both tests must agree, or the cells
    // no longer stand under their captions.
    if (with_points) b.columns.push_back("Points");
    b.columns.push_back("Total");
    for (const Skill& k : list) {
        std::vector<std::string> row = {skill_name(k.key), number(k.base) + "%",
                                        signed_number(k.race), signed_number(k.dexterity),
                                        signed_number(k.armour)};
        if (with_points) row.push_back(number(k.points));
        row.push_back(number(k.total) + "%");
        b.rows.push_back(std::move(row));
    }
    return b;
}

// Adds a line only for what the character has, so a wizard gets no priest lines. The spellbook is
// not among them: it is a choice block of its own in play_blocks().
Block spells(const PlayCharacter& p) {
    const Spells& s = p.spells;
    Block b{Block::Shape::lines, "Spells", {}, {}, {}, 0};
    if (!s.wizard_per_day.empty())
        b.fields.push_back({"Wizard Spells a Day", per_day(s.wizard_per_day)});
    if (s.school) b.fields.push_back({"School", *s.school});
    if (!s.opposition_schools.empty())
        b.fields.push_back({"Opposition Schools", joined(s.opposition_schools)});
    if (!s.priest_per_day.empty()) {
        std::string text = per_day(s.priest_per_day);
        // The bonus is mentioned only if some level has one; without this test a list of zeros
        // would read "Wisdom's bonus none".
        if (std::any_of(s.priest_wisdom_bonus.begin(), s.priest_wisdom_bonus.end(),
                        [](int n) { return n > 0; }))
            text += " (Wisdom's bonus " + per_day(s.priest_wisdom_bonus) + ")";
        b.fields.push_back({"Priest Spells a Day", text});
    }
    if (!s.spheres.empty()) {
        std::vector<std::string> names;
        for (const Sphere& sphere : s.spheres)
            names.push_back(sphere.name + (sphere.major ? "" : " (minor)"));
        b.fields.push_back({"Spheres", joined(names)});
    }
    if (!s.priest_spells.empty()) b.fields.push_back({"Priest Spells", joined(s.priest_spells)});
    // Prayers are a choice, so they wait until the choices are made, unlike the lists above them.
    if (p.choices_made && !s.prepared_priest_spells.empty())
        b.fields.push_back({"Prayed For", joined(s.prepared_priest_spells)});
    return b;
}

// A choice block: the choices as lines when they were made, else ruled blank.
Block choice(std::string heading, std::vector<Field> made, bool choices_made, int blank) {
    // Made choices give a lines block, which may be empty. Otherwise the list handed in is dropped
    // and the block is ruled, with at least one line even for a character with 0 slots.
    if (choices_made) return {Block::Shape::lines, std::move(heading), std::move(made), {}, {}, 0};
    return {Block::Shape::ruled, std::move(heading), {}, {}, {}, std::max(blank, 1)};
}

std::string slots(int n) {
    return number(n) + (n == 1 ? " slot" : " slots");
}

}  // namespace

// Only a value above zero needs a sign added: 2 gives "+2", 0 stays "0", and a negative number
// brings its own minus.
std::string signed_number(int value) {
    return value > 0 ? "+" + number(value) : number(value);
}

// The order of the pushes is the order on the pages. Combat, classes, saves, languages, both
// proficiency blocks and equipment always appear; the others need something to show.
std::vector<Block> play_blocks(const PlayCharacter& p) {
    std::vector<Block> blocks = {combat(p), classes(p)};
    if (!p.hit_point_rolls.empty()) blocks.push_back(hit_points(p));
    blocks.push_back(saves(p));
    if (!p.racial_abilities.empty()) {
        Block b{Block::Shape::lines, "Racial Abilities", {}, {}, {}, 0};
        for (const RacialAbility& a : p.racial_abilities) b.fields.push_back({a.name, a.value});
        blocks.push_back(std::move(b));
    }
    {
        // The extra languages Intelligence allows are named only when there are some: a count of 2
        // with a bonus of 3 reads "2 (Intelligence allows 3 more)".
        const Languages& l = p.languages;
        Block b{Block::Shape::lines, "Languages", {}, {}, {}, 0};
        b.fields.push_back({"Number Known", l.intelligence_bonus > 0
                                                ? number(l.count) + " (Intelligence allows " +
                                                      number(l.intelligence_bonus) + " more)"
                                                : number(l.count)});
        if (!l.known.empty()) b.fields.push_back({"Known", joined(l.known)});
        if (!l.may_learn.empty()) b.fields.push_back({"May Learn", joined(l.may_learn)});
        blocks.push_back(std::move(b));
    }
    const bool made = p.choices_made;
    if (!p.thief_skills.empty()) {
        Block b = skills("Thief Skills", p.thief_skills, true);
        // Until the choices are made the heading tells the player how many points are left to
        // spend; afterwards the Points column shows where they went.
        if (p.thief_points_total > 0 && !made)
            b.heading += " (" + number(p.thief_points_total) + " points to spend)";
        blocks.push_back(std::move(b));
    }
    if (!p.ranger_skills.empty()) blocks.push_back(skills("Ranger Skills", p.ranger_skills, false));
    if (!p.turn_undead.empty()) {
        Block b{Block::Shape::cells, "Turning Undead", {}, {}, {}, 0};
        for (const TurnUndead& t : p.turn_undead) b.fields.push_back({t.undead, t.result});
        blocks.push_back(std::move(b));
    }
    // Either kind of caster is enough for the block; spells() then sorts out which lines apply.
    if (!p.spells.wizard_per_day.empty() || !p.spells.priest_per_day.empty())
        blocks.push_back(spells(p));

    // The list is built whether or not the choices were made, and choice() decides if it is used.
    // The specialization follows the weapons as a line of its own.
    std::vector<Field> weapons;
    for (const WeaponProficiency& w : p.weapon_proficiencies)
        weapons.push_back({w.weapon, slots(w.slots) + (w.specialized ? ", specialized" : "")});
    if (p.specialization)
        weapons.push_back({"Specialization",
                           p.specialization->weapon + ": " + p.specialization->attacks_per_round +
                               " attacks a round, " + signed_number(p.specialization->hit) +
                               " to hit, " + signed_number(p.specialization->damage) + " damage"});
    // The slot count serves twice, in the heading and as the number of blank lines, so each slot
    // has a line to write on.
    blocks.push_back(choice("Weapon Proficiencies (" + slots(p.weapon_slots) + ")",
                            std::move(weapons), made, p.weapon_slots));

    std::vector<Field> nonweapon;
    for (const NonweaponProficiency& n : p.nonweapon_proficiencies) {
        std::string value = slots(n.slots);
        // The check is written only if both the ability and its number are known; otherwise the
        // value is the slots alone.
        if (n.ability && n.check) value += ", " + *n.ability + " check " + number(*n.check);
        nonweapon.push_back({n.name, value});
    }
    blocks.push_back(choice("Nonweapon Proficiencies (" + slots(p.nonweapon_slots) + ")",
                            std::move(nonweapon), made, p.nonweapon_slots));

    // Only a character with wizard spells gets a spellbook, ruled with six lines when it is still
    // to be chosen. Each spell in it is captioned as 1st level.
    if (!p.spells.wizard_per_day.empty()) {
        std::vector<Field> book;
        for (const std::string& spell : p.spells.spellbook) book.push_back({"1st level", spell});
        blocks.push_back(choice("Spellbook", std::move(book), made, 6));
    }

    // A quantity goes before the name only above one, and the weight is left off for an item that
    // has none recorded.
    std::vector<Field> gear;
    for (const Item& item : p.equipment)
        gear.push_back(
            {item.quantity > 1 ? number(item.quantity) + " " + item.name : item.name,
             format_gp(item.cost_cp) + " gp" +
                 (item.weight_tenths_lb ? ", " + format_lb(*item.weight_tenths_lb) + " lb"
                                        : std::string())});
    // Put in the heading rather than among the lines, so that the starting money is still shown
    // when the block is ruled blank.
    const std::string money = "Starting money " + format_gp(p.starting_money_cp) + " gp";
    // What is left makes sense only after buying, so it needs both the made choices and a recorded
    // amount.
    if (made && p.money_left_cp)
        gear.push_back({"Money Left", format_gp(*p.money_left_cp) + " gp"});
    Block equipment = choice("Equipment (" + money + ")", std::move(gear), made, 10);
    blocks.push_back(std::move(equipment));
    return blocks;
}

}  // namespace vellamor::pdf_sheet
