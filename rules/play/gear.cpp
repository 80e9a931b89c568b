// Weapon proficiencies, specialization, equipment bought with the starting
// money, and what the equipment leaves: armour class, load and movement.
#include <algorithm>

#include "rules/play/names.h"
#include "rules/play/play_build.h"
#include "rules/play/tables/armour.h"
#include "rules/play/tables/class_armour.h"
#include "rules/play/tables/class_weapons.h"
#include "rules/play/tables/encumbrance.h"
#include "rules/play/tables/encumbrance_effects.h"
#include "rules/play/tables/equipment.h"
#include "rules/play/tables/specialization.h"
#include "rules/play/tables/weapons.h"

namespace vellamor::play {

using namespace play_data;

namespace {
// This index and the two below are built on their first call and kept, so later lookups reuse
// them.
const auto& weapon_index() {
    static const NameIndex index(weapons_table, &WeaponRow::name);
    return index;
}
const auto& armour_index() {
    static const NameIndex index(armour_table, &ArmourRow::name);
    return index;
}
const auto& equipment_index() {
    static const NameIndex index(equipment_table, &EquipmentRow::name);
    return index;
}
}  // namespace

// Null when no weapon matches, which callers test before using the row. class_may_use works out a
// weapon's place from its address, so the row has to be the table's own and not a copy.
const WeaponRow* find_weapon(std::string_view name) {
    return weapon_index().first(name);
}

const ArmourRow* find_armour(std::string_view name) {
    return armour_index().first(name);
}

namespace {

// The table's class for a class's weapon and armour rules: specialists use the mage's.
std::string_view rule_class(BaseClass base) {
    return class_group(base) == ClassGroup::wizard ? "mage" : base_class_key(base);
}

bool class_list_allows(BaseClass base, const WeaponRow& weapon) {
    bool listed = false;
    for (const ClassWeaponRow& row : class_weapons_table) {
        if (row.class_name != rule_class(base)) continue;
        if (row.weapon == "any" || row.weapon == weapon.name) return true;
        listed = true;
    }
    // A class without a single row in the table may use every weapon. Once it has a row, a weapon
    // must be named there or covered by "any".
    return !listed;
}

// The class weapons table read once into a table of every class and weapon.
bool class_may_use(BaseClass base, const WeaponRow& weapon) {
    using Allowed = std::array<std::array<bool, weapons_table.size()>, play_class_count>;
    // Computed on the first call. The enumerator's value is the first index, so the BaseClass
    // values have to run from 0 without gaps up to play_class_count.
    static const Allowed allowed = [] {
        Allowed a{};
        for (std::size_t c = 0; c < a.size(); ++c)
            for (std::size_t w = 0; w < weapons_table.size(); ++w)
                a[c][w] = class_list_allows(static_cast<BaseClass>(c), weapons_table[w]);
        return a;
    }();
    // The index is the distance from the start of weapons_table; a reference to a copied row would
    // give a meaningless one.
    const auto w = static_cast<std::size_t>(&weapon - weapons_table.data());
    return allowed[static_cast<std::size_t>(base)][w];
}

// The class's restriction binds a multi-class character where it is a
// cleric's or a druid's (their vows); otherwise the most generous class rules.
bool binding_class(BaseClass base) {
    return base == BaseClass::cleric || base == BaseClass::druid;
}

// Has to match the armour table's wording to the letter, because class_may_wear turns this phrase
// into a number test instead of reading it as a list of names.
constexpr std::string_view up_to_chain = "any up to and including Chain mail";

// The first row found for the class decides, since each path inside it returns. The helmet and
// shield tests come before the body armour rules because those compare names and armour classes
// meant for body armour.
bool class_may_wear(BaseClass base, const ArmourRow& armour) {
    for (const ClassArmourRow& row : class_armour_table) {
        if (row.class_name != rule_class(base)) continue;
        // A helmet goes with permission for body armour of some kind; a class allowed none may not
        // wear one.
        if (armour.kind == "helmet") return row.body_armour_allowed != "none";
        if (armour.kind == "shield") {
            if (row.shield_allowed == "any") return true;
            // Wooden shields: any but the buckler, which is metal.
            if (row.shield_allowed == "wooden only") return armour.name != "Buckler";
            return false;
        }
        const std::string_view allowed = row.body_armour_allowed;
        if (allowed == "any") return true;
        if (allowed == "none") return false;
        // Lower armour classes protect better, so "up to Chain mail" means 5 or higher: armour
        // class 5 passes and 4 does not. A row without an armour class is refused.
        if (allowed == up_to_chain) return armour.armour_class && *armour.armour_class >= 5;
        // What remains is a list of names separated by semicolons, and the armour's name has to
        // equal one of them exactly.
        for (const std::string& name : split_list(allowed, ';'))
            if (name == armour.name) return true;
        return false;
    }
    // A class that the table does not mention may wear anything.
    return true;
}

// Combines the answers of a character's classes. A fighter/cleric is refused what the cleric may
// not use even if the fighter may, while a fighter/mage needs a yes from one of the two. A build
// without classes gets no.
template <typename Allowed>
bool allowed_for(const Build& b, Allowed allowed) {
    bool any = false;
    for (const BaseClass base : b.bases) {
        const bool ok = allowed(base);
        if (binding_class(base) && !ok) return false;
        any = any || ok;
    }
    return any;
}

}  // namespace

bool may_use_weapon(const Build& b, const WeaponRow& weapon) {
    return allowed_for(b, [&](BaseClass base) { return class_may_use(base, weapon); });
}

bool may_wear(const Build& b, const ArmourRow& armour) {
    return allowed_for(b, [&](BaseClass base) { return class_may_wear(base, armour); });
}

namespace {

// The class whose habits the default choices follow: a cleric's or druid's
// vows first, then the warrior, the thief and the wizard.
BaseClass lead_class(const Build& b) {
    for (const BaseClass want : {BaseClass::cleric, BaseClass::druid})
        if (b.has(want)) return want;
    for (const BaseClass base : b.bases)
        if (class_group(base) == ClassGroup::warrior) return base;
    for (const BaseClass want : {BaseClass::bard, BaseClass::thief})
        if (b.has(want)) return want;
    // Wizards end up here and follow their first class; a build without classes takes the
    // fighter's habits.
    return b.bases.empty() ? BaseClass::fighter : b.bases.front();
}

// Listed in order of preference. default_weapon_choice takes them from the front while slots last,
// the first is the one a fighter specializes in, and buy_default_kit buys the first before the
// armour. Moving a name therefore changes more than the order shown.
std::vector<std::string_view> default_weapons(BaseClass lead) {
    switch (lead) {
        case BaseClass::fighter:
            return {"Long sword", "Short bow",      "Dagger or dirk", "Spear",
                    "Battle axe", "Footman's mace", "Light crossbow", "Halberd"};
        case BaseClass::paladin:
            return {"Long sword", "Medium horse lance", "Dagger or dirk",
                    "Short bow",  "Footman's mace",     "Spear"};
        case BaseClass::ranger:
            return {"Long sword",     "Long bow", "Short sword",
                    "Dagger or dirk", "Spear",    "Battle axe"};
        case BaseClass::cleric:
            return {"Footman's mace",  "Sling", "Warhammer",
                    "Footman's flail", "Club",  "Quarterstaff"};
        case BaseClass::druid:
            return {"Scimitar", "Sling", "Quarterstaff", "Spear", "Dagger or dirk", "Club"};
        case BaseClass::thief:
            return {"Short sword", "Short bow", "Dagger or dirk", "Sling", "Club", "Long sword"};
        case BaseClass::bard:
            return {"Long sword", "Short bow", "Dagger or dirk", "Sling", "Short sword"};
        default:
            return {"Quarterstaff", "Dagger or dirk", "Dart", "Sling", "Knife"};
    }
}

// What specialization costs beyond the proficiency: bows two slots, others one.
int specialization_extra(const WeaponRow& weapon) {
    return weapon.family == "bow" ? 2 : 1;
}

// The results are keys into the weapon column of specialization_table, so their spelling has to
// agree with that table. The hand crossbow shares the light crossbow's row.
std::string_view specialization_kind(const WeaponRow& weapon) {
    if (weapon.name == "Light crossbow" || weapon.name == "Hand crossbow") return "light crossbow";
    if (weapon.name == "Heavy crossbow") return "heavy crossbow";
    if (weapon.family == "dart") return "thrown dart";
    if (weapon.family == "sling" || weapon.family == "blowgun") return "other non-bow missiles";
    return "melee";
}

// The weapon must already be among the proficiencies, since its extra slots are added to that
// entry: a sword goes from 1 slot to 2, a bow from 1 to 3. A second call for the same weapon would
// add them again, so callers set the slots back first.
void specialize(Build& b, const WeaponRow& weapon) {
    for (WeaponProficiency& p : b.pc.weapon_proficiencies) {
        if (p.weapon != weapon.name) continue;
        p.slots += specialization_extra(weapon);
        p.specialized = true;
    }
    Specialization s;
    s.weapon = std::string(weapon.name);
    // The floor of 1 lets the level search below work when the build has no fighter level.
    const int level = std::max(1, b.level_of(BaseClass::fighter));
    if (weapon.family != "bow") {
        const std::string_view kind = specialization_kind(weapon);
        // A row without a highest level has no upper end. The loop does not stop at a match, so if
        // two rows fit, the later one stands.
        for (const SpecializationRow& row : specialization_table)
            if (row.who == "specialist" && row.weapon == kind && level >= row.fighter_level_min &&
                (!row.fighter_level_max || level <= *row.fighter_level_max))
                s.attacks_per_round = std::string(row.attacks_per_rounds);
    }
    if (specialization_kind(weapon) == "melee") s.hit = 1, s.damage = 2;
    b.pc.specialization = s;
}

// Each lead class's default weapons, found in the table once.
const std::vector<const WeaponRow*>& default_weapon_rows(BaseClass lead) {
    using Rows = std::array<std::vector<const WeaponRow*>, play_class_count>;
    // Built on the first call and indexed by the enumerator's value. A name that find_weapon does
    // not know is stored as null, which default_weapon_choice passes over.
    static const Rows rows = [] {
        Rows r;
        for (std::size_t c = 0; c < r.size(); ++c)
            for (const std::string_view name : default_weapons(static_cast<BaseClass>(c)))
                r[c].push_back(find_weapon(name));
        return r;
    }();
    return rows[static_cast<std::size_t>(lead)];
}

// Extra slots for specialization are included: a specialized sword and a plain dagger use 2 + 1 =
// 3.
int slots_used(const Build& b) {
    int used = 0;
    for (const WeaponProficiency& p : b.pc.weapon_proficiencies) used += p.slots;
    return used;
}

// Starts by clearing both the proficiencies and the specialization, so choose_weapons can call it
// after a refusal whatever it had changed by then.
void default_weapon_choice(Build& b) {
    b.pc.weapon_proficiencies.clear();
    b.pc.specialization.reset();
    const int slots = b.pc.weapon_slots;
    // A fighter specializes in the first weapon when one slot is left for another.
    bool special = b.pc.may_specialize && slots >= 3;
    for (const WeaponRow* weapon : default_weapon_rows(lead_class(b))) {
        if (weapon == nullptr || !may_use_weapon(b, *weapon)) continue;
        // With 4 slots a fighter takes the long sword specialized for 2, then the short bow and
        // the dagger for 1 each; the spear would make 5 and is left out.
        const int cost = 1 + (special ? specialization_extra(*weapon) : 0);
        if (slots_used(b) + cost > slots) continue;
        // The entry has to be in the list before specialize runs, because specialize looks it up
        // there.
        b.pc.weapon_proficiencies.push_back({std::string(weapon->name), 1, false});
        if (special) specialize(b, *weapon);
        // One weapon gets the specialization; the rest cost a single slot.
        special = false;
    }
}

}  // namespace

// Handles four cases: no choice, a specialization alone, weapons alone, or both. Each refusal uses
// the comma operator to record the reason first and then fall back to the default weapons, so the
// build leaves here with a usable set even when the user's choice is turned down.
void choose_weapons(Build& b) {
    const PlayChoices& ch = b.choices;
    if (!ch.weapons && !ch.specialize) return default_weapon_choice(b);
    if (ch.specialize && !b.pc.may_specialize)
        return b.refuse("--specialize", "only a single-class fighter may specialize"),
               default_weapon_choice(b);
    if (!ch.weapons) {
        // Supplies the weapons that the user did not name. It may already have specialized in its
        // own first weapon, which the next steps undo.
        default_weapon_choice(b);
        // The default weapons with the fighter's own specialization.
        const WeaponRow* weapon = find_weapon(*ch.specialize);
        b.pc.specialization.reset();
        // Back to one slot per weapon, which frees the slots the default specialization held and
        // lets specialize count from a clean 1.
        for (WeaponProficiency& p : b.pc.weapon_proficiencies) p.slots = 1, p.specialized = false;
        if (weapon == nullptr)
            return b.refuse("--specialize", "no weapon called \"" + *ch.specialize + "\""),
                   default_weapon_choice(b);
        // The names compared are the table's spelling on both sides, so it does not matter how the
        // user typed the weapon.
        auto known =
            std::find_if(b.pc.weapon_proficiencies.begin(), b.pc.weapon_proficiencies.end(),
                         [&](const WeaponProficiency& p) { return p.weapon == weapon->name; });
        if (known == b.pc.weapon_proficiencies.end())
            return b.refuse("--specialize",
                            std::string(weapon->name) +
                                " is not among the weapon proficiencies (give it in --weapons)"),
                   default_weapon_choice(b);
        // Make room by dropping the last weapons.
        while (slots_used(b) + specialization_extra(*weapon) > b.pc.weapon_slots &&
               b.pc.weapon_proficiencies.back().weapon != weapon->name)
            b.pc.weapon_proficiencies.pop_back();
        // Dropping stops at the chosen weapon, so those listed before it can still leave too few
        // slots. With 4 slots and three weapons at 1 each, a bow in second place needs 3 + 2 = 5;
        // dropping the third weapon brings it to 4 and it fits.
        if (slots_used(b) + specialization_extra(*weapon) > b.pc.weapon_slots)
            return b.refuse("--specialize", "not enough weapon slots to specialize in " +
                                                std::string(weapon->name)),
                   default_weapon_choice(b);
        specialize(b, *weapon);
        return;
    }
    // Collected apart from the build, which is not touched until the whole list has passed.
    std::vector<WeaponProficiency> chosen;
    for (const std::string& name : *ch.weapons) {
        const WeaponRow* weapon = find_weapon(name);
        if (weapon == nullptr)
            return b.refuse("--weapons", "no weapon called \"" + name + "\""),
                   default_weapon_choice(b);
        if (!may_use_weapon(b, *weapon))
            return b.refuse("--weapons",
                            b.class_text() + " may not use the " + lower(weapon->name)),
                   default_weapon_choice(b);
        // Compares table names, so two spellings that lead to the same weapon count as a repeat.
        for (const WeaponProficiency& p : chosen)
            if (p.weapon == weapon->name)
                return b.refuse("--weapons", std::string(weapon->name) + " is named twice"),
                       default_weapon_choice(b);
        chosen.push_back({std::string(weapon->name), 1, false});
    }
    // Each weapon costs one slot at this point; the specialization is charged further down.
    if (static_cast<int>(chosen.size()) > b.pc.weapon_slots)
        return b.refuse("--weapons", std::to_string(chosen.size()) + " weapons but " +
                                         std::to_string(b.pc.weapon_slots) + " weapon slots"),
               default_weapon_choice(b);
    b.pc.weapon_proficiencies = chosen;
    b.pc.specialization.reset();
    if (!ch.specialize) return;
    const WeaponRow* weapon = find_weapon(*ch.specialize);
    // The null test has to come first, because the comparison reads the weapon's name.
    const bool among = weapon != nullptr &&
                       std::any_of(chosen.begin(), chosen.end(), [&](const WeaponProficiency& p) {
                           return p.weapon == weapon->name;
                       });
    if (!among)
        return b.refuse("--specialize", "\"" + *ch.specialize + "\" is not among the --weapons"),
               default_weapon_choice(b);
    // Weapons the user named are not dropped to make room, unlike the default ones above. With 4
    // slots and three weapons, a sword needs 3 + 1 = 4 and passes, while a bow needs 3 + 2 = 5 and
    // is refused.
    if (slots_used(b) + specialization_extra(*weapon) > b.pc.weapon_slots)
        return b.refuse("--specialize", "specializing in the " + lower(weapon->name) + " takes " +
                                            std::to_string(specialization_extra(*weapon)) +
                                            " more slots than the weapons leave"),
               default_weapon_choice(b);
    specialize(b, *weapon);
}

namespace {

// An item of the tables, as one line of a purchase (name and quantity).
struct Found {
    // Refers to the table's own text, so nothing is copied until the item is bought.
    std::string_view name;
    int quantity = 1;
    // The price in copper pieces of the whole quantity, not of one piece. The weight below covers
    // the whole quantity too and is empty where the table gives none.
    int cost_cp = 0;
    std::optional<int> weight_tenths_lb;
    const ArmourRow* armour = nullptr;
};

// An item of the tables by name, in the table's quantity (arrows by the
// dozen): the tables' own spelling first, then as a user types it.
std::optional<Found> find_in_tables(std::string_view name) {
    // Armour is tried first, then weapons, then general equipment, and a later table is searched
    // only if the earlier ones had no match.
    const ArmourRow* a = armour_index().spelled(name);
    const WeaponRow* w = a != nullptr ? nullptr : weapon_index().spelled(name);
    const EquipmentRow* e =
        a != nullptr || w != nullptr ? nullptr : equipment_index().spelled(name);
    // The looser lookup waits until the exact spelling has failed in the three tables. Otherwise a
    // loose match among the armour could hide an exact name among the equipment.
    if (a == nullptr && w == nullptr && e == nullptr) {
        a = find_armour(name);
        if (a == nullptr) w = find_weapon(name);
        if (a == nullptr && w == nullptr) e = equipment_index().first(name);
    }
    if (a != nullptr) {
        // Armour without a price cannot be bought. choose_equipment relies on this to tell "not
        // for sale" from an unknown name.
        if (!a->cost_cp) return std::nullopt;
        return Found{a->name, 1, *a->cost_cp, a->weight_tenths_lb, a};
    }
    if (w != nullptr) {
        Found f{w->name, w->cost_for_quantity, w->cost_cp.value_or(0), w->weight_tenths_lb,
                nullptr};
        // The table's weight is for one piece while its price is for the quantity, so only the
        // weight is multiplied: a dozen pieces of 1 tenth each weigh 12 tenths.
        if (f.weight_tenths_lb) *f.weight_tenths_lb *= w->cost_for_quantity;
        return f;
    }
    if (e != nullptr) return Found{e->name, 1, e->cost_cp.value_or(0), e->weight_tenths_lb};
    return std::nullopt;
}

// The table entry turned into an Item with its own copy of the name, beside the armour row that
// the wearing rules need.
struct Purchase {
    Item item;
    const ArmourRow* armour = nullptr;
};

std::optional<Purchase> find_item(std::string_view name) {
    const std::optional<Found> f = find_in_tables(name);
    if (!f) return std::nullopt;
    return Purchase{{std::string(f->name), f->quantity, f->cost_cp, f->weight_tenths_lb},
                    f->armour};
}

// `times` of the item as one line of the list.
Item times(Item item, int count) {
    // The item may already stand for several pieces: a dozen arrows taken twice become 24, with
    // price and weight doubled.
    item.quantity *= count;
    item.cost_cp *= count;
    if (item.weight_tenths_lb) *item.weight_tenths_lb *= count;
    return item;
}

const EncumbranceRow& encumbrance_row(const CharacterRecord& r) {
    const int str = r.Strength;
    auto find = [](std::string_view key) -> const EncumbranceRow& {
        for (const EncumbranceRow& row : encumbrance_table)
            if (row.strength == key) return row;
        // A key missing from the table falls back to the first row, so a reference can be returned
        // in every case.
        return encumbrance_table.front();
    };
    // From 18 up the exceptional percentage picks the row: 18 with 76 uses "18/76-90", 18 with 0
    // uses "18", and 19 or more shares "18/00".
    if (str >= 18) {
        const int e = r.ExceptionalStr;
        if (str > 18 || e >= 100) return find("18/00");
        if (e >= 91) return find("18/91-99");
        if (e >= 76) return find("18/76-90");
        if (e >= 51) return find("18/51-75");
        if (e >= 1) return find("18/01-50");
        return find("18");
    }
    // Each row's Strength range ("4-5"), read once.
    using Ranges = std::array<std::pair<int, int>, encumbrance_table.size()>;
    // "4-5" becomes 4 to 5 and "7" becomes 7 to 7. A key such as "18/51-75" is read as 18 to 75,
    // because stoi stops at the slash, but Strengths from 18 up have returned by now and do not
    // reach these ranges. Each key has to begin with a number, or stoi throws.
    static const Ranges ranges = [] {
        Ranges r{};
        for (std::size_t i = 0; i < r.size(); ++i) {
            const std::string_view key = encumbrance_table[i].strength;
            const std::size_t dash = key.find('-');
            const int low = std::stoi(std::string(key.substr(0, dash)));
            const int high =
                dash == std::string_view::npos ? low : std::stoi(std::string(key.substr(dash + 1)));
            r[i] = {low, high};
        }
        return r;
    }();
    for (std::size_t i = 0; i < ranges.size(); ++i)
        if (str >= ranges[i].first && str <= ranges[i].second) return encumbrance_table[i];
    // A Strength outside the table's ranges uses the first row.
    return encumbrance_table.front();
}

// Weights are in tenths of a pound; an item without one adds nothing.
int carried(const std::vector<Item>& items) {
    int total = 0;
    for (const Item& i : items) total += i.weight_tenths_lb.value_or(0);
    return total;
}

// Every item the default kit may hold, in the tables' spelling; a kit
// names them by their place here.
constexpr std::string_view kit_names[] = {"Backpack",
                                          "Wineskin",
                                          "Flint and steel",
                                          "Torch",
                                          "Winter blanket",
                                          "Rope, hemp (per 50 ft.)",
                                          "Dry rations (per week)",
                                          "Chain mail",
                                          "Scale mail",
                                          "Studded leather",
                                          "Leather",
                                          "Small shield",
                                          "Medium shield",
                                          "Holy item (symbol, water, etc.)",
                                          "Thieves' picks",
                                          "Flight arrow",
                                          "Light quarrel",
                                          "Heavy quarrel",
                                          "Hand quarrel",
                                          "Sling bullet"};
// The values are places in kit_names, so the two lists must keep the same order and length.
// no_item is no place at all and has to be ruled out before kit_item or ammunition_count is
// called.
enum KitItem : int {
    backpack,
    wineskin,
    flint_and_steel,
    torch,
    winter_blanket,
    rope,
    dry_rations,
    chain_mail,
    scale_mail,
    studded_leather,
    leather,
    small_shield,
    medium_shield,
    holy_item,
    thieves_picks,
    flight_arrow,
    light_quarrel,
    heavy_quarrel,
    hand_quarrel,
    sling_bullet,
    no_item = -1
};
constexpr int kit_item_count = static_cast<int>(std::size(kit_names));

// The kit's items, found in the tables once.
const std::optional<Found>& kit_item(int item) {
    using Items = std::array<std::optional<Found>, kit_item_count>;
    // Looked up on the first call. An item that is unknown or not for sale stays empty, and the
    // buying step then skips it.
    static const Items items = [] {
        Items found;
        for (std::size_t i = 0; i < found.size(); ++i) found[i] = find_in_tables(kit_names[i]);
        return found;
    }();
    return items[static_cast<std::size_t>(item)];
}

// How many of an ammunition the kit buys with its weapon: arrows come by
// the dozen; sling bullets and quarrels singly, ten of them.
int ammunition_count(int item) {
    using Counts = std::array<int, kit_item_count>;
    static const Counts counts = [] {
        Counts c{};
        for (std::size_t i = 0; i < c.size(); ++i) {
            const WeaponRow* row = find_weapon(kit_names[i]);
            // The count is in purchases, not pieces: 1 for something sold by the dozen gives 12,
            // and 10 for something sold singly gives 10.
            c[i] = row != nullptr && row->cost_for_quantity > 1 ? 1 : 10;
        }
        return c;
    }();
    return counts[static_cast<std::size_t>(item)];
}

struct Kit {
    // Entries beyond `armours` hold 0, which is also the value of backpack, so the count and not
    // the contents tells where the list ends.
    std::array<int, 4> armour{};  // the first of these that the money buys
    int armours = 0;
    int shield = no_item;
    // Nine is the most default_kit puts in: thieves' picks, a holy item and the seven common
    // things. Another item needs a larger array, as nothing checks the index.
    std::array<int, 9> gear{};
    int gears = 0;
};

Kit default_kit(const Build& b) {
    constexpr int common[] = {backpack,       wineskin, flint_and_steel, torch,
                              winter_blanket, rope,     dry_rations};
    Kit kit;
    // The tools of the class go in ahead of the common gear, so they have first claim on the money
    // and weight that remain.
    if (b.has(BaseClass::thief)) kit.gear[static_cast<std::size_t>(kit.gears++)] = thieves_picks;
    if (b.has(BaseClass::cleric) || b.has(BaseClass::druid) || b.has(BaseClass::paladin))
        kit.gear[static_cast<std::size_t>(kit.gears++)] = holy_item;
    for (const int item : common) kit.gear[static_cast<std::size_t>(kit.gears++)] = item;
    // One wizard class among several is enough: a fighter/mage gets neither armour nor shield in
    // the kit.
    const bool wizard = b.has_group(ClassGroup::wizard);
    const bool thief = b.has(BaseClass::thief) || b.has(BaseClass::bard);
    const BaseClass lead = lead_class(b);
    if (wizard) {
        // A wizard's spells fail in armour.
    } else if (thief || lead == BaseClass::druid) {
        kit.armour = {leather};
        kit.armours = 1;
    } else if (lead == BaseClass::ranger) {
        kit.armour = {leather};  // heavier armour hinders hiding and moving silently
        kit.armours = 1;
    } else {
        // Goes from heavy to light; buy_default_kit stops at the first one the character may wear,
        // pay for and carry.
        kit.armour = {chain_mail, scale_mail, studded_leather, leather};
        kit.armours = 4;
    }
    if (!wizard && !thief && lead != BaseClass::ranger)
        kit.shield = lead == BaseClass::druid ? small_shield : medium_shield;
    return kit;
}

// Ammunition for a missile weapon bought in the kit.
int ammunition_for(std::string_view weapon) {
    // "crossbow" contains "bow" as well, so it has to be ruled out before arrows are chosen.
    if (weapon.find("bow") != std::string_view::npos &&
        weapon.find("crossbow") == std::string_view::npos)
        return flight_arrow;
    if (weapon == "Light crossbow") return light_quarrel;
    if (weapon == "Heavy crossbow") return heavy_quarrel;
    if (weapon == "Hand crossbow") return hand_quarrel;
    if (weapon == "Sling" || weapon == "Staff sling") return sling_bullet;
    return no_item;
}

// Also the fallback for a refused purchase list, so it starts again from the full starting money
// and an empty list.
void buy_default_kit(Build& b) {
    // The kit leaves the character unencumbered: the first weapon, the armour
    // and shield, the other weapons with their ammunition, then the gear.
    const int limit = encumbrance_row(b.record).unencumbered_max_lb * 10;
    int money = b.pc.starting_money_cp;
    std::vector<Item>& items = b.pc.equipment;
    items.clear();
    int load = 0;
    // Buys one line or changes nothing: every test comes before money and load are touched. The
    // result tells the caller whether to try the next armour or add ammunition. With a limit of
    // 400 tenths and 350 carried, an item of 60 is refused, but a later one of 50 still fits.
    auto buy = [&](const std::optional<Found>& found, int count = 1) {
        if (!found) return false;
        const int cost = found->cost_cp * count;
        const std::optional<int> weight = found->weight_tenths_lb
                                              ? std::optional<int>(*found->weight_tenths_lb * count)
                                              : std::nullopt;
        if (cost > money) return false;
        if (load + weight.value_or(0) > limit) return false;
        if (found->armour != nullptr && !may_wear(b, *found->armour)) return false;
        money -= cost;
        load += weight.value_or(0);
        // The quantity in the table is multiplied by the number of purchases; cost and weight were
        // multiplied above.
        items.push_back({std::string(found->name), found->quantity * count, cost, weight});
        return true;
    };
    auto buy_weapon = [&](const WeaponProficiency& w) {
        // Ammunition follows only a weapon that was really bought. Its own purchase may fail
        // without undoing the weapon.
        if (!buy(find_in_tables(w.weapon))) return;
        const int ammo = ammunition_for(w.weapon);
        if (ammo == no_item) return;
        buy(kit_item(ammo), ammunition_count(ammo));
    };
    const Kit kit = default_kit(b);
    const std::vector<WeaponProficiency>& weapons = b.pc.weapon_proficiencies;
    // The first weapon is paid for before the armour, the remaining ones after armour and shield,
    // which is why the later loop starts at 1.
    if (!weapons.empty()) buy_weapon(weapons.front());
    for (int i = 0; i < kit.armours; ++i)
        if (buy(kit_item(kit.armour[static_cast<std::size_t>(i)]))) break;
    if (kit.shield != no_item) buy(kit_item(kit.shield));
    for (std::size_t i = 1; i < weapons.size(); ++i) buy_weapon(weapons[i]);
    // The gear comes last and is bought item by item, so one that is too dear or too heavy does
    // not stop those after it.
    for (int i = 0; i < kit.gears; ++i) buy(kit_item(kit.gear[static_cast<std::size_t>(i)]));
    b.pc.money_left_cp = money;
}

// "3 torch" or "torch": how many of what.
std::pair<int, std::string> count_and_name(const std::string& text) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    // A count has one to three digits and a space after it; otherwise the whole text is the name.
    // "3 torch" gives 3 and "torch", while "1000 torch" is looked up as a name. The bound also
    // keeps stoi within range.
    if (digits == 0 || digits > 3 || digits >= text.size() || text[digits] != ' ') return {1, text};
    return {std::stoi(text.substr(0, digits)), text.substr(digits + 1)};
}

}  // namespace

// The list is accepted whole or not at all. Money and items are kept in local variables until the
// end, and a refusal records its reason and buys the default kit instead.
void choose_equipment(Build& b) {
    if (!b.choices.buy) return buy_default_kit(b);
    // In tenths of a pound. The user may load the character up to the severe limit, whereas the
    // default kit stops at the unencumbered one.
    const int limit = encumbrance_row(b.record).severe_max_lb * 10;
    int money = b.pc.starting_money_cp;
    std::vector<Item> items;
    bool body = false, shield = false;
    for (const std::string& entry : *b.choices.buy) {
        const auto [count, name] = count_and_name(entry);
        const std::optional<Purchase> p = find_item(name);
        if (!p) {
            // The purchase has already failed here; this second lookup just picks the wording,
            // since armour without a price is known but cannot be bought.
            const ArmourRow* a = find_armour(name);
            return b.refuse("--buy", a != nullptr ? std::string(a->name) + " is not for sale"
                                                  : "nothing called \"" + name + "\" is for sale"),
                   buy_default_kit(b);
        }
        // count_and_name lets "0 torch" through as a count of 0, which ends here.
        if (count < 1)
            return b.refuse("--buy", "how many of \"" + name + "\"?"), buy_default_kit(b);
        if (p->armour != nullptr) {
            if (!may_wear(b, *p->armour))
                return b.refuse("--buy",
                                b.class_text() + " may not wear " + lower(p->armour->name)),
                       buy_default_kit(b);
            // A reference, so the assignment below marks the right kind as taken. A helmet lands
            // on `body` too, and the next two statements leave it out.
            bool& worn = p->armour->kind == "shield" ? shield : body;
            if (p->armour->kind != "helmet" && (worn || count > 1))
                return b.refuse("--buy", "one body armour and one shield at most"),
                       buy_default_kit(b);
            // Body armour or a shield sets its flag; a helmet leaves the flag as it was, so it can
            // be bought before or after body armour.
            worn = p->armour->kind != "helmet" || worn;
        }
        // Ammunition goes with the weapon that shoots it.
        if (const WeaponRow* w = find_weapon(name);
            w != nullptr && w->family != "ammunition" && !may_use_weapon(b, *w))
            return b.refuse("--buy", b.class_text() + " may not use the " + lower(w->name)),
                   buy_default_kit(b);
        const Item item = times(p->item, count);
        money -= item.cost_cp;
        items.push_back(item);
        // The amount spent so far is the starting money less what is left: from 1,000 with -200
        // left, 1,000 + 200 = 1,200 has been spent.
        if (money < 0)
            return b.refuse("--buy", "the purchases cost " +
                                         format_gp(b.pc.starting_money_cp - money) + " gp and " +
                                         format_gp(b.pc.starting_money_cp) +
                                         " gp are there to spend"),
                   buy_default_kit(b);
        // Weighed again after each entry, so the message gives the weight up to the entry that
        // broke the limit.
        if (carried(items) > limit)
            return b.refuse("--buy", "the purchases weigh " + format_lb(carried(items)) +
                                         " lb, more than the " + std::to_string(limit / 10) +
                                         " lb this Strength can carry"),
                   buy_default_kit(b);
    }
    b.pc.equipment = items;
    b.pc.money_left_cp = money;
}

// Needs the equipment to be chosen already, and the names of worn armour and shield to be empty at
// the start, because filled ones are not replaced.
void derive_armour_class_and_movement(Build& b) {
    ArmorClass& ac = b.pc.armor_class;
    ac.dexterity = modifier_in(b.record.DexDefensiveAdj);
    for (const Item& item : b.pc.equipment) {
        // Equipment carries the tables' own spelling, so the exact lookup is enough; things that
        // are not armour give null.
        const ArmourRow* a = armour_index().spelled(item.name);
        if (a == nullptr) continue;
        // The first body armour in the list counts and later ones are passed over. Helmets match
        // neither branch and leave the armour class alone.
        if (a->kind == "body" && a->armour_class && ac.armour_worn.empty()) {
            ac.armour_worn = item.name;
            // Stored as a change from 10, so armour class 5 becomes -5. The shield follows the
            // same sign: an improvement of 1 becomes -1.
            ac.armour = *a->armour_class - 10;
        } else if (a->kind == "shield" && ac.shield_worn.empty()) {
            ac.shield_worn = item.name;
            ac.shield = -a->ac_improvement.value_or(0);
        }
    }
    // With a base of 10, a Dexterity adjustment of -2, armour at -5 and a shield at -1, the value
    // is 10 - 2 - 5 - 1 = 2.
    ac.value = ac.base + ac.dexterity + ac.armour + ac.shield;

    Movement& m = b.pc.movement;
    m.carried_tenths_lb = carried(b.pc.equipment);
    const EncumbranceRow& row = encumbrance_row(b.record);
    // Holds tenths of a pound despite its name, so the limits in the row are multiplied by 10: 45
    // lb is compared as 450.
    const int lb = m.carried_tenths_lb;
    // The limits are tried from the lightest up, and a load equal to a limit still belongs to that
    // category. Whatever exceeds the heavy limit is severe.
    const std::string_view category = lb <= row.unencumbered_max_lb * 10 ? "unencumbered"
                                      : lb <= row.light_max_lb * 10      ? "light"
                                      : lb <= row.moderate_max_lb * 10   ? "moderate"
                                      : lb <= row.heavy_max_lb * 10      ? "heavy"
                                                                         : "severe";
    m.encumbrance = std::string(category);
    // The category's words are the key into the effects table; if no row matches, the rate stays
    // as it was.
    for (const EncumbranceEffectRow& effect : encumbrance_effects_table)
        if (effect.category == category)
            m.rate = m.base >= 12 ? effect.movement_if_base_12 : effect.movement_if_base_6;
}

}  // namespace vellamor::play
