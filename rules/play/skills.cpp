// Thief, bard and ranger skills: base, race, Dexterity and armour, and the
// discretionary points spent on them.
#include <algorithm>
#include <array>
#include <compare>

#include "rules/play/names.h"
#include "rules/play/play_build.h"
#include "rules/play/tables/armour.h"
#include "rules/play/tables/thief_skills.h"

namespace vellamor::play {

using namespace play_data;

namespace {

// The table's rows sorted by kind, key and skill, for a binary search.
// The comparisons are spelt out: the browser build's library has no
// three-way comparison of string_view.
struct SkillKey {
    // The views own no text. The sorted rows are kept for the whole run, so what they point at
    // must last as long; a key made for one lookup need only outlive that call.
    std::string_view kind, key, skill;
    bool operator==(const SkillKey& o) const {
        return kind == o.kind && key == o.key && skill == o.skill;
    }
    // Kind decides first, then key, then skill. Sort and search must both use this order, and it
    // must agree with operator== for the match test after the search to hold.
    bool operator<(const SkillKey& o) const {
        if (kind != o.kind) return kind < o.kind;
        if (key != o.key) return key < o.key;
        return skill < o.skill;
    }
};

int modifier(std::string_view kind, std::string_view key, std::string_view skill) {
    // Built and sorted on the first call, then shared by later ones, so the table itself may list
    // its rows in any order.
    static const auto sorted = [] {
        std::array<std::pair<SkillKey, int>, thief_skills_table.size()> rows{};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ThiefSkillRow& r = thief_skills_table[i];
            rows[i] = {{r.kind, r.key, r.skill}, r.modifier_pct};
        }
        std::sort(rows.begin(), rows.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        return rows;
    }();
    const SkillKey wanted{kind, key, skill};
    const auto at =
        std::lower_bound(sorted.begin(), sorted.end(), wanted,
                         [](const auto& row, const SkillKey& k) { return row.first < k; });
    // lower_bound gives the first row not below the wanted key, which may be a different one, so
    // equality is tested as well. A combination without a row means a modifier of 0.
    return at != sorted.end() && at->first == wanted ? at->second : 0;
}

// The armour columns of the table.
constexpr std::string_view armour_keys[] = {
    "no_armour", "leather", "padded_hide_or_studded_leather", "elven_chain", "chain_or_ring_mail"};

// The armour column for what is worn (its place in armour_keys); armour
// heavier than the table's columns is taken as chain or ring mail.
std::size_t armour_column(const Build& b) {
    // The numbers returned are positions in armour_keys, so a change to that list's order must be
    // made here too. Names must match exactly, capitals included.
    const std::string& worn = b.pc.armor_class.armour_worn;
    if (worn.empty()) return 0;
    if (worn == "Leather") return 1;
    if (worn == "Padded" || worn == "Hide" || worn == "Studded leather") return 2;
    if (worn == "Elven chain mail") return 3;
    return 4;
}

constexpr std::size_t skill_count = std::size(thief_skill_keys);
// Listed in the order of RaceIndex 1 to 6, since make_skill uses RaceIndex - 1 as the position
// here.
constexpr std::string_view race_keys[] = {"dwarf", "elf", "gnome", "half-elf", "halfling", "human"};
constexpr int highest_tabled_dexterity = 25;

// The race, Dexterity and armour modifiers of every skill, looked up once:
// [race][skill], [Dexterity][skill] and [armour column][skill].
struct Modifiers {
    std::array<std::array<int, skill_count>, std::size(race_keys)> race{};
    // One more row than the highest score, so that Dexterity 0 to 25 can be the index itself.
    std::array<std::array<int, skill_count>, highest_tabled_dexterity + 1> dexterity{};
    std::array<std::array<int, skill_count>, std::size(armour_keys)> armour{};
};
// Filled on the first call by running each combination through the binary search; later calls only
// index arrays.
const Modifiers& modifiers() {
    static const Modifiers m = [] {
        Modifiers t;
        for (std::size_t k = 0; k < skill_count; ++k) {
            const std::string_view skill = thief_skill_keys[k];
            for (std::size_t r = 0; r < t.race.size(); ++r)
                t.race[r][k] = modifier("race", race_keys[r], skill);
            // The table keys Dexterity by its decimal text, so 16 is looked up as "16".
            for (std::size_t d = 0; d < t.dexterity.size(); ++d)
                t.dexterity[d][k] = modifier("dexterity", std::to_string(d), skill);
            for (std::size_t a = 0; a < t.armour.size(); ++a)
                t.armour[a][k] = modifier("armour", armour_keys[a], skill);
        }
        return t;
    }();
    return m;
}

// Fills in the key, base and modifiers only. Callers must run total() afterwards, once any points
// are set.
Skill make_skill(const Build& b, std::string_view base_key, std::string_view skill, int base) {
    Skill s;
    s.key = std::string(skill);
    s.base = base;
    const auto* known = std::find(std::begin(thief_skill_keys), std::end(thief_skill_keys), skill);
    const int dexterity = b.record.Dexterity;
    // The arrays can be indexed only with a listed skill and a Dexterity of 0 to 25; anything else
    // takes the slower search below, where a missing row counts as 0.
    if (known != std::end(thief_skill_keys) && dexterity >= 0 &&
        dexterity <= highest_tabled_dexterity) {
        const auto k = static_cast<std::size_t>(known - std::begin(thief_skill_keys));
        const Modifiers& m = modifiers();
        // An index outside 1-6 is taken as the nearest race: 0 reads as 1, the dwarf, and 9 as 6,
        // the human.
        s.race = m.race[static_cast<std::size_t>(std::clamp<int>(b.record.RaceIndex, 1, 6) - 1)][k];
        s.dexterity = m.dexterity[static_cast<std::size_t>(dexterity)][k];
        s.armour = m.armour[armour_column(b)][k];
    } else {
        s.race = modifier("race", b.race_key(), skill);
        s.dexterity = modifier("dexterity", std::to_string(dexterity), skill);
        s.armour = modifier("armour", armour_keys[armour_column(b)], skill);
    }
    (void)base_key;
    return s;
}

void total(Skill& s) {
    // The sum is held between 0 and skill_maximum_pct, so the total alone cannot show that a skill
    // went past the maximum. Run this again after a change to any part.
    s.total = std::clamp(s.base + s.race + s.dexterity + s.armour + s.points, 0, skill_maximum_pct);
}

std::vector<std::string_view> default_order(BaseClass base) {
    // The order matters: when points run out in the middle of a round, the skills named first get
    // the last of them.
    if (base == BaseClass::bard)
        return {"detect_noise", "read_languages", "pick_pockets", "climb_walls"};
    return {"open_locks", "find_remove_traps", "move_silently", "hide_in_shadows", "pick_pockets"};
}

// Five points at a time round the class's skills in turn, none past its limits.
void spend_default(Build& b, BaseClass base, int points, int per_skill) {
    const std::vector<std::string_view> order = default_order(base);
    std::vector<Skill>& skills = b.pc.thief_skills;
    // A round that places nothing ends the loop; without this flag it would run forever once each
    // skill is at its limit with points left over. Such points stay unspent.
    bool spent = true;
    while (points > 0 && spent) {
        spent = false;
        for (const std::string_view key : order) {
            auto s = std::find_if(skills.begin(), skills.end(),
                                  [&](const Skill& k) { return k.key == key; });
            if (s == skills.end() || points == 0) continue;
            // With 60 points and no limit met, two rounds give all five thief skills 10 each, and
            // the last 10 points go to the first two, for 15, 15, 10, 10, 10. A remainder below
            // five is spent whole.
            int step = std::min(5, points);
            // A per_skill of 0 means no such limit.
            if (per_skill > 0) step = std::min(step, per_skill - s->points);
            // The total must be brought up to date before the room left under the maximum is
            // measured from it.
            total(*s);
            step = std::min(step, skill_maximum_pct - s->total);
            if (step <= 0) continue;
            s->points += step;
            points -= step;
            spent = true;
        }
    }
}

// Checks and sets the chosen points entry by entry, stopping at the first refusal. Points set
// before that stay on the skills, so the caller has to clear them when this returns false.
bool spend_given(Build& b, int points, int per_skill) {
    int sum = 0;
    for (const auto& [key, value] : *b.choices.thief_skills) {
        // Clang before 16 cannot capture a structured binding.
        auto s = std::find_if(b.pc.thief_skills.begin(), b.pc.thief_skills.end(),
                              [&name = key](const Skill& k) { return k.key == name; });
        if (s == b.pc.thief_skills.end()) {
            // Separates a real skill that this class lacks from a name that is no skill, so that
            // the message fits.
            const bool known = std::find(std::begin(thief_skill_keys), std::end(thief_skill_keys),
                                         key) != std::end(thief_skill_keys);
            b.refuse("--thief-skills", known ? b.class_text() + " has no skill " + key
                                             : "no skill called \"" + key +
                                                   "\" (pick_pockets, open_locks, "
                                                   "find_remove_traps, move_silently, "
                                                   "hide_in_shadows, detect_noise, "
                                                   "climb_walls, read_languages)");
            return false;
        }
        // The comma operator records the refusal and then returns false, whatever refuse() itself
        // gives back.
        if (value < 0) return b.refuse("--thief-skills", key + " takes no negative points"), false;
        // Relies on points being 0 before this loop: a value above 0 was set by an earlier entry
        // with the same name.
        if (s->points > 0) return b.refuse("--thief-skills", key + " is named twice"), false;
        if (per_skill > 0 && value > per_skill) {
            b.refuse("--thief-skills",
                     key + " may take at most " + std::to_string(per_skill) + " points");
            return false;
        }
        s->points = value;
        total(*s);
        // The parts are added again here because total() cuts the sum off at the maximum, which
        // would hide an excess.
        if (s->base + s->race + s->dexterity + s->armour + s->points > skill_maximum_pct) {
            b.refuse("--thief-skills",
                     key + " would pass " + std::to_string(skill_maximum_pct) + "%");
            return false;
        }
        sum += value;
    }
    // The points must be spent exactly; too few are refused just as too many are.
    if (sum != points) {
        b.refuse("--thief-skills", std::to_string(sum) + " points given; " +
                                       std::to_string(points) + " are to be spent");
        return false;
    }
    return true;
}

}  // namespace

// Builds the thief or bard skills first, spends points on them, then totals them. Ranger skills
// are a separate list without discretionary points, so a build with both classes gets both lists.
void derive_skills(Build& b) {
    // Thief takes precedence over bard. Bard is merely the fallback here, so the has() test below
    // is still needed.
    const BaseClass rogue = b.has(BaseClass::thief) ? BaseClass::thief : BaseClass::bard;
    if (b.has(rogue)) {
        const std::string_view key = base_class_key(rogue);
        // The class's base rows decide which skills it has, and the list follows the table's
        // order.
        for (const ThiefSkillRow& row : thief_skills_table)
            if (row.kind == "base" && row.key == key)
                b.pc.thief_skills.push_back(make_skill(b, key, row.skill, row.modifier_pct));
        const int level = b.level_of(rogue);
        const int points = thief_points(rogue, level),
                  per_skill = thief_points_per_skill(rogue, level);
        // Recorded even when no choices are made; in that case nothing is spent and the totals
        // come from base and modifiers alone.
        b.pc.thief_points_total = points;
        if (b.choices.make_choices) {
            if (b.choices.thief_skills && !spend_given(b, points, per_skill)) {
                // Clears what spend_given set before it refused, so that the default spread starts
                // from 0.
                for (Skill& s : b.pc.thief_skills) s.points = 0;
            } else if (b.choices.thief_skills) {
                // Spent as given.
            } else {
                spend_default(b, rogue, points, per_skill);
            }
            // After refused points the default spread is used, so the build still has its points
            // spent. This applies only if the refusal on record is for this option.
            if (b.refusal && b.refusal->option == "--thief-skills")
                spend_default(b, rogue, points, per_skill);
        }
        // Run after all spending, since spend_default adds points after its last call to total()
        // for a skill.
        for (Skill& s : b.pc.thief_skills) total(s);
    } else if (b.choices.make_choices && b.choices.thief_skills) {
        // Points given to a build with neither class are refused rather than passed over.
        b.refuse("--thief-skills", b.class_text() + " has no thief skills");
    }
    if (b.has(BaseClass::ranger)) {
        // A 5th-level ranger starts from 31 and 40; race, Dexterity and armour are then added as
        // for a thief.
        const RangerSkills base = ranger_skills(b.level_of(BaseClass::ranger));
        for (const auto& [key, pct] :
             {std::pair<std::string_view, int>{"hide_in_shadows", base.hide_in_shadows_pct},
              {"move_silently", base.move_silently_pct}}) {
            Skill s = make_skill(b, "ranger", key, pct);
            total(s);
            b.pc.ranger_skills.push_back(s);
        }
    }
}

}  // namespace vellamor::play
