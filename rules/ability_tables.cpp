/*
 * Fills the ability-derived part of a character record in two passes: one blanks the fields, the
 * other copies cells from the table row whose range holds each score. The six lookups are
 * independent, so a score without a row affects only its own fields. Strength alone depends on a
 * second number, the percentile, which can select a row from a separate table. Other record fields
 * are left as they were.
 */
#include "rules/ability_tables.h"

#include <cstdint>
#include <string>

#include "rules/charisma_table.h"
#include "rules/constitution_table.h"
#include "rules/dexterity_table.h"
#include "rules/intelligence_table.h"
#include "rules/strength_table.h"
#include "rules/wisdom_table.h"

namespace vellamor {

namespace {

// Narrows without a range check, so a table cell must lie within -32768 to 32767 to keep its
// value.
std::int16_t small(int value) {
    return static_cast<std::int16_t>(value);
}

// ExceptionalStr picks an 18/xx row; 0 or a value outside 1-100 keeps plain 18.
const StrengthRow* strength_row(int strength, int exceptional_str) {
    // The percentile counts only at exactly 18: Strength 17 with 50 goes straight to the plain
    // table. If no 18/xx row holds the percentile, control falls through to the plain lookup
    // below.
    if (strength == 18)
        if (const StrengthRow* row = find_score_row(exceptional_strength_table, exceptional_str))
            return row;
    return find_score_row(strength_table, strength);
}

}  // namespace

void derive_ability_values(const Scores& scores, int exceptional_str, CharacterRecord& record) {
    // Nothing of an earlier character may survive where a score has no row
    // or a row has a blank cell.
    record.StrHitDam.clear();
    record.StrOpenDoors.clear();
    record.StrWeightAllow = record.StrMaxPress = record.StrBendBars = 0;
    record.IntLanguages = record.IntSpellLevel = record.IntLearnSpell = record.IntMaxSpells = 0;
    record.IntImmunity.clear();
    record.WisMagicAdj = record.WisSpellFailure = 0;
    record.WisBonusSpells.clear();
    record.DexReactionAdj.clear();
    record.DexDefensiveAdj.clear();
    record.ConHpAdj.clear();
    record.ConPoisonSave.clear();
    record.ConSystemShock = record.ConResurrection = record.ChaHenchmen = 0;
    record.ChaLoyaltyBase.clear();
    record.ChaReactionAdj.clear();

    // Scores are indexed by Ability, so their order must match that enum. A null row skips the
    // whole block.
    if (const StrengthRow* row = strength_row(scores[Str], exceptional_str)) {
        record.StrHitDam = row->hit_dam;
        record.StrOpenDoors = row->open_doors;
        record.StrWeightAllow = small(row->weight_allow);
        record.StrMaxPress = small(row->max_press);
        record.StrBendBars = small(row->bend_bars);
    }
    if (const IntelligenceRow* row = find_score_row(intelligence_table, scores[Int])) {
        record.IntLanguages = small(row->languages);
        record.IntSpellLevel = small(row->spell_level);
        record.IntLearnSpell = small(row->learn_spell);
        record.IntMaxSpells = small(row->max_spells);
        record.IntImmunity = row->immunity;
    }
    if (const WisdomRow* row = find_score_row(wisdom_table, scores[Wis])) {
        record.WisMagicAdj = small(row->magic_adj);
        record.WisSpellFailure = small(row->spell_failure);
        record.WisBonusSpells = row->bonus_spells;
    }
    if (const DexterityRow* row = find_score_row(dexterity_table, scores[Dex])) {
        record.DexReactionAdj = row->reaction_adj;
        record.DexDefensiveAdj = row->defensive_adj;
    }
    if (const ConstitutionRow* row = find_score_row(constitution_table, scores[Con])) {
        record.ConHpAdj = row->hp_adj;
        record.ConSystemShock = small(row->system_shock);
        record.ConResurrection = small(row->resurrection);
        record.ConPoisonSave = row->poison_save;
    }
    // Charisma 10 falls in the 9-11 row and gives 4 henchmen with "0" for both texts; 19 is past
    // the last row, so the fields stay 0 and empty.
    if (const CharismaRow* row = find_score_row(charisma_table, scores[Cha])) {
        record.ChaHenchmen = small(row->henchmen);
        record.ChaLoyaltyBase = row->loyalty_base;
        record.ChaReactionAdj = row->reaction_adj;
    }
}

}  // namespace vellamor
