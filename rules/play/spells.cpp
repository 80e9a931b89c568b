// Spells per day (a specialist's extra spell, a priest's Wisdom bonus), the
// wizard's spellbook, and a priest's spheres and the spells they open.
#include <algorithm>

#include "rules/play/names.h"
#include "rules/play/play_build.h"
#include "rules/play/tables/priest_spells_1.h"
#include "rules/play/tables/priest_spheres.h"
#include "rules/play/tables/specialist_schools.h"
#include "rules/play/tables/wizard_spells_1.h"

namespace vellamor::play {

using namespace play_data;

namespace {

// The schools of the spell table under the names the specialists' table
// gives them; first-level divinations are lesser divinations, open to all.
std::string_view school_of(std::string_view table_school) {
    // Any school not listed here passes through unchanged, so its name has to read the same in
    // both tables.
    if (table_school == "Conjuration") return "Conjuration/Summoning";
    if (table_school == "Evocation") return "Invocation/Evocation";
    if (table_school == "Illusion/Phantasm") return "Illusion";
    if (table_school == "Divination") return "Lesser Divination";
    if (table_school == "All schools") return "";
    return table_school;
}

// A spell may stand in several rows of the table, one per school, and each row adds one entry. The
// name must match the table's spelling exactly; an unknown one gives an empty list, which barred
// and of_own_school both answer with false.
std::vector<std::string_view> schools_of_spell(std::string_view spell) {
    std::vector<std::string_view> schools;
    for (const WizardSpellRow& row : wizard_spells_1_table)
        if (row.spell == spell) schools.push_back(school_of(row.school));
    return schools;
}

// The result points into specialist_schools_table itself, which default_book relies on to turn it
// into an index. A null result stands for a wizard without a specialist's row, and the helpers
// below accept it.
const SpecialistSchoolRow* specialist_row(BaseClass base) {
    for (const SpecialistSchoolRow& row : specialist_schools_table)
        if (row.specialist == base_class_key(base)) return &row;
    return nullptr;
}

// One opposed school is enough to bar a spell, even if its other schools are open to the
// specialist.
bool barred(const SpecialistSchoolRow* row, std::string_view spell) {
    if (row == nullptr) return false;
    const std::vector<std::string> opposed = split_list(row->opposition_schools, ';');
    for (const std::string_view school : schools_of_spell(spell))
        if (std::find(opposed.begin(), opposed.end(), school) != opposed.end()) return true;
    return false;
}

bool of_own_school(const SpecialistSchoolRow* row, std::string_view spell) {
    if (row == nullptr) return false;
    // school_of renames the table's "Divination" to "Lesser Divination", so a specialist of
    // Greater Divination would not match those spells without the second test.
    for (const std::string_view school : schools_of_spell(spell))
        if (school == row->school ||
            (row->school == "Greater Divination" && school == "Lesser Divination"))
            return true;
    return false;
}

const WizardSpellRow* find_wizard_spell(std::string_view name) {
    // The index is built on the first call and kept. A spell with several rows yields a single row
    // here, so its schools must come from schools_of_spell and not from that row.
    static const NameIndex index(wizard_spells_1_table, &WizardSpellRow::spell);
    return index.first(name);
}

constexpr std::string_view read_magic = "Read Magic";
// Besides Read Magic, a new wizard's book holds three first-level spells,
// and a specialist's one more of the school.
constexpr int book_spells = 3;

// Order of preference for the default book: earlier names are taken first. A plain mage, for whom
// nothing is barred, gets Magic Missile, Sleep and Shield. A name spelled differently from the
// table would have no schools and so would slip past barred.
constexpr std::string_view wizard_order[] = {
    "Magic Missile",  "Sleep",       "Shield",       "Detect Magic",
    "Charm Person",   "Identify",    "Armor",        "Light",
    "Burning Hands",  "Color Spray", "Feather Fall", "Protection From Evil",
    "Unseen Servant", "Alarm",       "Change Self",  "Phantasmal Force",
    "Chill Touch",    "Grease",      "Hold Portal",  "Enlarge"};

std::vector<std::string> make_default_book(const SpecialistSchoolRow* special) {
    std::vector<std::string> book(1, std::string(read_magic));
    // Tells whether the spell went in, so the search for a specialist's own spell goes on after a
    // barred or repeated one.
    auto add = [&](std::string_view spell) {
        if (barred(special, spell) || std::find(book.begin(), book.end(), spell) != book.end())
            return false;
        book.emplace_back(spell);
        return true;
    };
    // The specialist's own spell is settled before the general picks: first from the preferred
    // order, then from the whole table if that order offers none.
    if (special != nullptr) {
        bool own = false;
        for (const std::string_view spell : wizard_order)
            if (!own && of_own_school(special, spell)) own = add(spell);
        for (const WizardSpellRow& row : wizard_spells_1_table)
            if (!own && of_own_school(special, row.spell)) own = add(row.spell);
    }
    // Taken after the own spell is in, so that spell doesn't use up one of the three. A plain mage
    // ends at 1 + 3 = 4 entries, a specialist with an own spell at 2 + 3 = 5. The book stays
    // shorter if the preferred order runs out.
    const std::size_t size = book.size() + book_spells;
    for (const std::string_view spell : wizard_order)
        if (book.size() < size) add(spell);
    return book;
}

// The default book follows from the specialist's school alone: made once
// for a plain mage and each specialist.
void default_book(Build& b, const SpecialistSchoolRow* special) {
    using Books = std::array<std::vector<std::string>, specialist_schools_table.size() + 1>;
    // Slot 0 is the plain mage's book and slot i + 1 belongs to row i of the specialists' table;
    // the index below must follow the same layout.
    static const Books books = [] {
        Books all;
        all[0] = make_default_book(nullptr);
        for (std::size_t i = 0; i < specialist_schools_table.size(); ++i)
            all[i + 1] = make_default_book(&specialist_schools_table[i]);
        return all;
    }();
    const std::size_t at =
        special == nullptr
            ? 0
            : static_cast<std::size_t>(special - specialist_schools_table.data()) + 1;
    // The assignment replaces whatever choose_book had gathered before it refused a choice.
    b.pc.spells.spellbook = books[at];
}

// Each refusal is recorded first and then the default book is put in place through the comma
// expression, so a rejected choice still leaves a complete book.
void choose_book(Build& b, const SpecialistSchoolRow* special) {
    if (!b.choices.spells) return default_book(b, special);
    std::vector<std::string>& book = b.pc.spells.spellbook;
    // Read Magic goes in first and unasked; the count and the own-school check below both skip
    // this first entry.
    book.assign(1, std::string(read_magic));
    for (const std::string& name : *b.choices.spells) {
        const WizardSpellRow* row = find_wizard_spell(name);
        if (row == nullptr)
            return b.refuse("--spells", "no first-level wizard spell called \"" + name + "\""),
                   default_book(b, special);
        if (barred(special, row->spell))
            return b.refuse("--spells", std::string(row->spell) +
                                            " is of a school opposed to the " +
                                            lower(special->specialist) + "'s"),
                   default_book(b, special);
        if (std::find(book.begin(), book.end(), row->spell) != book.end()) {
            // Naming Read Magic is harmless, as it is already in the book and doesn't count
            // towards the limit.
            if (row->spell == read_magic) continue;
            return b.refuse("--spells", std::string(row->spell) + " is named twice"),
                   default_book(b, special);
        }
        book.emplace_back(row->spell);
    }
    const int chosen = static_cast<int>(book.size()) - 1;
    const int limit = book_spells + (special != nullptr ? 1 : 0);
    if (chosen > limit)
        return b.refuse("--spells", std::to_string(chosen) +
                                        " spells given besides Read Magic; the book holds " +
                                        std::to_string(limit)),
               default_book(b, special);
    // The own-school rule applies only when the fourth place is used. A specialist naming three
    // spells of other schools passes; with four, at least one must be of the school.
    if (special != nullptr && chosen == limit &&
        std::none_of(book.begin() + 1, book.end(),
                     [&](const std::string& s) { return of_own_school(special, s); }))
        return b.refuse("--spells", "the " + lower(special->specialist) +
                                        "'s extra spell must be of " +
                                        std::string(special->school)),
               default_book(b, special);
}

// Wisdom's bonus spells as the record gives them: "1,1,2" is two first-level
// spells and one second-level.
std::vector<int> wisdom_bonus(std::string_view text) {
    // Entry i counts the bonus spells of level i + 1: "1,1,2" becomes {2, 1}, and "3" alone
    // becomes {0, 0, 1}.
    std::vector<int> bonus;
    for (const std::string& level : split_list(text)) {
        const int l = modifier_in(level);
        // Anything outside levels 1 to 9 is skipped, which also keeps the index l - 1 below from
        // going negative.
        if (l < 1 || l > 9) continue;
        if (bonus.size() < static_cast<std::size_t>(l))
            bonus.resize(static_cast<std::size_t>(l), 0);
        ++bonus[static_cast<std::size_t>(l - 1)];
    }
    return bonus;
}

std::string_view sphere_of(std::string_view table_sphere) {
    // "Elemental (Water)" becomes "Elemental", the name the spheres' table uses. With no
    // parenthesis, find gives npos and substr keeps the whole name.
    const std::size_t paren = table_sphere.find(" (");
    return table_sphere.substr(0, paren);
}

constexpr std::string_view cleric_order[] = {
    "Cure Light Wounds", "Bless", "Command", "Sanctuary", "Protection From Evil", "Remove Fear"};
constexpr std::string_view druid_order[] = {"Entangle",    "Cure Light Wounds",
                                            "Faerie Fire", "Pass Without Trace",
                                            "Shillelagh",  "Animal Friendship"};

// Goes through the preferred names and then all open spells in table order, taking each open spell
// once until count is reached. A ranger with just the Animal and Plant spheres finds nothing open
// in cleric_order and starts with Animal Friendship and Entangle. Fewer than count are prepared if
// the open spells run out.
void default_prayers(Build& b, BaseClass priest, int count) {
    Spells& s = b.pc.spells;
    // Drops any prayers choose_prayers had added before a refusal.
    s.prepared_priest_spells.clear();
    std::vector<std::string_view> order;
    for (const std::string_view spell : priest == BaseClass::druid ? druid_order : cleric_order)
        order.push_back(spell);
    for (const std::string& spell : s.priest_spells) order.push_back(spell);
    for (const std::string_view spell : order) {
        if (static_cast<int>(s.prepared_priest_spells.size()) >= count) break;
        const bool open = std::find(s.priest_spells.begin(), s.priest_spells.end(), spell) !=
                          s.priest_spells.end();
        const bool again =
            std::find(s.prepared_priest_spells.begin(), s.prepared_priest_spells.end(), spell) !=
            s.prepared_priest_spells.end();
        if (open && !again) s.prepared_priest_spells.emplace_back(spell);
    }
}

// Needs priest_spells filled beforehand, since names are looked up there. Giving fewer spells than
// count is accepted.
void choose_prayers(Build& b, BaseClass priest, int count) {
    if (!b.choices.priest_spells) return default_prayers(b, priest, count);
    Spells& s = b.pc.spells;
    for (const std::string& name : *b.choices.priest_spells) {
        auto it = std::find_if(s.priest_spells.begin(), s.priest_spells.end(),
                               [&](const std::string& open) { return same_name(open, name); });
        if (it == s.priest_spells.end())
            return b.refuse("--priest-spells", "\"" + name + "\" is no first-level spell of the " +
                                                   lower(base_class_name(priest)) + "'s spheres"),
                   default_prayers(b, priest, count);
        // The table's spelling is stored, not the player's. Unlike in the spellbook, a spell may
        // be repeated, and each repeat takes a slot.
        s.prepared_priest_spells.push_back(*it);
    }
    if (static_cast<int>(s.prepared_priest_spells.size()) > count)
        return b.refuse("--priest-spells", std::to_string(s.prepared_priest_spells.size()) +
                                               " spells given; " + std::to_string(count) +
                                               " first-level spells a day"),
               default_prayers(b, priest, count);
}

// Spells per day by spell level up to the highest the class casts.
std::vector<int> per_day(BaseClass base, int level, int wisdom) {
    const SpellsPerDay spells = spells_per_day(base, level, wisdom);
    // A highest level of 0 gives an empty list, which choose_spells reads as a class that casts
    // nothing yet.
    const int highest = spells.highest_spell_level();
    return {spells.by_spell_level.begin(), spells.by_spell_level.begin() + highest};
}

}  // namespace

// Order matters here: slots and spheres are gathered over all classes, then the Wisdom bonus is
// added, then the spheres open the spells, and only then are prayers chosen. Slots are added to
// what the Build already holds, so a second run on it would count them twice.
void choose_spells(Build& b) {
    Spells& s = b.pc.spells;
    for (const ClassLevel& c : b.pc.classes) {
        if (c.group == ClassGroup::wizard) {
            // The level tables count the specialist's extra spell in.
            s.wizard_per_day = per_day(c.base, c.level, b.record.Wisdom);
            if (const SpecialistSchoolRow* row = specialist_row(c.base)) {
                s.school = std::string(row->school);
                for (const std::string& o : split_list(row->opposition_schools, ';'))
                    s.opposition_schools.push_back(o);
            }
            if (b.choices.make_choices) choose_book(b, specialist_row(c.base));
        }
    }
    if (b.has(BaseClass::bard))
        s.wizard_per_day = per_day(BaseClass::bard, b.level_of(BaseClass::bard), b.record.Wisdom);
    if (b.choices.spells && !b.has_group(ClassGroup::wizard))
        b.refuse("--spells", b.class_text() + " keeps no spellbook");

    // Priest spells: the first class among cleric, druid, paladin and ranger that casts them.
    std::optional<BaseClass> priest;
    for (const ClassLevel& c : b.pc.classes) {
        if (c.base != BaseClass::cleric && c.base != BaseClass::druid &&
            c.base != BaseClass::paladin && c.base != BaseClass::ranger)
            continue;
        const std::vector<int> today = per_day(c.base, c.level, b.record.Wisdom);
        // A class that doesn't cast yet adds neither slots nor spheres, and can't become the
        // priest class.
        if (today.empty()) continue;
        if (!priest) priest = c.base;
        // Slots of several priest classes add up level by level: {2, 1} and {1} give {3, 1}.
        if (s.priest_per_day.size() < today.size()) s.priest_per_day.resize(today.size(), 0);
        for (std::size_t i = 0; i < today.size(); ++i) s.priest_per_day[i] += today[i];
        for (const PriestSphereRow& row : priest_spheres_table) {
            if (row.class_name != base_class_key(c.base)) continue;
            // Each sphere is kept once, and major access wins. For a cleric and druid, Elemental
            // rises from the cleric's minor to the druid's major, while Divination stays major.
            auto known = std::find_if(s.spheres.begin(), s.spheres.end(),
                                      [&](const Sphere& sp) { return sp.name == row.sphere; });
            if (known == s.spheres.end())
                s.spheres.push_back({std::string(row.sphere), row.access == "major"});
            else if (row.access == "major")
                known->major = true;
        }
    }
    // The bonus depends on the first casting class alone and is applied once to the summed slots,
    // not once per class.
    if (priest && (*priest == BaseClass::cleric || *priest == BaseClass::druid)) {
        const std::vector<int> bonus = wisdom_bonus(b.record.WisBonusSpells);
        s.priest_wisdom_bonus.assign(s.priest_per_day.size(), 0);
        for (std::size_t i = 0; i < s.priest_per_day.size() && i < bonus.size(); ++i) {
            // A bonus doesn't open a level without slots: {1} with a bonus of {2, 1} becomes {3},
            // and the second-level spell is dropped. The amount kept in priest_wisdom_bonus is
            // already part of priest_per_day.
            if (s.priest_per_day[i] == 0) continue;
            s.priest_wisdom_bonus[i] = bonus[i];
            s.priest_per_day[i] += bonus[i];
        }
    }
    for (const PriestSpellRow& row : priest_spells_1_table) {
        const std::string_view sphere = sphere_of(row.sphere);
        // Minor access is enough here, as these are first-level spells and the major flag isn't
        // consulted.
        const bool open = std::any_of(s.spheres.begin(), s.spheres.end(),
                                      [&](const Sphere& sp) { return sp.name == sphere; });
        // Shillelagh has a row for Combat and one for Plant; this check lists it once for a
        // character with both spheres.
        if (open && std::find(s.priest_spells.begin(), s.priest_spells.end(), row.spell) ==
                        s.priest_spells.end())
            s.priest_spells.emplace_back(row.spell);
    }
    if (!priest) {
        if (b.choices.priest_spells)
            b.refuse("--priest-spells", b.class_text() + " casts no priest spells yet");
        return;
    }
    // The first entry is the first-level slots, Wisdom bonus included.
    if (b.choices.make_choices)
        choose_prayers(b, *priest, s.priest_per_day.empty() ? 0 : s.priest_per_day.front());
}

}  // namespace vellamor::play
