#pragma once
// Helpers for the text edition's creation tests: reading the console as
// text, finding virtual key times whose clock seeds give wanted scores, and
// a finished character's record as the text edition writes it.

#include <functional>
#include <string>

#include "platform/console.h"
#include "platform/headless/scripted_input.h"
#include "platform/random.h"
#include "rules/abilities.h"
#include "rules/records.h"
#include "rules/rolling.h"
#include "tests/support/text_shell_dump.h"

namespace vellamor::testing {

// Columns `from` to `to` of a row as text, trailing blanks trimmed; the full
// block shows as "#" and the horizontal line as "-".
inline std::string row_text(const Console& c, int row, int from = 1, int to = Console::columns) {
    std::string text;
    for (int column = from; column <= to; ++column) {
        const std::uint8_t ch = c.cell(column, row).ch;
        text += ch == 219 ? '#' : ch == 196 ? '-' : ch < 128 ? static_cast<char>(ch) : '?';
    }
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The whole screen as 25 lines, for a failing test's message.
inline std::string screen_dump(const Console& c) {
    return screen_dump::screen_text(c);
}

// The scores that a chain seeding at virtual time `ms` rolls by `method`.
inline Scores scores_seeded_at(std::int64_t ms, int method) {
    ScriptedInput clock;
    clock.at(ms).key(0);
    clock.read_key();
    Random random;
    random.seed_from_clock(clock);
    AbilitySet set;
    roll_abilities(method, set, random);
    return set.scores();
}

// The first virtual time from `from_ms` (in steps of 10 ms, the clock's
// hundredths) at which `method` rolls scores that `wanted` accepts.
inline std::int64_t time_rolling(int method, const std::function<bool(const Scores&)>& wanted,
                                 std::int64_t from_ms = 1000) {
    for (std::int64_t ms = from_ms; ms < from_ms + 10'000'000; ms += 10) {
        if (wanted(scores_seeded_at(ms, method))) return ms;
    }
    return -1;
}

// A Dwarf Fighter as the text edition's record carries it: blank-filled
// names, loyalty lines as the integers the sheet's reader makes of them.
inline CharacterRecord dwarf_fighter_record() {
    CharacterRecord r;
    r.Height = 48;
    r.Weight = 150;
    r.Age = 53;
    r.StrHitDam = "+1/+1";
    r.StrOpenDoors = "10";
    r.StrWeightAllow = 85;
    r.StrMaxPress = 220;
    r.StrBendBars = 13;
    r.IntLanguages = 2;
    r.IntSpellLevel = 5;
    r.IntLearnSpell = 40;
    r.IntMaxSpells = 7;
    r.IntImmunity = "---";
    r.WisMagicAdj = 0;
    r.WisSpellFailure = 20;
    r.WisBonusSpells = "0";
    r.DexReactionAdj = "0";
    r.DexDefensiveAdj = "0";
    r.ConHpAdj = "+2";
    r.ConPoisonSave = "0";
    r.ConSystemShock = 95;
    r.ConResurrection = 96;
    r.ChaHenchmen = 15;
    r.ChaLoyaltyBase = "+8";
    r.ChaReactionAdj = "+7";
    r.SexName = "Male  ";
    r.AlignmentName = "Lawful Good    ";
    r.HitPoints = 10;
    r.Money = 190;
    r.WeaponProfs = 4;
    r.NonweaponProfs = 3;
    r.SaveParalyzation = 14;
    r.SaveRodStaffWand = 16;
    r.SavePetrification = 15;
    r.SaveBreath = 17;
    r.SaveSpell = 17;
    r.ClassName = "Fighter            ";
    r.RaceName = "Dwarf   ";
    r.RaceIndex = 1;
    r.ClassIndex = 1;
    r.SexIndex = 1;
    r.Strength = 17;
    r.Intelligence = 10;
    r.Wisdom = 9;
    r.Dexterity = 12;
    r.Constitution = 16;
    r.Charisma = 18;
    r.CharacterName = "Borin Stonefist";
    return r;
}

}  // namespace vellamor::testing
