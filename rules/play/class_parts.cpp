#include "rules/play/class_parts.h"

#include <algorithm>
#include <array>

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

// Experience for levels 2 to 20 of each column (fighter, paladin, ranger,
// mage, cleric, druid, thief, bard).
struct ExperienceColumn {
    BaseClass base;
    std::array<int, 19> xp;
};
constexpr std::array<ExperienceColumn, 8> experience_columns{{
    {B::fighter,
     {2000, 4000, 8000, 16000, 32000, 64000, 125000, 250000, 500000, 750000, 1000000, 1250000,
      1500000, 1750000, 2000000, 2250000, 2500000, 2750000, 3000000}},
    {B::paladin,
     {2250, 4500, 9000, 18000, 36000, 75000, 150000, 300000, 600000, 900000, 1200000, 1500000,
      1800000, 2100000, 2400000, 2700000, 3000000, 3300000, 3600000}},
    {B::ranger,
     {2250, 4500, 9000, 18000, 36000, 75000, 150000, 300000, 600000, 900000, 1200000, 1500000,
      1800000, 2100000, 2400000, 2700000, 3000000, 3300000, 3600000}},
    {B::mage,
     {2500, 5000, 10000, 20000, 40000, 60000, 90000, 135000, 250000, 375000, 750000, 1125000,
      1500000, 1875000, 2250000, 2625000, 3000000, 3375000, 3750000}},
    {B::cleric,
     {1500, 3000, 6000, 13000, 27500, 55000, 110000, 225000, 450000, 675000, 900000, 1125000,
      1350000, 1575000, 1800000, 2025000, 2250000, 2475000, 2700000}},
    {B::druid,
     {2000, 4000, 7500, 12500, 20000, 35000, 60000, 90000, 125000, 200000, 300000, 750000, 1500000,
      3000000, 3500000, 500000, 1000000, 1500000, 2000000}},
    {B::thief,
     {1250, 2500, 5000, 10000, 20000, 40000, 70000, 110000, 160000, 220000, 440000, 660000, 880000,
      1100000, 1320000, 1540000, 1760000, 1980000, 2200000}},
    {B::bard,
     {1250, 2500, 5000, 10000, 20000, 40000, 70000, 110000, 160000, 220000, 440000, 660000, 880000,
      1100000, 1320000, 1540000, 1760000, 1980000, 2200000}},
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
    // Points improved per step and levels per step.
    int points = 1, per = 1;
    switch (group) {
        case ClassGroup::warrior:
            break;
        case ClassGroup::priest:
            points = 2, per = 3;
            break;
        case ClassGroup::rogue:
            per = 2;
            break;
        case ClassGroup::wizard:
            per = 3;
            break;
    }
    return 20 - points * ((level - 1) / per);
}

std::optional<int> experience_for_level(BaseClass base, int level) {
    if (level <= 1) return 0;
    const BaseClass column = experience_column(base);
    for (const ExperienceColumn& c : experience_columns)
        if (c.base == column && level <= 20) return c.xp[static_cast<std::size_t>(level - 2)];
    return std::nullopt;
}

std::vector<int> spells_per_day(BaseClass base, int level) {
    const ClassGroup group = class_group(base);
    if (group == ClassGroup::wizard) {
        // Wizards at the first levels; the levels' own table takes over above.
        static constexpr std::array<std::array<int, 3>, 5> low{
            {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 2, 1}}};
        if (level < 1) return {};
        const auto& row = low[static_cast<std::size_t>(std::min(level, 5) - 1)];
        std::vector<int> out(row.begin(), row.end());
        while (!out.empty() && out.back() == 0) out.pop_back();
        return out;
    }
    if (base == B::cleric || base == B::druid) {
        static constexpr std::array<std::array<int, 3>, 5> low{
            {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {3, 2, 0}, {3, 3, 1}}};
        if (level < 1) return {};
        const auto& row = low[static_cast<std::size_t>(std::min(level, 5) - 1)];
        std::vector<int> out(row.begin(), row.end());
        while (!out.empty() && out.back() == 0) out.pop_back();
        return out;
    }
    if (base == B::bard && level >= 2) {
        static constexpr std::array<int, 4> first{1, 2, 2, 3};
        return {first[static_cast<std::size_t>(std::min(level, 5) - 2)]};
    }
    return {};  // paladins from 9th, rangers from 8th
}

int turning_column(int priest_level) {
    if (priest_level < 1) return -1;
    if (priest_level <= 9) return priest_level - 1;
    if (priest_level <= 11) return 9;
    if (priest_level <= 13) return 10;
    return 11;
}

int backstab_multiplier(int level) {
    return level <= 4 ? 2 : level <= 8 ? 3 : level <= 12 ? 4 : 5;
}

RangerBase ranger_base(int level) {
    static constexpr std::array<RangerBase, 15> table{{{10, 15},
                                                       {15, 21},
                                                       {20, 27},
                                                       {25, 33},
                                                       {31, 40},
                                                       {37, 47},
                                                       {43, 55},
                                                       {49, 62},
                                                       {56, 70},
                                                       {63, 78},
                                                       {70, 86},
                                                       {77, 94},
                                                       {85, 99},
                                                       {93, 99},
                                                       {99, 99}}};
    return table[static_cast<std::size_t>(std::clamp(level, 1, 15) - 1)];
}

int thief_points(BaseClass base, int level) {
    if (base == B::thief) return 60 + 30 * (level - 1);
    if (base == B::bard) return 20 + 15 * (level - 1);
    return 0;
}

int thief_points_per_skill(BaseClass base, int level) {
    if (base == B::thief) return 30 + 15 * (level - 1);
    return 0;
}

}  // namespace vellamor::play
