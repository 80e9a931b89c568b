// A Foundry VTT actor of the adnd2e system, for Import Data on a character
// actor. The system derives most numbers from the embedded items (class,
// race, proficiencies, gear) each time it prepares the actor, so the file
// holds those inputs; it checks every value strictly, so only the choices
// it defines are written, and a value without a certain place is left out.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "formats/tabletop/json_writer.h"
#include "formats/tabletop/tabletop.h"

namespace vellamor {

namespace {

using C = TabletopCharacter;
using Leaves = std::vector<JsonLeaf>;

constexpr const char* system_version = "0.3.0";

// In the order of the alignment menu, 1-9.
constexpr std::array<std::string_view, 9> alignment_slugs{
    "lawful-good",  "lawful-neutral", "lawful-evil",     "neutral-good", "true-neutral",
    "neutral-evil", "chaotic-good",   "chaotic-neutral", "chaotic-evil"};

// By race code 1-6.
constexpr std::array<std::string_view, 6> race_slugs{"dwarf",    "elf",      "gnome",
                                                     "half-elf", "halfling", "human"};

// The record's ability order (Str, Int, Wis, Dex, Con, Cha) under the system's keys.
constexpr std::array<std::string_view, 6> ability_keys{"str", "int", "wis", "dex", "con", "cha"};

constexpr std::array<std::string_view, thief_skill_count> thief_skill_slugs{
    "pick-pockets",    "open-locks",   "find-remove-traps", "move-silently",
    "hide-in-shadows", "detect-noise", "climb-walls",       "read-languages"};

// The system's class chassis of a class name; the wizard specialists are mages.
std::optional<std::string_view> chassis_of(const TabletopClass& k) {
    // Names must match exactly. The table is tried before the wizard flag, so a Bard stays bard
    // even with that flag set; a class that fits neither gives no value, and items() then leaves
    // it out.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 8> names{{
        {"Fighter", "fighter"},
        {"Mage", "mage"},
        {"Cleric", "cleric"},
        {"Thief", "thief"},
        {"Paladin", "paladin"},
        {"Ranger", "ranger"},
        {"Druid", "druid"},
        {"Bard", "bard"},
    }};
    for (const auto& [name, slug] : names)
        if (k.name == name) return slug;
    if (k.wizard) return "mage";
    return std::nullopt;
}

// Numbers must reach JsonScalar as long long, its integer alternative; naming the type leaves no
// choice between bool, long long and double.
long long ll(int v) {
    return v;
}

// Makes ids that repeat from run to run: the same name and the same sequence of calls give the
// same ids. One object must serve a whole document, since the running count is what keeps its ids
// apart.
class Ids {
  public:
    explicit Ids(std::string_view seed) {
        for (const char ch : seed) {
            // The cast keeps bytes above 0x7f, as in accented UTF-8 letters, from being
            // sign-extended and flipping the upper bits of the hash, which would make ids depend
            // on whether char is signed.
            hash_ ^= static_cast<unsigned char>(ch);
            hash_ *= 0x100000001b3ULL;
        }
    }
    // 16 letters and digits: the name's hash, the item's kind and a count.
    std::string next(std::string_view kind) {
        static constexpr char digits[] =
            "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        std::string id;
        // A copy is divided down so that hash_ survives: each id of a character starts with the
        // same eight characters.
        std::uint64_t h = hash_;
        for (int i = 0; i < 8; ++i) {
            id += digits[h % 62];
            h /= 62;
        }
        // The lengths add up to 16 only with a three-letter kind: 8 from the hash, 3 here and 5
        // digits. The first class ends in cls00001, and a race right after it in rac00002, as one
        // count runs across the kinds.
        id += kind.substr(0, 3);
        std::string count = std::to_string(++count_);
        id.append(5 - count.size(), '0');
        return id + count;
    }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
    int count_ = 0;
};

// One embedded document before it is written. The last two fields are not part of its own JSON;
// they tell foundry_document which ids to list under spellcasting.
struct Item {
    std::string id, name, type;
    Leaves data;  // the item's "system" object
    bool wizard_spell = false;
    std::optional<int> prepared_level = std::nullopt;  // a priest spell prayed for, of this level
};

// Paths are relative to the actor's system object. Leaves with a common prefix are pushed one
// after another, as JsonWriter::leaves needs: a group returned to later would be opened a second
// time under the same key.
Leaves actor_system(const C& c) {
    Leaves l;
    for (const std::size_t a : {0u, 3u, 4u, 1u, 2u, 5u}) {
        const std::string at = "abilities." + std::string(ability_keys[a]) + ".";
        // With a race item embedded, the system adds the race's adjustment itself.
        const int score = c.race_code >= 1 && c.race_code <= 6
                              ? c.scores[a] - c.racial_adjustment[a]
                              : c.scores[a];
        // A score of 17 with a racial adjustment of 1 is written as 16, to become 17 again once
        // the race is applied. The floor of 1 holds when the subtraction reaches 0 or less.
        l.push_back({at + "score", ll(std::max(1, score))});
        if (a == 0 && c.exceptional_strength)
            l.push_back({at + "exceptional", ll(*c.exceptional_strength)});
    }
    // Codes start at 1 and the table at 0, so code 5 picks true-neutral; a code outside 1-9 writes
    // no alignment.
    if (c.alignment_code >= 1 && c.alignment_code <= 9)
        l.push_back({"details.alignment",
                     std::string(alignment_slugs[static_cast<std::size_t>(c.alignment_code - 1)])});
    if (c.sex_code == 1 || c.sex_code == 2)
        l.push_back({"details.sex", std::string(c.sex_code == 1 ? "male" : "female")});
    if (c.age) l.push_back({"details.age", ll(*c.age)});
    if (c.height_in) l.push_back({"details.height", height_text(*c.height_in)});
    if (c.weight_lb) l.push_back({"details.weight", std::to_string(*c.weight_lb) + " lbs"});
    l.push_back({"attributes.hp.value", ll(c.hit_points_current)});
    const std::pair<std::string_view, std::optional<int> TabletopMoney::*> coins[] = {
        {"pp", &TabletopMoney::platinum},
        {"gp", &TabletopMoney::gold},
        {"ep", &TabletopMoney::electrum},
        {"sp", &TabletopMoney::silver},
        {"cp", &TabletopMoney::copper}};
    for (const auto& [key, amount] : coins)
        if (const std::optional<int>& v = c.money.*amount)
            l.push_back({"currency." + std::string(key), ll(*v)});
    return l;
}

// Builds the embedded documents in a fixed order, which also fixes their ids, as each takes the
// next count. Entries that are skipped are dropped before ids.next is called and use up no number.
std::vector<Item> items(const C& c, Ids& ids) {
    std::vector<Item> list;
    for (const TabletopClass& k : c.classes) {
        const std::optional<std::string_view> chassis = chassis_of(k);
        if (!chassis) continue;
        Item item{ids.next("cls"), k.name, "class", {}};
        item.data.push_back({"chassisId", std::string(*chassis)});
        item.data.push_back({"xp", ll(k.experience.value_or(0))});
        // Repeated leaves at one [] path become one array, so rolls of 8 and 5 give [8, 5].
        // Without rolls the member is missing, not an empty array.
        for (const int roll : k.hit_point_rolls) item.data.push_back({"hpRolls[]", ll(roll)});
        list.push_back(std::move(item));
    }
    // This must stay the same test as in actor_system: the adjustment is taken off the scores only
    // when this item is there to add it back.
    if (c.race_code >= 1 && c.race_code <= 6) {
        Item item{ids.next("rac"), c.race, "race", {}};
        item.data.push_back(
            {"raceId", std::string(race_slugs[static_cast<std::size_t>(c.race_code - 1)])});
        if (c.movement) item.data.push_back({"baseMovement", ll(*c.movement)});
        list.push_back(std::move(item));
    }
    for (const auto& w : c.weapon_proficiencies) {
        Item item{ids.next("wpf"), w.name, "weaponProficiency", {}};
        item.data.push_back({"weaponOrGroup", w.name});
        item.data.push_back({"isGroup", false});
        item.data.push_back({"slotsInvested", ll(w.slots)});
        item.data.push_back({"masteryTier", ll(w.specialist ? 1 : 0)});
        list.push_back(std::move(item));
    }
    for (const auto& p : c.nonweapon_proficiencies) {
        Item item{ids.next("npf"), p.name, "nonweaponProficiency", {}};
        if (p.ability >= 0 && p.ability < 6)
            item.data.push_back({"governingAbility",
                                 std::string(ability_keys[static_cast<std::size_t>(p.ability)])});
        item.data.push_back({"modifier", ll(p.modifier)});
        item.data.push_back({"slotCost", ll(std::max(1, p.slots))});
        item.data.push_back({"slotsInvested", ll(std::max(1, p.slots))});
        list.push_back(std::move(item));
    }
    for (const TabletopSpell& s : c.spells) {
        // Only levels 1-9 are embedded, so a level 0 spell appears neither here nor under
        // spellcasting.
        if (s.level < 1 || s.level > 9) continue;
        Item item{ids.next("spl"), s.name, "spell", {}};
        item.wizard_spell = s.wizard;
        // Only a memorized priest spell gets a prepared level. A wizard's spell goes in the book
        // whether memorized or not, and that state is not written.
        if (!s.wizard && s.memorized) item.prepared_level = s.level;
        item.data.push_back({"casterClass", std::string(s.wizard ? "wizard" : "priest")});
        item.data.push_back({"level", ll(s.level)});
        list.push_back(std::move(item));
    }
    for (const TabletopItem& g : c.equipment) {
        using K = TabletopItem::Kind;
        // Shields share the armor type and are told apart by isShield; the flag also lets armour
        // and weapons alone carry equipped.
        const bool armour = g.kind == K::armour || g.kind == K::shield;
        Item item{ids.next("itm"),
                  g.name,
                  armour                ? "armor"
                  : g.kind == K::weapon ? "weapon"
                                        : "equipment",
                  {}};
        item.data.push_back({"quantity", ll(g.count)});
        if (g.cost_gp) {
            item.data.push_back({"cost.value", *g.cost_gp});
            item.data.push_back({"cost.currency", std::string("gp")});
        }
        if (g.weight_lb) item.data.push_back({"weight", *g.weight_lb});
        if (armour || g.kind == K::weapon) item.data.push_back({"equipped", g.worn});
        if (g.armour_class) item.data.push_back({"baseAc", ll(*g.armour_class)});
        if (armour) item.data.push_back({"isShield", g.kind == K::shield});
        if (g.shield_bonus) item.data.push_back({"shieldAcBonus", ll(*g.shield_bonus)});
        list.push_back(std::move(item));
    }
    return list;
}

}  // namespace

std::string foundry_document(const TabletopCharacter& c) {
    Ids ids(c.name);
    // The items must exist before anything is written: the spellcasting part refers to their ids
    // and comes ahead of the items array.
    const std::vector<Item> embedded = items(c, ids);

    std::string out;
    JsonWriter w(out);
    w.begin_object();
    w.key("name");
    // The system refuses an actor without a name.
    w.string(c.name.empty() ? std::string("Unnamed") : c.name);
    w.key("type");
    w.string("character");
    w.key("system");
    w.begin_object();
    w.leaves(actor_system(c));
    // The leaves call has closed every object it opened, so this key lands directly in system.
    // Ranger skills are not among the allocations.
    if (!c.thief_skills.empty()) {
        w.key("thiefSkills");
        w.begin_object();
        w.key("allocations");
        w.begin_array();
        for (const TabletopThiefSkill& s : c.thief_skills) {
            w.begin_object();
            w.leaves({{"skill", std::string(thief_skill_slugs[static_cast<std::size_t>(s.skill)])},
                      {"allocatedPoints", ll(s.points)}});
            w.end_object();
        }
        w.end_array();
        w.end_object();
    }
    // The wizard's spell book and the priest's prayed-for spells, by item id.
    std::vector<std::string> book;
    // Points into embedded, which is const and outlives this list, so the pointers stay valid.
    std::vector<const Item*> prepared;
    for (const Item& item : embedded) {
        if (item.wizard_spell) book.push_back(item.id);
        if (item.prepared_level) prepared.push_back(&item);
    }
    // These checks keep empty members out: spellcasting appears only with at least one of the two
    // lists, and each list only when it has entries.
    if (!book.empty() || !prepared.empty()) {
        w.key("spellcasting");
        w.begin_object();
        if (!book.empty()) {
            w.key("wizard");
            w.begin_object();
            w.key("spellbookItemIds");
            w.begin_array();
            for (const std::string& id : book) w.string(id);
            w.end_array();
            w.end_object();
        }
        if (!prepared.empty()) {
            w.key("priest");
            w.begin_object();
            w.key("memorized");
            w.begin_array();
            for (const Item* item : prepared) {
                w.begin_object();
                w.leaves({{"spellItemId", item->id},
                          {"spellLevel", ll(*item->prepared_level)},
                          {"expended", false},
                          {"magickType", JsonNull{}},
                          {"theurgyScope", JsonNull{}}});
                w.end_object();
            }
            w.end_array();
            w.end_object();
        }
        w.end_object();
    }
    // Ends system; the keys from here on belong to the actor itself.
    w.end_object();
    w.key("items");
    w.begin_array();
    for (const Item& item : embedded) {
        w.begin_object();
        w.leaves({{"_id", item.id}, {"name", item.name}, {"type", item.type}});
        w.key("system");
        w.begin_object();
        w.leaves(item.data);
        w.end_object();
        w.key("effects");
        w.begin_array();
        w.end_array();
        w.key("flags");
        w.begin_object();
        w.end_object();
        w.end_object();
    }
    w.end_array();
    w.key("effects");
    w.begin_array();
    w.end_array();
    w.key("flags");
    w.begin_object();
    w.end_object();
    w.key("_stats");
    w.begin_object();
    w.leaves({{"systemId", std::string("adnd2e")}, {"systemVersion", std::string(system_version)}});
    w.end_object();
    w.end_object();
    out += '\n';
    return out;
}

}  // namespace vellamor
