#include "rules/play/class_parts.h"

#include <algorithm>
#include <array>

#include "rules/play/progression.h"

namespace vellamor::play {

namespace {

using B = BaseClass;

struct BaseEntry {
    std::string_view name, key;
    ClassGroup group;
};

constexpr std::array<BaseEntry, 16> bases{{
    {"Fighter", "fighter", ClassGroup::warrior},
    {"Paladin", "paladin", ClassGroup::warrior},
    {"Ranger", "ranger", ClassGroup::warrior},
    {"Mage", "mage", ClassGroup::wizard},
    {"Abjurer", "abjurer", ClassGroup::wizard},
    {"Conjurer", "conjurer", ClassGroup::wizard},
    {"Diviner", "diviner", ClassGroup::wizard},
    {"Enchanter", "enchanter", ClassGroup::wizard},
    {"Illusionist", "illusionist", ClassGroup::wizard},
    {"Invoker", "invoker", ClassGroup::wizard},
    {"Necromancer", "necromancer", ClassGroup::wizard},
    {"Transmuter", "transmuter", ClassGroup::wizard},
    {"Cleric", "cleric", ClassGroup::priest},
    {"Druid", "druid", ClassGroup::priest},
    {"Thief", "thief", ClassGroup::rogue},
    {"Bard", "bard", ClassGroup::rogue},
}};

const BaseEntry& entry(BaseClass base) {
    return bases[static_cast<std::size_t>(base)];
}

// The progression tables' name for the class.
PlayClass play_class_of(BaseClass base) {
    return parse_play_class(entry(base).key).value_or(PlayClass::fighter);
}

// Indexed by ClassCode - 1.
const std::array<std::vector<BaseClass>, 29> parts{{
    {B::fighter},
    {B::fighter, B::thief},
    {B::fighter, B::cleric},
    {B::fighter, B::mage},
    {B::fighter, B::illusionist},
    {B::fighter, B::druid},
    {B::fighter, B::mage, B::thief},
    {B::fighter, B::mage, B::cleric},
    {B::paladin},
    {B::ranger},
    {B::mage},
    {B::mage, B::thief},
    {B::abjurer},
    {B::conjurer},
    {B::diviner},
    {B::enchanter},
    {B::illusionist},
    {B::invoker},
    {B::necromancer},
    {B::transmuter},
    {B::illusionist, B::thief},
    {B::cleric},
    {B::cleric, B::illusionist},
    {B::cleric, B::thief},
    {B::cleric, B::ranger},
    {B::cleric, B::mage},
    {B::druid},
    {B::thief},
    {B::bard},
}};

// Turning undead by priest level: d20 needed, T turned, D destroyed, D* destroyed and
// 2d4 more turned, "-" cannot; columns as turning_column gives them.
const std::array<TurningRow, 13> turning_rows{{
    {"Skeleton or 1 HD", {"10", "7", "4", "T", "T", "D", "D", "D*", "D*", "D*", "D*", "D*"}},
    {"Zombie", {"13", "10", "7", "4", "T", "T", "D", "D", "D*", "D*", "D*", "D*"}},
    {"Ghoul or 2 HD", {"16", "13", "10", "7", "4", "T", "T", "D", "D", "D*", "D*", "D*"}},
    {"Shadow or 3-4 HD", {"19", "16", "13", "10", "7", "4", "T", "T", "D", "D", "D*", "D*"}},
    {"Wight or 5 HD", {"20", "19", "16", "13", "10", "7", "4", "T", "T", "D", "D", "D*"}},
    {"Ghast", {"-", "20", "19", "16", "13", "10", "7", "4", "T", "T", "D", "D"}},
    {"Wraith or 6 HD", {"-", "-", "20", "19", "16", "13", "10", "7", "4", "T", "T", "D"}},
    {"Mummy or 7 HD", {"-", "-", "-", "20", "19", "16", "13", "10", "7", "4", "T", "T"}},
    {"Spectre or 8 HD", {"-", "-", "-", "-", "20", "19", "16", "13", "10", "7", "4", "T"}},
    {"Vampire or 9 HD", {"-", "-", "-", "-", "-", "20", "19", "16", "13", "10", "7", "4"}},
    {"Ghost or 10 HD", {"-", "-", "-", "-", "-", "-", "20", "19", "16", "13", "10", "7"}},
    {"Lich or 11+ HD", {"-", "-", "-", "-", "-", "-", "-", "20", "19", "16", "13", "10"}},
    {"Special", {"-", "-", "-", "-", "-", "-", "-", "-", "20", "19", "16", "13"}},
}};

}  // namespace

const std::array<TurningRow, 13>& turning_table() {
    return turning_rows;
}

std::vector<BaseClass> class_parts(int class_code) {
    if (class_code < 1 || class_code > 29) return {};
    return parts[static_cast<std::size_t>(class_code - 1)];
}

std::string_view base_class_name(BaseClass base) {
    return entry(base).name;
}
std::string_view base_class_key(BaseClass base) {
    return entry(base).key;
}
ClassGroup class_group(BaseClass base) {
    return entry(base).group;
}

bool is_specialist(BaseClass base) {
    return class_group(base) == ClassGroup::wizard && base != B::mage;
}

BaseClass experience_column(BaseClass base) {
    return is_specialist(base) ? B::mage : base;
}

std::vector<Ability> prime_requisites(BaseClass base) {
    switch (base) {
        case B::fighter:
            return {Str};
        case B::paladin:
            return {Str, Cha};
        case B::ranger:
            return {Str, Dex, Wis};
        case B::cleric:
            return {Wis};
        case B::druid:
            return {Wis, Cha};
        case B::thief:
            return {Dex};
        case B::bard:
            return {Dex, Cha};
        default:
            return {Int};  // every wizard
    }
}

int thac0(ClassGroup group, int level) {
    return vellamor::thac0(group, level);
}

std::optional<int> experience_for_level(BaseClass base, int level) {
    if (level < 1 || level > max_level) return std::nullopt;
    return static_cast<int>(xp_required(play_class_of(base), level));
}

std::vector<int> spells_per_day(BaseClass base, int level, int wisdom) {
    // The specialist's extra spells are the caller's to add.
    const PlayClass play_class = is_specialist(base) ? PlayClass::mage : play_class_of(base);
    const SpellsPerDay spells = vellamor::spells_per_day(play_class, level, wisdom);
    std::vector<int> out(spells.by_spell_level.begin(),
                         spells.by_spell_level.begin() + spells.highest_spell_level());
    return out;
}

int turning_column(int priest_level) {
    if (priest_level < 1) return -1;
    if (priest_level <= 9) return priest_level - 1;
    if (priest_level <= 11) return 9;
    if (priest_level <= 13) return 10;
    return 11;
}

int backstab_multiplier(int level) {
    return vellamor::backstab_multiplier(level);
}

RangerBase ranger_base(int level) {
    const RangerSkills skills = ranger_skills(level);
    return {skills.hide_in_shadows_pct, skills.move_silently_pct};
}

int thief_points(BaseClass base, int level) {
    return skill_points_through(play_class_of(base), level);
}

int thief_points_per_skill(BaseClass base, int level) {
    if (base == B::thief) return 30 + 15 * (level - 1);
    return 0;
}

}  // namespace vellamor::play
