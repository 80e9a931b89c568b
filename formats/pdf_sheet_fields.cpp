/*
 * Turns a saved record into captions and ready-written values for the PDF sheet, in reading order.
 * The field functions only read the record and return new lists, so they may be called in any
 * order and share no state. Text from the record has its trailing blanks removed and is converted
 * to UTF-8, while numbers become decimal text, some with a unit or percent sign. Two values need
 * rules of their own: the Strength score and the Wisdom bonus spells.
 */
#include "formats/pdf_sheet_fields.h"

#include <charconv>

#include "platform/cp437.h"

namespace vellamor::pdf_sheet {

namespace {

// Record texts are code page 437; the text edition fills them with blanks.
std::string text(std::string_view cp437) {
    while (!cp437.empty() && cp437.back() == ' ') cp437.remove_suffix(1);
    // Blanks come off before the conversion, so a text of nothing but blanks ends as an empty
    // string; leading blanks stay.
    return cp437_to_utf8(cp437);
}

std::string number(int value) {
    return std::to_string(value);
}

std::string with_unit(int value, const char* unit) {
    return number(value) + " " + unit;
}

// The teens are tested first because their last digit would mislead: 11, 12 and 112 take "th",
// while 21 takes "st" and 102 "nd".
const char* ordinal_suffix(int n) {
    if (n % 100 >= 11 && n % 100 <= 13) return "th";
    switch (n % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

}  // namespace

std::string strength_notation(int strength, int exceptional) {
    std::string text = number(strength);
    // The exceptional figure counts only beside a score of 18 and within 1 to 100: 17 with 50
    // gives "17", and 18 with 0 gives "18".
    if (strength == 18 && exceptional >= 1 && exceptional <= 100) {
        // Two digits after the stroke; 100 is written 00.
        const int two = exceptional % 100;
        // A remainder below ten needs its own zero: 4 becomes "/0" then "4", 100 leaves 0 and
        // becomes "/00", and 93 becomes "/93".
        text.append(two < 10 ? "/0" : "/").append(number(two));
    }
    return text;
}

std::string bonus_spells_text(std::string_view levels) {
    std::string text;
    std::size_t at = 0;
    while (at < levels.size()) {
        std::size_t end = levels.find(',', at);
        // The last item has no comma after it, so it runs to the end of the list.
        if (end == std::string_view::npos) end = levels.size();
        std::string_view item = levels.substr(at, end - at);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        int level = 0;
        // True only if the digits reach the end of the item; "2" is a level, while "2nd" is not
        // and is kept as it stands.
        const bool whole =
            !item.empty() && std::from_chars(item.data(), item.data() + item.size(), level).ptr ==
                                 item.data() + item.size();
        // Empty items and a plain 0 add nothing, which is how "0" and "" both reach the "none" at
        // the end.
        if (!item.empty() && !(whole && level == 0)) {
            if (!text.empty()) text += ", ";
            text += whole ? number(level) + ordinal_suffix(level) : std::string(item);
        }
        // Steps over the comma; after the last item this passes the end and stops the loop. For
        // "1,1,2" the start moves 0, 2, 4, 6.
        at = end + 1;
    }
    return text.empty() ? "none" : text;
}

namespace {}  // namespace

std::vector<Field> identity_fields(const CharacterRecord& r) {
    return {{"Race", text(r.RaceName)},           {"Class", text(r.ClassName)},
            {"Alignment", text(r.AlignmentName)}, {"Sex", text(r.SexName)},
            {"Level", number(r.Level)},           {"Experience", number(r.Experience)},
            {"Hit Points", number(r.HitPoints)}};
}

std::vector<Field> personal_fields(const CharacterRecord& r) {
    return {{"Age", with_unit(r.Age, "years")},
            {"Height", with_unit(r.Height, "in")},
            {"Weight", with_unit(r.Weight, "lb")},
            {"Money", with_unit(r.Money, "GP")}};
}

// Modifiers the record holds as text are shown with the sign or wording they have there; those
// held as numbers are formatted here. The bonus spells go through text() first, so that filling
// blanks are gone before the list is split at its commas.
std::vector<AbilityRow> ability_rows(const CharacterRecord& r) {
    return {
        {"Strength",
         strength_notation(r.Strength, r.ExceptionalStr),
         {{"Hit/Dmg Adj", text(r.StrHitDam)},
          {"Weight Allow", with_unit(r.StrWeightAllow, "lb")},
          {"Max Press", with_unit(r.StrMaxPress, "lb")},
          {"Open Doors", text(r.StrOpenDoors)},
          {"Bend Bars", number(r.StrBendBars) + "%"}}},
        {"Dexterity",
         number(r.Dexterity),
         {{"Reaction Adj", text(r.DexReactionAdj)}, {"Defensive Adj", text(r.DexDefensiveAdj)}}},
        {"Constitution",
         number(r.Constitution),
         {{"Hit Point Adj", text(r.ConHpAdj)},
          {"System Shock", number(r.ConSystemShock) + "%"},
          {"Resurrection", number(r.ConResurrection) + "%"},
          {"Poison Save", text(r.ConPoisonSave)}}},
        {"Intelligence",
         number(r.Intelligence),
         {{"Languages", number(r.IntLanguages)},
          {"Spell Level", number(r.IntSpellLevel)},
          {"Learn Spell", number(r.IntLearnSpell) + "%"},
          {"Max Spells", number(r.IntMaxSpells)},
          {"Illusion Immunity", text(r.IntImmunity)}}},
        {"Wisdom",
         number(r.Wisdom),
         {{"Magic Def Adj", number(r.WisMagicAdj)},
          {"Bonus Spells", bonus_spells_text(text(r.WisBonusSpells))},
          {"Spell Failure", number(r.WisSpellFailure) + "%"}}},
        {"Charisma",
         number(r.Charisma),
         {{"Henchmen", number(r.ChaHenchmen)},
          {"Loyalty Base", text(r.ChaLoyaltyBase)},
          {"Reaction Adj", text(r.ChaReactionAdj)}}},
    };
}

// These throws come from the record itself; the play pages take theirs from the PlayCharacter and
// add the racial bonuses.
std::vector<Section> closing_sections(const CharacterRecord& r) {
    return {{"Saving Throws",
             {{"Paralyzation, Poison, Death Magic", number(r.SaveParalyzation)},
              {"Rod, Staff or Wand", number(r.SaveRodStaffWand)},
              {"Petrification or Polymorph", number(r.SavePetrification)},
              {"Breath Weapon", number(r.SaveBreath)},
              {"Spell", number(r.SaveSpell)}}},
            {"Proficiency Slots",
             {{"Weapon", number(r.WeaponProfs)}, {"Nonweapon", number(r.NonweaponProfs)}}}};
}

}  // namespace vellamor::pdf_sheet
