/*
 * Writes a ready-to-play character as plain UTF-8 text, built up section by section in one string.
 * Names, abilities, hit points and money come from the record inside the character, the rest from
 * its play values. Small helpers sign, join and align the pieces; the tables line up only because
 * their captions and rows use the same widths. Sections with nothing to show are mostly left out,
 * but proficiencies and equipment always appear and read "to choose" or "to buy" until the choices
 * are made.
 */
#include "formats/play_sheet_text.h"

#include <array>
#include <string_view>

#include "platform/cp437.h"

namespace vellamor {

namespace {

// Zero gets a plus here, "+0", unlike signed_number() on the PDF pages, which writes a bare "0".
std::string signed_text(long value) {
    return value >= 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// The filling blanks are cut while the text is still code page 437, one byte to a character, and
// the rest is then converted.
std::string trimmed(std::string_view cp437) {
    while (!cp437.empty() && cp437.back() == ' ') cp437.remove_suffix(1);
    return cp437_to_utf8(std::string(cp437));
}

// An empty list reads "none", so callers can join without testing first.
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text.empty() ? "none" : text;
}

// "pick_pockets" as "Pick pockets".
std::string skill_label(std::string_view key) {
    std::string label(key);
    for (char& ch : label)
        if (ch == '_') ch = ' ';
    // The comparison sees the key after its underscores became blanks and before its capital is
    // set, so it must stay between those steps: "find_remove_traps" ends as "Find/remove traps".
    if (label == "find remove traps") label = "find/remove traps";
    // An empty label has no first letter to change, hence the test. The shift suits a small ASCII
    // letter, which the key has to begin with.
    if (!label.empty()) label[0] = static_cast<char>(label[0] - 'a' + 'A');
    return label;
}

// Fills on the right up to the width, counted in bytes, which matches the columns for ASCII text.
// A longer text is not cut and pushes the rest of its line along.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// The counterpart for figures: blanks go in front, so units stand under units, as 7 in a width of
// 2 gives " 7".
std::string right(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// Adds nothing at all for an empty list, not even the title, so the caller needs no test. A points
// value of 0 leaves out the note after the title.
void skills(std::string& out, const char* title, const std::vector<Skill>& list, int points) {
    if (list.empty()) return;
    out += std::string("\n") + title;
    if (points > 0) out += " (" + std::to_string(points) + " discretionary points)";
    // The captions are spaced to the widths used in the rows: 20 for the name, then 5, 6, 6, 8, 7
    // and 7. A change to one has to be made in the other.
    out += "\n  " + padded("", 20) + " base  race   Dex  armour points  total\n";
    for (const Skill& s : list)
        out += "  " + padded(skill_label(s.key), 20) + right(std::to_string(s.base), 5) +
               right(signed_text(s.race), 6) + right(signed_text(s.dexterity), 6) +
               right(signed_text(s.armour), 8) + right(std::to_string(s.points), 7) +
               right(std::to_string(s.total) + "%", 7) + "\n";
}

// The count stands before the level, and zeros are written too: {2, 0, 1} gives "2 1st, 0 2nd, 1
// 3rd".
std::string per_day(const std::vector<int>& counts) {
    std::string text;
    static constexpr std::array<const char*, 9> levels{"1st", "2nd", "3rd", "4th", "5th",
                                                       "6th", "7th", "8th", "9th"};
    // The second limit keeps the index inside the nine names; counts beyond the ninth level are
    // not written.
    for (std::size_t i = 0; i < counts.size() && i < levels.size(); ++i)
        text += (text.empty() ? "" : ", ") + std::to_string(counts[i]) + " " + levels[i];
    return text;
}

}  // namespace

// The sections are appended in the order they are read; nothing already written is changed later,
// so a section can be moved as a whole with its own line breaks.
std::string play_sheet_text(const PlayCharacter& p) {
    const CharacterRecord& r = p.record;
    std::string out;
    out += cp437_to_utf8(r.CharacterName) + ": " + trimmed(r.RaceName) + " " +
           trimmed(r.ClassName) + ", " + trimmed(r.SexName) + ", " + trimmed(r.AlignmentName) +
           " (" + std::string(rule_set_name(p.rules)) + " rules)\n";
    out += "Age " + std::to_string(r.Age) + ", height " + std::to_string(r.Height) +
           " in, weight " + std::to_string(r.Weight) + " lb\n";
    // One line for each class, so a character with several gets its level and experience in each.
    // The next level is left out when there is none.
    for (const ClassLevel& c : p.classes) {
        out += c.name + " level " + std::to_string(c.level) + ", experience " +
               std::to_string(c.experience);
        if (c.experience_next_level)
            out += " (next level at " + std::to_string(*c.experience_next_level) + ")";
        if (c.experience_bonus) out += ", +10% experience";
        out += "\n";
    }

    out += "\nHit points " + std::to_string(r.HitPoints) + "\n";
    const ArmorClass& ac = p.armor_class;
    // Opens a bracket that shows how the armour class comes about. Armour and shield join it only
    // when worn, so it is closed after both tests.
    out +=
        "Armour class " + std::to_string(ac.value) + " (10, Dexterity " + signed_text(ac.dexterity);
    if (!ac.armour_worn.empty()) out += ", " + ac.armour_worn + " " + signed_text(ac.armour);
    if (!ac.shield_worn.empty()) out += ", " + ac.shield_worn + " " + signed_text(ac.shield);
    out += ")\n";
    const Attack& a = p.attack;
    out += "THAC0 " + std::to_string(a.thac0) + " (Strength " + signed_text(a.strength_hit) +
           " to hit, " + signed_text(a.strength_damage) + " damage; Dexterity " +
           signed_text(a.dexterity_missile) + " with missiles)\n";
    if (a.backstab_multiplier)
        out += "Backstab: damage x" + std::to_string(*a.backstab_multiplier) + "\n";
    const Movement& m = p.movement;
    out += "Movement " + std::to_string(m.rate);
    // The base rate and the load depend on what is carried, so they are shown only once the
    // equipment has been chosen; before that the rate stands alone.
    if (p.choices_made)
        out += " (base " + std::to_string(m.base) + ", carrying " + format_lb(m.carried_tenths_lb) +
               " lb: " + m.encumbrance + ")";
    out += "\n";
    if (p.infravision_ft) out += "Infravision " + std::to_string(*p.infravision_ft) + " ft\n";

    out += "\nAbilities\n";
    out += "  Str " + right(std::to_string(r.Strength), 2);
    // An exceptional figure of 0 means no stroke, and 100 is written as two zeros: 93 gives "/93"
    // and 100 gives "/00".
    if (r.ExceptionalStr > 0)
        out += "/" + (r.ExceptionalStr >= 100 ? std::string("00")
                                              : right(std::to_string(r.ExceptionalStr), 2));
    out += "  hit/damage " + cp437_to_utf8(r.StrHitDam) + ", weight allowance " +
           std::to_string(r.StrWeightAllow) + " lb, max press " + std::to_string(r.StrMaxPress) +
           " lb, open doors " + cp437_to_utf8(r.StrOpenDoors) + ", bend bars " +
           std::to_string(r.StrBendBars) + "%\n";
    out += "  Int " + right(std::to_string(r.Intelligence), 2) + "  languages " +
           std::to_string(r.IntLanguages);
    // A spell level of 0 leaves out the chance to learn and the maximum as well. A maximum below
    // zero stands for no limit and is written "all".
    if (r.IntSpellLevel > 0)
        out += ", spell level " + std::to_string(r.IntSpellLevel) + ", learn spell " +
               std::to_string(r.IntLearnSpell) + "%, max spells " +
               (r.IntMaxSpells < 0 ? std::string("all") : std::to_string(r.IntMaxSpells));
    out += "\n";
    // This adjustment is a number in the record and gets its sign here; the Dexterity and
    // Constitution ones below are texts and are only converted.
    out += "  Wis " + right(std::to_string(r.Wisdom), 2) + "  magic defence " +
           signed_text(r.WisMagicAdj) + "\n";
    out += "  Dex " + right(std::to_string(r.Dexterity), 2) + "  reaction " +
           cp437_to_utf8(r.DexReactionAdj) + ", defence " + cp437_to_utf8(r.DexDefensiveAdj) + "\n";
    out += "  Con " + right(std::to_string(r.Constitution), 2) + "  hit points " +
           cp437_to_utf8(r.ConHpAdj) + ", system shock " + std::to_string(r.ConSystemShock) +
           "%, resurrection " + std::to_string(r.ConResurrection) + "%, poison " +
           cp437_to_utf8(r.ConPoisonSave) + "\n";
    out += "  Cha " + right(std::to_string(r.Charisma), 2) + "  henchmen " +
           std::to_string(r.ChaHenchmen) + ", loyalty " + cp437_to_utf8(r.ChaLoyaltyBase) +
           ", reaction " + cp437_to_utf8(r.ChaReactionAdj) + "\n";

    out += "\nSaving throws\n";
    const SavingThrows& s = p.saving_throws;
    const SavingThrowBonuses& b = p.saving_throw_bonuses;
    // Writes one row straight into the sheet. A missing bonus leaves the row at its number, while
    // a bonus of 0 would still show as "+0"; the last argument names what the bonus is limited to
    // and is empty by default.
    auto save = [&](const char* name, int value, std::optional<int> bonus,
                    const char* against = "") {
        out += "  " + padded(name, 36) + right(std::to_string(value), 3);
        if (bonus) out += "   " + signed_text(*bonus) + std::string(against);
        out += "\n";
    };
    save("Paralyzation, poison, death magic", s.paralyzation_poison_death, b.poison, " vs poison");
    save("Rod, staff, wand", s.rod_staff_wand, b.rod_staff_wand);
    // Petrification and breath have no racial bonus to read, so they pass none.
    save("Petrification, polymorph", s.petrification_polymorph, std::nullopt);
    save("Breath weapon", s.breath_weapon, std::nullopt);
    save("Spell", s.spell, b.spell);

    if (!p.racial_abilities.empty()) {
        out += "\nRacial abilities\n";
        for (const RacialAbility& ability : p.racial_abilities)
            out += "  " + ability.name + ": " + ability.value + "\n";
    }

    const Languages& l = p.languages;
    out += "\nLanguages (" + std::to_string(l.count) + "): " + joined(l.known);
    // The size is cast because it is unsigned and the count is an int. With 2 known out of 4 the
    // line ends "and 2 to choose"; when as many are known as counted, nothing is added.
    if (static_cast<int>(l.known.size()) < l.count)
        out += " and " + std::to_string(l.count - static_cast<int>(l.known.size())) + " to choose";
    out += "\n  may learn: " + joined(l.may_learn) + "\n";

    skills(out, "Thief skills", p.thief_skills, p.thief_points_total);
    // The 0 suppresses the note on points to spend, which belongs to thieves.
    skills(out, "Ranger skills", p.ranger_skills, 0);

    if (!p.turn_undead.empty()) {
        out += "\nTurn undead\n";
        for (const TurnUndead& t : p.turn_undead)
            out += "  " + padded(t.undead, 20) + t.result + "\n";
    }

    const Spells& sp = p.spells;
    // Either caster opens the section, and each line inside tests for its own data, so a character
    // who is both gets both sets.
    if (!sp.wizard_per_day.empty() || !sp.priest_per_day.empty()) {
        out += "\nSpells\n";
        if (!sp.wizard_per_day.empty())
            out += "  Wizard spells a day: " + per_day(sp.wizard_per_day) + "\n";
        // The opposed schools depend on the school and share its line; an empty list there reads
        // "none".
        if (sp.school)
            out += "  School: " + *sp.school + "; opposed: " + joined(sp.opposition_schools) + "\n";
        if (!sp.spellbook.empty()) out += "  Spellbook: " + joined(sp.spellbook) + "\n";
        if (!sp.priest_per_day.empty())
            out += "  Priest spells a day: " + per_day(sp.priest_per_day) + "\n";
        // The first-level priest spells are listed only together with the spheres, in that order.
        if (!sp.spheres.empty()) {
            std::vector<std::string> spheres;
            for (const Sphere& sphere : sp.spheres)
                spheres.push_back(sphere.name + (sphere.major ? "" : " (minor)"));
            out += "  Spheres: " + joined(spheres) + "\n";
            out += "  First-level spells: " + joined(sp.priest_spells) + "\n";
        }
        if (!sp.prepared_priest_spells.empty())
            out += "  Prayed for: " + joined(sp.prepared_priest_spells) + "\n";
    }

    out += "\nWeapon proficiencies (" + std::to_string(p.weapon_slots) + " slots): ";
    // Until the choices are made the slot count is followed by "to choose"; afterwards an empty
    // list reads "none", so the two cases stay apart.
    if (!p.choices_made) {
        out += "to choose\n";
    } else {
        std::vector<std::string> weapons;
        for (const WeaponProficiency& w : p.weapon_proficiencies)
            weapons.push_back(w.weapon + (w.specialized ? " (specialized)" : ""));
        out += joined(weapons) + "\n";
    }
    // Stands outside the test above, so a specialization is written whenever the character has
    // one. Attacks a round are added only if their text is not empty.
    if (p.specialization)
        out += "  Specialization: " + p.specialization->weapon + ", " +
               signed_text(p.specialization->hit) + " to hit, " +
               signed_text(p.specialization->damage) + " damage" +
               (p.specialization->attacks_per_round.empty()
                    ? ""
                    : ", " + p.specialization->attacks_per_round + " attacks a round") +
               "\n";
    out += "Nonweapon proficiencies (" + std::to_string(p.nonweapon_slots) + " slots): ";
    if (!p.choices_made) {
        out += "to choose\n";
    } else {
        std::vector<std::string> names;
        for (const NonweaponProficiency& n : p.nonweapon_proficiencies) {
            std::string text = n.name;
            // The ability is cut to three letters: "Dexterity" with a check of 12 reads "(Dex
            // 12)". A proficiency without a check shows its name alone.
            if (n.check)
                text += " (" + n.ability->substr(0, 3) + " " + std::to_string(*n.check) + ")";
            names.push_back(text);
        }
        out += joined(names) + "\n";
    }

    // The record's money is already in gold pieces and is written as it is; the remainder is held
    // in the smaller coin and goes through format_gp().
    out += "\nMoney " + std::to_string(r.Money) + " gp";
    if (p.money_left_cp) out += ", " + format_gp(*p.money_left_cp) + " gp left";
    out += "\nEquipment: ";
    if (!p.choices_made) {
        out += "to buy\n";
    } else {
        std::vector<std::string> items;
        // The bracket opens with the cost and is closed only when the item is stored, so that a
        // known weight can still go inside it. A single item shows no quantity.
        for (const Item& i : p.equipment) {
            std::string text = (i.quantity > 1 ? std::to_string(i.quantity) + " " : "") + i.name +
                               " (" + format_gp(i.cost_cp) + " gp";
            if (i.weight_tenths_lb) text += ", " + format_lb(*i.weight_tenths_lb) + " lb";
            items.push_back(text + ")");
        }
        out += joined(items) + "\n";
    }
    return out;
}

}  // namespace vellamor
