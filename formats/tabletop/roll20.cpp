// The Roll20 import file of the VTT Enhancement Suite (schema 3) for the
// "AD&D 2E Revised" sheet. The extension creates the attributes without
// running the sheet's workers, so every value the sheet would compute is
// written here, in the sheet's own notation, and the sheet's version is
// named so that it does not run its upgrades over the new character.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "formats/tabletop/json_writer.h"
#include "formats/tabletop/tabletop.h"

namespace vellamor {

namespace {

constexpr const char* sheet_version = "4.21.0";

using Text = std::optional<std::string>;
using C = TabletopCharacter;

Text number(int value) {
    return std::to_string(value);
}
// An unset value stays unset, and Attributes::add then writes no attribute for it.
Text number(const std::optional<int>& value) {
    if (!value) return std::nullopt;
    return std::to_string(*value);
}
// Empty text counts as no value, so it never makes an attribute by itself.
Text text(const std::string& value) {
    if (value.empty()) return std::nullopt;
    return value;
}

std::string ordinal(int n) {
    // The last two digits decide first, because 11, 12 and 13 take "th" in spite of their last
    // digit: 21 gives "21st", but 111 gives "111th".
    const int tens = n % 100;
    const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                         : n % 10 == 1              ? "st"
                         : n % 10 == 2              ? "nd"
                         : n % 10 == 3              ? "rd"
                                                    : "th";
    return std::to_string(n) + suffix;
}

// "18[54]", and 18/00 as "18[00]".
std::string strength_text(const C& c) {
    std::string s = std::to_string(c.scores[0]);
    if (c.exceptional_strength) {
        const int p = *c.exceptional_strength;
        s += '[';
        // A single digit is padded, so 5 gives "18[05]", and 100 or more is written as "00".
        s += p >= 100 ? "00" : (p < 10 ? "0" : "") + std::to_string(p);
        s += ']';
    }
    return s;
}

// The bonus spells as a list of spell levels ("1,1,2") in the sheet's
// words: "2x1st, 2nd".
Text bonus_spells_text(const C& c) {
    if (!c.wis_bonus_spells) return std::nullopt;
    std::string out;
    const std::string& list = *c.wis_bonus_spells;
    // The level of the current run and how often it has come in a row. Only neighbours are counted
    // together, so the list is expected in order of level.
    int last = 0, run = 0;
    auto flush = [&] {
        // The first level found also calls this, before any run exists; the empty run must then
        // write nothing.
        if (run == 0) return;
        if (!out.empty()) out += ", ";
        if (run > 1) out += std::to_string(run) + "x";
        out += ordinal(last);
    };
    std::size_t start = 0;
    // The last piece has no comma after it: comma becomes the list's size, start goes one past it
    // and the loop ends. For "1,1,2" the run of 1 reaches two, the 2 flushes it as "2x1st", and
    // the call after the loop adds "2nd".
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const int level = leading_integer(std::string_view(list).substr(start, comma - start));
        // A piece without a leading number reads as 0 and is skipped; it does not break the run
        // around it.
        if (level > 0) {
            if (level != last) {
                flush();
                last = level;
                run = 0;
            }
            ++run;
        }
        start = comma + 1;
    }
    // No further level comes to push out the last run, so it is written here. A list without
    // levels leaves the text empty, which text() turns into no value.
    flush();
    return text(out);
}

// One line of the table below: the attribute's name on the sheet and the functions that read its
// values. They are plain function pointers, so the lambdas cannot capture anything. A null max
// means the attribute has no maximum, and callers must test for that before the call.
struct Field {
    std::string_view name;
    Text (*current)(const C&);
    Text (*max)(const C&) = nullptr;
};

// The character's own attributes, each written when the character has the value.
// clang-format off
const std::array<Field, 48> fields{{
    {"character_sheet", [](const C&) -> Text { return std::string("AD&D 2E Revised v") + sheet_version; }},
    {"version", [](const C&) -> Text { return std::string("v") + sheet_version; }},
    {"race", [](const C& c) { return text(c.race); }},
    {"gender", [](const C& c) { return text(c.sex); }},
    {"alignment", [](const C& c) { return text(c.alignment); }},
    {"Age", [](const C& c) { return number(c.age); }},
    {"Height", [](const C& c) -> Text {
         // The value must be tested before it is read, since height_text takes a plain number;
         // number() makes the same test for the simpler fields.
         if (!c.height_in) return std::nullopt;
         return height_text(*c.height_in);
     }},
    {"Weight", [](const C& c) { return number(c.weight_lb); }},
    {"Strength", [](const C& c) -> Text { return strength_text(c); }},
    {"Dexterity", [](const C& c) { return number(c.scores[3]); }},
    {"Constitution", [](const C& c) { return number(c.scores[4]); }},
    {"Intelligence", [](const C& c) { return number(c.scores[1]); }},
    {"Wisdom", [](const C& c) { return number(c.scores[2]); }},
    {"Charisma", [](const C& c) { return number(c.scores[5]); }},
    {"strengthhit", [](const C& c) { return text(c.str_hit); }},
    {"strengthdmg", [](const C& c) { return text(c.str_damage); }},
    {"carryweight", [](const C& c) { return number(c.str_weight_allowance); }},
    {"maxpress", [](const C& c) { return number(c.str_max_press); }},
    {"opendoor", [](const C& c) { return text(c.str_open_doors); }},
    {"bendbar", [](const C& c) { return number(c.str_bend_bars); }},
    {"dexreact", [](const C& c) { return text(c.dex_reaction); }},
    {"dexmissile", [](const C& c) -> Text { return c.dex_missile; }},
    {"dexdefense", [](const C& c) { return text(c.dex_defense); }},
    {"conadj", [](const C& c) { return text(c.con_hit_points); }},
    {"conshock", [](const C& c) { return number(c.con_system_shock); }},
    {"conres", [](const C& c) { return number(c.con_resurrection); }},
    {"conpoisonsave", [](const C& c) { return text(c.con_poison_save); }},
    {"intlang", [](const C& c) { return number(c.int_languages); }},
    {"intlvl", [](const C& c) -> Text {
         if (!c.int_spell_level) return std::nullopt;
         return ordinal(*c.int_spell_level);
     }},
    {"intchance", [](const C& c) { return number(c.int_learn_spell); }},
    {"intmax", [](const C& c) -> Text {
         if (!c.int_max_spells) return std::nullopt;
         // A negative count stands for no limit and is written as the word "All".
         return *c.int_max_spells < 0 ? std::string("All") : std::to_string(*c.int_max_spells);
     }},
    {"wisdef", [](const C& c) -> Text { return signed_text(c.wis_magic_defense); }},
    {"wisbonus", bonus_spells_text},
    {"wisfail", [](const C& c) { return number(c.wis_spell_failure); }},
    {"chamax", [](const C& c) { return number(c.cha_henchmen); }},
    {"chaloy", [](const C& c) -> Text { return signed_text(c.cha_loyalty); }},
    {"chareact", [](const C& c) -> Text { return signed_text(c.cha_reaction); }},
    {"HP", [](const C& c) { return number(c.hit_points_current); },
           [](const C& c) { return number(c.hit_points_max); }},
    {"AC", [](const C& c) { return number(c.armour_class); }},
    {"armortype", [](const C& c) -> Text { return c.armour_name; }},
    {"thac0-base", [](const C& c) { return number(c.thac0); }},
    {"thac0-base-calc", [](const C& c) { return number(c.thac0); }},
    {"basespeed", [](const C& c) { return number(c.movement); }},
    {"platinum", [](const C& c) { return number(c.money.platinum); }},
    {"gold", [](const C& c) { return number(c.money.gold); }},
    {"electrum", [](const C& c) { return number(c.money.electrum); }},
    {"silver", [](const C& c) { return number(c.money.silver); }},
    {"copper", [](const C& c) { return number(c.money.copper); }},
}};

// Each 2nd Edition save on every row the sheet gives it.
struct SaveRows {
    // The attribute names without their "tar" ending. Empty strings fill up the array for saves
    // with fewer than three rows, and add_saves skips them.
    std::array<std::string_view, 3> rows;
    // A pointer to member picks the save out of any TabletopSaves, so the table can be constant
    // and still serve every character.
    int TabletopSaves::*save;
};
constexpr std::array<SaveRows, 5> save_rows{{
    {{"par", "poi", "dea"}, &TabletopSaves::paralyzation_poison_death},
    {{"rod", "sta", "wan"}, &TabletopSaves::rod_staff_wand},
    {{"pet", "pol", ""}, &TabletopSaves::petrification_polymorph},
    {{"breath", "", ""}, &TabletopSaves::breath_weapon},
    {{"sp", "", ""}, &TabletopSaves::spell},
}};

// The sheet's two-letter names of the thief skills, in ThiefSkill's order.
constexpr std::array<std::string_view, thief_skill_count> thief_skill_keys{
    "pp", "ol", "rt", "ms", "hs", "dn", "cw", "rl"};
// clang-format on

struct Attribute {
    // Plain strings: once an attribute is in the list, a missing current or max value is simply
    // empty.
    std::string name, current, max;
};

// Collects the attributes in the order they will be written. A call to row opens a row of a
// repeating section, and each field after it belongs to that row until the next call, so row must
// come before field. Attributes added with add stand outside any row.
class Attributes {
  public:
    explicit Attributes(std::string_view seed) : seed_(seed) {}

    void add(std::string name, const Text& current, const Text& max = std::nullopt) {
        // One value of the two is enough to keep the attribute; the other then goes out empty.
        // This test is what lets the callers pass unset values without checking them.
        if (!current && !max) return;
        list_.push_back({std::move(name), current.value_or(""), max.value_or("")});
    }
    // A new row of a repeating section; its fields are added with `field`.
    void row(std::string_view section) {
        section_ = section;
        // The counter runs on across all sections, so a row of one section never shares its id
        // with a row of another.
        row_id_ = id('r', rows_++);
    }
    void field(std::string_view name, const Text& value) {
        // The name joins section, row id and field, as in repeating_gear_ID_geardesc; fields that
        // share the middle part form one row.
        add("repeating_" + section_ + "_" + row_id_ + "_" + std::string(name), value);
    }

    const std::vector<Attribute>& list() const { return list_; }
    // Roll20's style of id: 20 characters, a leading "-", then letters and
    // digits. Made from the name and a count, so the same character always
    // gives the same file and no two ids of a file are alike.
    std::string id(char kind, std::size_t n) const {
        static constexpr char digits[] =
            "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        std::uint64_t hash = 0xcbf29ce484222325ULL;
        // The seed is worked in byte by byte. The arithmetic is unsigned, so overflow simply wraps
        // and the result is the same everywhere.
        for (const char ch : seed_) {
            // Without the cast a byte above 127 could be widened as a negative number, and a name
            // with accents would give different ids on different platforms.
            hash ^= static_cast<unsigned char>(ch);
            hash *= 0x100000001b3ULL;
        }
        std::string out = "-";
        // Ten digits in base 62, lowest first. They are the same for all ids of one character; the
        // kind and the count tell the ids apart.
        for (int i = 0; i < 10; ++i) {
            out += digits[hash % 62];
            hash /= 62;
        }
        out += kind;
        std::string count = std::to_string(n);
        // The count is padded to eight digits, 42 to "00000042", which with the dash, the ten
        // digits and the kind makes 20 characters. It must not grow beyond eight digits, because
        // the subtraction is unsigned.
        out.append(8 - count.size(), '0');
        return out + count;
    }

  private:
    std::string seed_;
    std::vector<Attribute> list_;
    // The open row, empty until row is first called.
    std::string section_, row_id_;
    std::size_t rows_ = 0;
};

void add_classes(const C& c, Attributes& a) {
    // The numbered attributes run from class1 to class5; further classes are left out here, though
    // add_experience still gives them a row.
    for (std::size_t i = 0; i < c.classes.size() && i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        a.add("class" + n, text(c.classes[i].name));
        a.add("level-class" + n, number(c.classes[i].level));
    }
}

void add_ability_extras(const C& c, Attributes& a) {
    // "1st" and the like: the spell levels whose illusions cannot touch the character.
    if (c.int_illusion_immunity) {
        const std::string& list = *c.int_illusion_immunity;
        // Each level from 1 to 7 is looked for by its word, so "1st, 2nd" sets intimm1st to
        // "1st-level" and intimm2nd to "2nd-level".
        for (int level = 1; level <= 7; ++level) {
            const std::string word = ordinal(level);
            if (list.find(word) != std::string::npos) a.add("intimm" + word, word + "-level");
        }
    }
}

// The Armour Class without the shield, when surprised (no Dexterity bonus)
// and from behind (neither).
void add_armour_class(const C& c, Attributes& a) {
    if (!c.armour_class) return;
    const int shield = c.armour_class_shield.value_or(0);
    // Lower is better, so only a negative adjustment is a bonus that can be lost. A penalty stays
    // in force: +1 becomes 0 here and nothing is taken off.
    const int dexterity_bonus = std::min(0, c.armour_class_dexterity);
    if (shield != 0) a.add("ACshieldless", number(*c.armour_class - shield));
    // With Armour Class 4, Dexterity -2 and shield -1, the value is 5 without the shield, 6 when
    // surprised and 7 from behind. Subtracting the negative parts is what raises the number.
    a.add("ACsurprise", number(*c.armour_class - dexterity_bonus));
    a.add("ACback", number(*c.armour_class - dexterity_bonus - shield));
}

void add_saves(const C& c, Attributes& a) {
    // One save fills each of its rows with the same number: the first goes to partar, poitar and
    // deatar.
    for (const SaveRows& s : save_rows)
        for (const std::string_view row : s.rows)
            if (!row.empty()) a.add(std::string(row) + "tar", number(c.saves.*s.save));
}

void add_proficiencies(const C& c, Attributes& a) {
    // The slots in use are summed first, because the remaining slots are written ahead of the
    // rows. Nothing holds the remainder at zero, so more slots used than owned give a negative
    // number.
    int weapon_used = 0, nonweapon_used = 0;
    for (const auto& w : c.weapon_proficiencies) weapon_used += w.slots;
    for (const auto& p : c.nonweapon_proficiencies) nonweapon_used += p.slots;
    a.add("weapprof-slots-total", number(c.weapon_slots));
    a.add("weapprof-slots-total-calc", number(c.weapon_slots));
    a.add("weapprof-slots-remain", number(c.weapon_slots - weapon_used));
    a.add("prof-slots-total", number(c.nonweapon_slots));
    a.add("prof-slots-total-calc", number(c.nonweapon_slots));
    a.add("prof-slots-remain", number(c.nonweapon_slots - nonweapon_used));
    if (c.nonproficiency_penalty) {
        a.add("nonprof-penalty", number(c.nonproficiency_penalty));
        // Whole-number division rounds towards zero, so a penalty of -5 is halved to -2 and one of
        // -3 to -1.
        a.add("famil-penalty", number(*c.nonproficiency_penalty / 2));
    }
    for (const auto& w : c.weapon_proficiencies) {
        a.row("weaponprofs");
        a.field("weapprofname", text(w.name));
        a.field("weapprofnum", number(w.slots));
        // Written only for a specialist; for other weapons the field is absent, not zero.
        if (w.specialist) a.field("specialist", "1");
    }
    // In the order of the ability numbers, and spelled like the attributes in the fields table,
    // because the names are used below as references to them.
    static constexpr std::array<std::string_view, 6> ability_names{
        "Strength", "Intelligence", "Wisdom", "Dexterity", "Constitution", "Charisma"};
    for (const auto& p : c.nonweapon_proficiencies) {
        a.row("profs");
        a.field("profname", text(p.name));
        a.field("profslots", number(p.slots));
        // The number is -1 when the proficiency has no known ability. Otherwise the field holds a
        // reference such as @{Wisdom}, which Roll20 replaces with the attribute's value, so it
        // follows later changes to the score.
        if (p.ability >= 0 && p.ability < 6)
            a.field("profstatnum",
                    "@{" + std::string(ability_names[static_cast<std::size_t>(p.ability)]) + "}");
        a.field("profmod", signed_text(p.modifier));
    }
    for (const std::string& language : c.languages) {
        a.row("langs");
        a.field("langname", text(language));
    }
}

// The skill's key with one letter added for each column: for "pp" these are ppb, ppr, ppd, ppa,
// ppl and ppt. The skill's number is used as an index, so the keys must stay in the enum's order.
void add_skill_columns(const TabletopThiefSkill& s, Attributes& a) {
    const std::string key(thief_skill_keys[static_cast<std::size_t>(s.skill)]);
    a.add(key + "b", number(s.base));
    a.add(key + "r", number(s.race));
    a.add(key + "d", number(s.dexterity));
    a.add(key + "a", number(s.armour));
    a.add(key + "l", number(s.points));
    a.add(key + "t", number(s.total));
}

void add_thief_skills(const C& c, Attributes& a) {
    // A ranger's two skills on the thief's rows, unless a thief's own fill them.
    for (const TabletopThiefSkill& s : c.ranger_skills) {
        const auto same = [&](const TabletopThiefSkill& t) { return t.skill == s.skill; };
        if (std::none_of(c.thief_skills.begin(), c.thief_skills.end(), same))
            add_skill_columns(s, a);
    }
    // A character with only ranger skills is finished here: the backstab, the point budget and the
    // rogue level belong to thief skills.
    if (c.thief_skills.empty()) return;
    for (const TabletopThiefSkill& s : c.thief_skills) add_skill_columns(s, a);
    a.add("backstabmultiplier", number(c.backstab_multiplier));
    if (c.thief_points_total) {
        // Only the remaining points are written: 60 points with 45 spread over the skills leave
        // 15.
        int spent = 0;
        for (const TabletopThiefSkill& s : c.thief_skills) spent += s.points;
        a.add("all-thief-points-remain", number(*c.thief_points_total - spent));
    }
    for (const TabletopClass& k : c.classes) {
        if (!k.thief) continue;
        a.add("rogue-level-base", number(k.level));
        a.add("rogue-level-total", number(k.level));
        // The sheet has a single rogue level, so the first thief class fills it and the search
        // ends.
        break;
    }
}

void add_experience(const C& c, Attributes& a) {
    for (const TabletopClass& k : c.classes) {
        // One row for each class; a class without a next level keeps its row and leaves that field
        // out.
        a.row("XP");
        a.field("expclassname", text(k.name));
        a.field("expcurrent1", number(k.experience));
        a.field("expnextlevel", number(k.next_level_experience));
    }
}

void add_spells(const C& c, Attributes& a) {
    a.add("level-wizard", number(c.wizard_level));
    a.add("level-priest", number(c.priest_level));
    // The list starts at spell level 1, so entry 0 goes to spell-level1. Entries past the
    // fifteenth are left out.
    for (std::size_t i = 0; i < c.wizard_spells_per_day.size() && i < 15; ++i) {
        const int per_day = c.wizard_spells_per_day[i];
        if (per_day <= 0) continue;
        const std::string level = "spell-level" + std::to_string(i + 1);
        // A specialist's number per day is taken to include one spell of the chosen school: 3 a
        // day become 2 castable and 1 specialist, with a total of 3.
        const int extra = c.wizard_specialist ? 1 : 0;
        a.add(level + "-castable", number(per_day - extra));
        if (extra > 0) a.add(level + "-specialist", number(extra));
        a.add(level + "-total", number(per_day));
    }
    for (const TabletopSpell& s : c.spells) {
        const int most = s.wizard ? 15 : 7;
        // The level becomes part of the section's name, as in spells-wiz3, so a spell outside 1 to
        // 15 for wizards or 1 to 7 for priests is passed over.
        if (s.level < 1 || s.level > most) continue;
        a.row((s.wizard ? "spells-wiz" : "spells-pri") + std::to_string(s.level));
        a.field("spell-name", text(s.name));
        a.field("spell-level", number(s.level));
        a.field(s.wizard ? "spell-school" : "spell-sphere", text(s.school_or_sphere));
        if (s.memorized) a.field("spell-memorized", "1");
    }
}

void add_equipment(const C& c, Attributes& a) {
    double total = 0;
    bool weighed = false;
    for (const TabletopItem& item : c.equipment) {
        a.row("gear");
        a.field("geardesc", text(item.name));
        a.field("gearqty", number(item.count));
        if (item.weight_lb) {
            a.field("gearweight", decimal_text(*item.weight_lb));
            // The weight is that of a single piece, so the total multiplies it by the count. An
            // item of unknown weight adds nothing.
            total += *item.weight_lb * item.count;
            weighed = true;
        }
    }
    // The flag tells a load of zero from one that nobody weighed; only the first is written.
    if (weighed) a.add("gearweighttotal", decimal_text(total));
}

}  // namespace

// Gathers all attributes first and then writes them as one JSON document. The gathering has to be
// complete before the output starts, since the attribs array is a single pass over the finished
// list.
std::string roll20_document(const TabletopCharacter& c) {
    Attributes a(c.name);
    // Only HP has a function for the maximum; for the others the pointer is null and an unset
    // value is passed.
    for (const Field& f : fields)
        a.add(std::string(f.name), f.current(c), f.max ? f.max(c) : Text{});
    add_classes(c, a);
    add_ability_extras(c, a);
    add_armour_class(c, a);
    add_saves(c, a);
    add_proficiencies(c, a);
    add_thief_skills(c, a);
    add_experience(c, a);
    add_spells(c, a);
    add_equipment(c, a);

    std::string out;
    JsonWriter w(out);
    w.begin_object();
    w.key("schema_version");
    w.value(3LL);
    w.key("type");
    w.string("character");
    w.key("character");
    w.begin_object();
    // oldId stays empty: the importer would replace every copy of it in the file.
    for (const char* key : {"oldId"}) {
        w.key(key);
        w.string("");
    }
    w.key("name");
    w.string(c.name);
    // Player ids belong to one game, so control is left for the GM to give.
    for (const char* key :
         {"avatar", "bio", "gmnotes", "defaulttoken", "tags", "controlledby", "inplayerjournals"}) {
        w.key(key);
        w.string("");
    }
    w.key("abilities");
    // The array is written even though it holds nothing, so the key is present in the document.
    w.begin_array();
    w.end_array();
    w.key("attribs");
    w.begin_array();
    // Attribute ids count from 0 just as the row ids do. The letter 'a' in place of 'r' keeps the
    // two series apart.
    std::size_t n = 0;
    for (const Attribute& attribute : a.list()) {
        w.begin_object();
        w.leaves({{"name", attribute.name},
                  {"current", attribute.current},
                  {"max", attribute.max},
                  {"id", a.id('a', n++)}});
        w.end_object();
    }
    w.end_array();
    w.end_object();
    w.end_object();
    out += '\n';
    return out;
}

}  // namespace vellamor
