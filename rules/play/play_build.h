#pragma once
// What the steps of make_play_character share: the record, the classes it is
// made of, the choices given, and the first refusal met on the way.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/abilities.h"
#include "rules/play/class_parts.h"
#include "rules/play/play_character.h"
#include "rules/play/tables/rows.h"

namespace vellamor::play {

struct Build {
    const CharacterRecord& record;
    RuleSet rules;
    const PlayChoices& choices;
    PlayCharacter& pc;  // begun as a new one
    std::vector<BaseClass> bases;
    std::vector<ClassGroup> groups;  // of the bases, each once
    std::optional<PlayRefusal> refusal;

    // Keeps the first refusal; the caller then falls back on the default.
    void refuse(std::string_view option, std::string reason) {
        if (!refusal) refusal = PlayRefusal{std::string(option), std::move(reason)};
    }
    bool has(BaseClass base) const;
    bool has_group(ClassGroup group) const;
    int level_of(BaseClass base) const;  // 0 when the character is not of that class
    int score(Ability ability) const;
    std::string_view race_key() const;  // "dwarf" ... "human", as the tables name races
    std::string class_text()
        const;  // "a fighter/thief", "an illusionist", for messages, with its article
};

// The steps, in order: each reads what the earlier ones set.
void choose_weapons(Build& b);
void choose_nonweapon_proficiencies(Build& b);
void choose_equipment(Build& b);
void derive_armour_class_and_movement(Build& b);
void derive_skills(Build& b);  // thief, bard and ranger skills, the points spent
void choose_languages(Build& b);
void choose_spells(Build& b);

// Table look-ups the steps share.
const play_data::WeaponRow* find_weapon(std::string_view name);
const play_data::ArmourRow* find_armour(std::string_view name);
bool may_use_weapon(const Build& b, const play_data::WeaponRow& weapon);
bool may_wear(const Build& b, const play_data::ArmourRow& armour);
std::string lower(std::string_view text);
// The signed number a record's text begins with ("+2", "-1/+0", "+2(+3)"); 0 for none.
int modifier_in(std::string_view text);

}  // namespace vellamor::play
