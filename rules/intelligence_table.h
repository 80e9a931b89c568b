#pragma once
// Intelligence: languages, and the spell-learning values that only the
// wizard classes see. Scores 3-8 learn no spells: those cells are blank.

#include <array>
#include <string_view>

#include "rules/ability_row.h"

namespace vellamor {

struct IntelligenceRow {
    ScoreRange scores;
    int languages = 0;          // IntLanguages
    int spell_level = 0;        // IntSpellLevel
    int learn_spell = 0;        // IntLearnSpell, percent
    int max_spells = 0;         // IntMaxSpells, -1 no limit
    std::string_view immunity;  // IntImmunity, text 3
};

// clang-format off
constexpr std::array<IntelligenceRow, 12> intelligence_table{{
//   Score    Lang Level Learn Max  Immunity
    {{ 3, 8}, 1,   0,    0,    0,   ""},
    {{ 9, 9}, 2,   4,   35,    6,   "---"},
    {{10,10}, 2,   5,   40,    7,   "---"},
    {{11,11}, 2,   5,   45,    7,   "---"},
    {{12,12}, 3,   6,   50,    7,   "---"},
    {{13,13}, 3,   6,   55,    9,   "---"},
    {{14,14}, 4,   7,   60,    9,   "---"},
    {{15,15}, 4,   7,   65,   11,   "---"},
    {{16,16}, 5,   8,   70,   11,   "---"},
    {{17,17}, 6,   8,   75,   14,   "---"},
    {{18,18}, 7,   9,   85,   18,   "---"},
    {{19,19}, 8,   9,   95,   -1,   "1st"},
}};
// clang-format on

static_assert(covers_scores(intelligence_table, 3, 19));

constexpr bool intelligence_texts_fit() {
    for (const auto& row : intelligence_table)
        if (!fits(row.immunity, 3)) return false;
    return true;
}
static_assert(intelligence_texts_fit());

}  // namespace vellamor
