/*
 * Turns a character record, a rule set and the player's choices into a character ready for play.
 * The work is done by build(), which runs its steps in a fixed order over one shared Build:
 * classes first, then attack, race and turning, then the chosen gear and what depends on it. A
 * refused choice does not stop the run; the first refusal is kept and handed back at the end. The
 * public entry points differ in whether they return the character, the refusal or both, and in
 * whether they reuse a character's storage. The remaining functions write money, weights and group
 * names as text.
 */
#include "rules/play/play_character.h"

#include <algorithm>
#include <charconv>

#include "rules/play/advancement.h"
#include "rules/play/play_build.h"
#include "rules/play/tables/con_save_bonus.h"
#include "rules/play/tables/race_abilities.h"
#include "rules/play/tables/races_play.h"

namespace vellamor {

namespace play {

bool Build::has(BaseClass base) const {
    return std::find(bases.begin(), bases.end(), base) != bases.end();
}

bool Build::has_group(ClassGroup group) const {
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// Reads the finished class list, not bases, so it gives 0 for every class until make_classes has
// filled that list.
int Build::level_of(BaseClass base) const {
    for (const ClassLevel& c : pc.classes)
        if (c.base == base) return c.level;
    return 0;
}

int Build::score(Ability ability) const {
    switch (ability) {
        case Str:
            return record.Strength;
        case Int:
            return record.Intelligence;
        case Wis:
            return record.Wisdom;
        case Dex:
            return record.Dexterity;
        case Con:
            return record.Constitution;
        case Cha:
            return record.Charisma;
    }
    return 0;
}

std::string_view Build::race_key() const {
    static constexpr std::string_view keys[] = {"dwarf",    "elf",      "gnome",
                                                "half-elf", "halfling", "human"};
    // An index outside 1 to 6 is pulled to the nearest end, so 0 reads as "dwarf" and 9 as
    // "human", and the array access stays in range.
    const int race = std::clamp<int>(record.RaceIndex, 1, 6);
    return keys[race - 1];
}

std::string Build::class_text() const {
    std::string text;
    const auto vowel = [](char ch) {
        return ch == 'a' || ch == 'e' || ch == 'i' || ch == 'o' || ch == 'u';
    };
    for (const BaseClass base : bases) {
        if (!text.empty()) text += '/';
        text += lower(base_class_name(base));
    }
    // The article depends on the first letter of the finished text, which is already in lower case
    // as the vowel test needs.
    return (vowel(text.front()) ? "an " : "a ") + text;
}

// Changes only the letters A to Z, whatever the locale; other bytes pass through as they are.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

int modifier_in(std::string_view text) {
    // from_chars takes a minus sign but not a plus, so the plus is removed first. It stops at the
    // first character that is no digit: "+2(+3)" gives 2 and "-1/+0" gives -1. Text without a
    // leading number leaves the 0.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace play

namespace {

using namespace play;

// Fills bases, groups and the character's class list. The later steps look classes up in these, so
// this must run before them.
void make_classes(Build& b) {
    b.bases = class_parts(b.record.ClassIndex);
    for (const BaseClass base : b.bases)
        if (std::find(b.groups.begin(), b.groups.end(), class_group(base)) == b.groups.end())
            b.groups.push_back(class_group(base));
    const PlayChoices& ch = b.choices;
    // One bonus flag serves the whole character: a single prime requisite of 15 in one class loses
    // it for all of them, and a character without classes has none.
    bool bonus = !b.bases.empty();
    for (const BaseClass base : b.bases)
        for (const Ability a : prime_requisites(base))
            if (b.score(a) < 16) bonus = false;
    // Without levels given, the record's experience shared between the
    // classes gives them, each held at its race's limit unless the record's
    // level line shows the limits were passed.
    std::vector<ClassAdvance> from_record = record_class_levels(b.record, false);
    // If the limited levels reach only 9 but the record says 11, the limits were passed and the
    // levels are worked out again without them. Starting at 1 keeps an empty list from causing
    // this for a record of level 1.
    int highest = 1;
    for (const ClassAdvance& c : from_record) highest = std::max(highest, c.level);
    if (highest < b.record.Level) from_record = record_class_levels(b.record, true);
    for (std::size_t i = 0; i < b.bases.size(); ++i) {
        ClassLevel c;
        c.base = b.bases[i];
        c.name = base_class_name(c.base);
        c.group = class_group(c.base);
        // The recorded list may be shorter than bases; a class beyond its end falls back on the
        // record's own level and experience.
        const ClassAdvance* recorded = i < from_record.size() ? &from_record[i] : nullptr;
        // A level given in the choices wins, then the one worked out from the record, then the
        // record's level, raised to at least 1.
        c.level = i < ch.class_levels.size() ? ch.class_levels[i]
                  : recorded != nullptr      ? recorded->level
                                             : std::max<int>(1, b.record.Level);
        // Experience is chosen apart from the level, so a choice that gives levels only still
        // takes its experience from the record.
        c.experience = i < ch.class_experience.size() ? ch.class_experience[i]
                       : recorded != nullptr          ? recorded->experience
                                             : std::max<std::int64_t>(0, b.record.Experience);
        c.experience_next_level = xp_for_next_level(c.base, c.level);
        // The next threshold must belong to the level in use, so the recorded one replaces the
        // table's only when the level was not chosen.
        if (i >= ch.class_levels.size() && recorded != nullptr)
            c.experience_next_level = recorded->experience_next_level;
        // A multi-class character earns the bonus only with every class's prime requisites.
        c.experience_bonus = bonus;
        b.pc.classes.push_back(c);
    }
}

void derive_attack(Build& b) {
    const CharacterRecord& r = b.record;
    Attack& a = b.pc.attack;
    // The lowest value among the classes counts, and 20 is the worst a character can have.
    a.thac0 = 20;
    for (const ClassLevel& c : b.pc.classes)
        a.thac0 = std::min(a.thac0, vellamor::thac0(c.base, c.level));
    const std::string_view hit_dam = r.StrHitDam;
    const std::size_t slash = hit_dam.find('/');
    // "+1/+3" gives 1 to hit and 3 to damage. Without a slash the whole text is read as the hit
    // part and damage is 0.
    a.strength_hit = modifier_in(hit_dam.substr(0, slash));
    a.strength_damage =
        slash == std::string_view::npos ? 0 : modifier_in(hit_dam.substr(slash + 1));
    a.dexterity_missile = modifier_in(r.DexReactionAdj);
    if (b.has(BaseClass::thief))
        a.backstab_multiplier = vellamor::backstab_multiplier(b.level_of(BaseClass::thief));
}

// The number is written after a plus already in place, and the result starts at the plus only for
// positive values: 3 gives "+3", 0 gives "0" and -1 gives "-1".
std::string signed_text(int value) {
    char digits[16] = {'+'};
    const auto end = std::to_chars(digits + 1, digits + sizeof digits, value).ptr;
    return value > 0 ? std::string(digits, end) : std::string(digits + 1, end);
}

void derive_race(Build& b) {
    const std::string_view race = b.race_key();
    for (const auto& row : play_data::races_play_table) {
        if (row.race != race) continue;
        b.pc.movement.base = row.base_movement;
        // A range of 0 in the table is left unset, the same as no infravision.
        if (row.infravision_ft && *row.infravision_ft > 0) b.pc.infravision_ft = row.infravision_ft;
    }
    // Stays 0 when no row's range holds the Constitution score.
    int con_bonus = 0;
    for (const auto& row : play_data::con_save_bonus_table)
        if (b.record.Constitution >= row.con_min && b.record.Constitution <= row.con_max)
            con_bonus = row.save_bonus;
    for (const auto& row : play_data::race_abilities_table) {
        if (row.race != race) continue;
        RacialAbility ability{std::string(row.ability), std::string(row.value)};
        // This text in a row's value is a marker, not something to show: the number for this
        // character's Constitution takes its place and also goes into the saving throw bonuses.
        // Poison gets it only from a row whose ability names poison.
        if (row.value.find("con_save_bonus") != std::string_view::npos) {
            ability.value = signed_text(con_bonus);
            b.pc.saving_throw_bonuses.rod_staff_wand = con_bonus;
            b.pc.saving_throw_bonuses.spell = con_bonus;
            if (row.ability.find("poison") != std::string_view::npos)
                b.pc.saving_throw_bonuses.poison = con_bonus;
        }
        b.pc.racial_abilities.push_back(std::move(ability));
    }
    const CharacterRecord& r = b.record;
    // The values go in by position, so their order must not change.
    b.pc.saving_throws = {r.SaveParalyzation, r.SaveRodStaffWand, r.SavePetrification, r.SaveBreath,
                          r.SaveSpell};
}

std::string turn_text(const TurnResult& r) {
    switch (r.kind) {
        case TurnKind::cannot:
            return "-";
        case TurnKind::roll:
            return std::to_string(r.roll);
        case TurnKind::turned:
            return "T";
        case TurnKind::destroyed:
            return "D";
        case TurnKind::destroyed_and_more:
            return "D*";
    }
    return "-";
}

void derive_turning(Build& b) {
    // With several classes the best turning level counts, not the sum. Below 1 the list stays
    // empty.
    int priest_level = 0;
    for (const ClassLevel& c : b.pc.classes)
        priest_level = std::max(priest_level, turning_level(c.base, c.level));
    if (priest_level < 1) return;
    // The results run parallel to turn_undead_table, so one index serves both.
    const auto results = turn_undead_results(priest_level);
    for (std::size_t i = 0; i < turn_undead_table.size(); ++i)
        b.pc.turn_undead.push_back(
            {std::string(turn_undead_table[i].undead), turn_text(results[i])});
}

// Makes `pc` a new character again, keeping the storage of its lists (and
// of the record's texts) for the next one.
void begin_again(PlayCharacter& pc) {
    // Moving a list out and clearing it keeps its capacity, which the reset of the whole character
    // would otherwise give up.
    auto keep = [](auto& list) {
        auto kept = std::move(list);
        kept.clear();
        return kept;
    };
    // The record is not cleared; its old values stay until build() assigns the new record over
    // them.
    CharacterRecord record = std::move(pc.record);
    auto classes = keep(pc.classes);
    auto hit_point_rolls = keep(pc.hit_point_rolls);
    auto racial_abilities = keep(pc.racial_abilities);
    auto known = keep(pc.languages.known);
    auto may_learn = keep(pc.languages.may_learn);
    auto thief_skills = keep(pc.thief_skills);
    auto ranger_skills = keep(pc.ranger_skills);
    auto turn_undead = keep(pc.turn_undead);
    auto wizard_per_day = keep(pc.spells.wizard_per_day);
    auto priest_per_day = keep(pc.spells.priest_per_day);
    auto priest_wisdom_bonus = keep(pc.spells.priest_wisdom_bonus);
    auto opposition_schools = keep(pc.spells.opposition_schools);
    auto spellbook = keep(pc.spells.spellbook);
    auto spheres = keep(pc.spells.spheres);
    auto priest_spells = keep(pc.spells.priest_spells);
    auto prepared_priest_spells = keep(pc.spells.prepared_priest_spells);
    auto weapon_proficiencies = keep(pc.weapon_proficiencies);
    auto nonweapon_proficiencies = keep(pc.nonweapon_proficiencies);
    auto equipment = keep(pc.equipment);
    // Everything not set aside above returns to its default here. A list added to PlayCharacter
    // but not kept here still starts empty; only its storage is not reused.
    pc = PlayCharacter{};
    pc.record = std::move(record);
    pc.classes = std::move(classes);
    pc.hit_point_rolls = std::move(hit_point_rolls);
    pc.racial_abilities = std::move(racial_abilities);
    pc.languages.known = std::move(known);
    pc.languages.may_learn = std::move(may_learn);
    pc.thief_skills = std::move(thief_skills);
    pc.ranger_skills = std::move(ranger_skills);
    pc.turn_undead = std::move(turn_undead);
    pc.spells.wizard_per_day = std::move(wizard_per_day);
    pc.spells.priest_per_day = std::move(priest_per_day);
    pc.spells.priest_wisdom_bonus = std::move(priest_wisdom_bonus);
    pc.spells.opposition_schools = std::move(opposition_schools);
    pc.spells.spellbook = std::move(spellbook);
    pc.spells.spheres = std::move(spheres);
    pc.spells.priest_spells = std::move(priest_spells);
    pc.spells.prepared_priest_spells = std::move(prepared_priest_spells);
    pc.weapon_proficiencies = std::move(weapon_proficiencies);
    pc.nonweapon_proficiencies = std::move(nonweapon_proficiencies);
    pc.equipment = std::move(equipment);
}

// Makes the character into `pc` (a new one, or one whose storage is reused)
// and returns the first refusal.
std::optional<PlayRefusal> build(const CharacterRecord& record, RuleSet rules,
                                 const PlayChoices& choices, PlayCharacter& pc) {
    Build b{record, rules, choices, pc, {}, {}, {}};
    b.pc.record = record;
    b.pc.rules = rules;
    b.pc.choices_made = choices.make_choices;
    b.pc.weapon_slots = record.WeaponProfs;
    b.pc.nonweapon_slots = record.NonweaponProfs;
    // The record's money counts hundreds of copper pieces: 12 becomes 1200, and a debt becomes 0.
    b.pc.starting_money_cp = std::max(0, record.Money * 100);
    make_classes(b);
    b.pc.may_specialize = b.bases.size() == 1 && b.bases.front() == BaseClass::fighter;
    derive_attack(b);
    derive_race(b);
    derive_turning(b);
    // Without this flag weapons, proficiencies and equipment are not chosen, but the later steps
    // still run on the character as it stands.
    if (choices.make_choices) {
        choose_weapons(b);
        choose_nonweapon_proficiencies(b);
        choose_equipment(b);
    }
    derive_armour_class_and_movement(b);
    derive_skills(b);
    choose_languages(b);
    choose_spells(b);
    // The refusal is a member of a local, which a plain return would copy, so the move is spelled
    // out.
    return std::move(b.refusal);
}

}  // namespace

// Drops the refusal, so a caller can't tell from the result that a choice was turned down.
PlayCharacter make_play_character(const CharacterRecord& record, RuleSet rules,
                                  const PlayChoices& choices) {
    PlayCharacter pc;
    build(record, rules, choices, pc);
    return pc;
}

std::optional<PlayRefusal> find_play_refusal(const CharacterRecord& record, RuleSet rules,
                                             const PlayChoices& choices) {
    // Refusals are met only while building, so a whole character is made and thrown away.
    PlayCharacter pc;
    return build(record, rules, choices, pc);
}

PlayOutcome make_checked_play_character(const CharacterRecord& record, RuleSet rules,
                                        const PlayChoices& choices) {
    PlayOutcome outcome;
    outcome.refusal = build(record, rules, choices, outcome.character);
    return outcome;
}

std::optional<PlayRefusal> make_checked_play_character(const CharacterRecord& record, RuleSet rules,
                                                       const PlayChoices& choices,
                                                       PlayCharacter& character) {
    // Steps such as make_classes append to the character's lists, so the last character's entries
    // must be gone before building.
    begin_again(character);
    return build(record, rules, choices, character);
}

// Writes copper as gold without a closing zero byte and returns the end: 1200 gives "12", 1250
// "12.5", 1205 "12.05" and -50 "-0.5". The sign is written first because -50 / 100 would lose it.
char* write_gp(char* at, int cp) {
    if (cp < 0) *at++ = '-';
    cp = std::abs(cp);
    at = std::to_chars(at, at + 12, cp / 100).ptr;
    const int rest = cp % 100;
    if (rest != 0) {
        *at++ = '.';
        *at++ = static_cast<char>('0' + rest / 10);
        // The tenths digit is written even when it is 0, as in "12.05"; only a hundredths digit of
        // 0 is left out.
        if (rest % 10 != 0) *at++ = static_cast<char>('0' + rest % 10);
    }
    return at;
}

// Takes tenths of a pound and leaves out a zero fraction: 15 gives "1.5" and 20 gives "2".
char* write_lb(char* at, int tenths_lb) {
    at = std::to_chars(at, at + 12, tenths_lb / 10).ptr;
    if (tenths_lb % 10 != 0) {
        *at++ = '.';
        *at++ = static_cast<char>('0' + tenths_lb % 10);
    }
    return at;
}

void append_gp(std::string& out, int cp) {
    char text[gp_text_limit];
    // The text has no closing zero byte, so its end comes from the returned pointer.
    out.append(text, write_gp(text, cp));
}

void append_lb(std::string& out, int tenths_lb) {
    char text[gp_text_limit];
    out.append(text, write_lb(text, tenths_lb));
}

std::string format_gp(int cp) {
    std::string text;
    append_gp(text, cp);
    return text;
}

std::string format_lb(int tenths_lb) {
    std::string text;
    append_lb(text, tenths_lb);
    return text;
}

std::string_view class_group_name(ClassGroup group) {
    switch (group) {
        case ClassGroup::warrior:
            return "warrior";
        case ClassGroup::wizard:
            return "wizard";
        case ClassGroup::priest:
            return "priest";
        case ClassGroup::rogue:
            return "rogue";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

}  // namespace vellamor
