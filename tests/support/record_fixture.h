/*
 * Builds one fixed character twice, as a filled record and as the lines of its file, so that a
 * test can check formatting or parsing against values written out by hand. The two are independent
 * literals: a change to one needs the same change in the other. crlf_lines turns such a list of
 * lines into file bytes.
 */
#pragma once
// A finished character as the creation chain hands it on, and the bytes of
// its record file, shared by the record and output tests.

#include <string>
#include <vector>

#include "rules/records.h"

namespace vellamor::testing {

// An Elf Fighter/Mage of the graphics edition, loyalty lines as written ("+4").
inline CharacterRecord elf_fighter_mage() {
    // The fields are set in the order of the file's lines, which makes the two lists easy to
    // compare.
    CharacterRecord r;
    r.Level = 1;
    r.Experience = 0;
    r.Height = 60;
    r.Weight = 110;
    r.Age = 120;
    r.StrHitDam = "+2/+3";
    r.StrOpenDoors = "12";
    r.StrWeightAllow = 135;
    r.StrMaxPress = 280;
    r.StrBendBars = 20;
    r.IntLanguages = 4;
    r.IntSpellLevel = 7;
    r.IntLearnSpell = 65;
    r.IntMaxSpells = 11;
    r.IntImmunity = "---";
    r.WisMagicAdj = -1;
    r.WisSpellFailure = 20;
    r.WisBonusSpells = "0";
    r.DexReactionAdj = "+2";
    r.DexDefensiveAdj = "-3";
    r.ConHpAdj = "0";
    r.ConPoisonSave = "0";
    r.ConSystemShock = 88;
    r.ConResurrection = 92;
    r.ChaHenchmen = 8;
    r.ChaLoyaltyBase = "+4";
    r.ChaReactionAdj = "+5";
    // The two trailing blanks are part of the value and appear in the file's line as well.
    r.SexName = "Male  ";
    r.AlignmentName = "Chaotic Good";
    r.HitPoints = 9;
    r.Money = 140;
    r.WeaponProfs = 4;
    r.NonweaponProfs = 3;
    r.ExceptionalStr = 63;
    r.SaveParalyzation = 14;
    r.SaveRodStaffWand = 11;
    r.SavePetrification = 13;
    r.SaveBreath = 15;
    r.SaveSpell = 12;
    r.ClassName = "Fighter/Mage";
    r.RaceName = "Elf";
    r.RaceIndex = 2;
    r.ClassIndex = 4;
    r.SexIndex = 1;
    // Still takes up a line of its own, the 45th, between the sex index and the strength.
    r.Reserved = 0;
    r.Strength = 18;
    r.Intelligence = 15;
    r.Wisdom = 8;
    r.Dexterity = 17;
    r.Constitution = 14;
    r.Charisma = 16;
    r.CharacterName = "Aelar";
    return r;
}

// The 52 lines of elf_fighter_mage()'s record file.
inline std::vector<std::string> elf_fighter_mage_lines() {
    return {
        "1",   "0",    "60", "110", "120", "+2/+3", "12", "135",    "280",          "20",
        "4",   "7",    "65", "11",  "---", "-1",    "20", "0",      "+2",           "-3",
        "0",   "0",    "88", "92",  "8",   "+4",    "+5", "Male  ", "Chaotic Good", "9",
        "140", "4",    "3",  "63",  "14",  "11",    "13", "15",     "12",           "Fighter/Mage",
        "Elf", "2",    "4",  "1",   "0",   "18",    "15", "8",      "17",           "14",
        "16",  "Aelar"};
}

inline std::string crlf_lines(const std::vector<std::string>& lines) {
    std::string bytes;
    // The last line gets its ending too: "1" and "0" give the six bytes of "1\r\n0\r\n", and an
    // empty list gives no bytes.
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

}  // namespace vellamor::testing
