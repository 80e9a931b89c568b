/*
 * Formats a character record as lines of text in two layouts, a compact one and a looser one with
 * blank lines and an aligned second column. Both functions first build the strength, intelligence
 * and wisdom lines, whose contents depend on exceptional strength or on the class, and then return
 * the whole sheet, one string per line without line ends. The horizontal rules are code page 437
 * bytes, so whoever outputs the lines must treat them as that character set.
 */
#include "output/sheet_text.h"

#include "sheet/class_groups.h"

namespace vellamor {

namespace {

// 68 box-drawing horizontals, code page 437 byte 196.
const std::string rule(68, '\xC4');

// Numbers become text before they are joined to a label, since adding an int to a string literal
// compiles but moves the pointer.
std::string number(int value) {
    return std::to_string(value);
}

// Right-aligned in `width` columns; a longer number takes the room it needs.
std::string number(int value, std::size_t width) {
    std::string text = std::to_string(value);
    // The test also keeps the unsigned subtraction from wrapping: 5 in width 3 gets two blanks,
    // 100 in width 2 stays whole.
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

// Blanks that bring a first value of `length` characters up to `total`; none below 1.
std::string filling(std::size_t total, std::size_t length) {
    // With a total of 28, a value of 7 characters gets 21 blanks; a value longer than the total
    // pushes the next label to the right.
    return length < total ? blanks(total - length) : std::string();
}

}  // namespace

// Builds the compact sheet of 20 lines, with fixed gaps between its two columns.
std::vector<std::string> saved_sheet_lines(const CharacterRecord& r) {
    const std::string strength_tail = " Weight:" + number(r.StrWeightAllow, 2) +
                                      " Press:" + number(r.StrMaxPress, 2) +
                                      " Open:" + r.StrOpenDoors + " Bend:" + number(r.StrBendBars);
    // The percentage is shown only above 0 and padded to two columns: 18 with 5 begins "Str:18
    // 5% Hit/Dam:", 18 with 0 begins "Str:18  Hit/Dam:".
    const std::string strength = r.ExceptionalStr > 0
                                     ? "Str:" + number(r.Strength) + "  " +
                                           number(r.ExceptionalStr, 2) + "% Hit/Dam:" + r.StrHitDam
                                     : "Str:" + number(r.Strength) + "  Hit/Dam:" + r.StrHitDam;
    // Wizard classes show three spell values between the languages and the immunity; other classes
    // go without them.
    const std::string intelligence =
        is_wizard_class(r.ClassIndex)
            ? "Int:" + number(r.Intelligence, 2) + "  Lang:" + number(r.IntLanguages) +
                  " SpLevel:" + number(r.IntSpellLevel) +
                  "  Learn Spell:" + number(r.IntLearnSpell, 2) +
                  "  Max Spells:" + number(r.IntMaxSpells) + "  Immun:" + r.IntImmunity
            : "Int:" + number(r.Intelligence, 2) + "  Lang:" + number(r.IntLanguages) +
                  " Immun:" + r.IntImmunity;
    // Only priest classes get the bonus spells and the failure value.
    const std::string wisdom =
        is_priest_class(r.ClassIndex)
            ? "Wis:" + number(r.Wisdom, 2) + "  MagAdj:" + number(r.WisMagicAdj) +
                  " Bonus:" + r.WisBonusSpells + " Fail:" + number(r.WisSpellFailure)
            : "Wis:" + number(r.Wisdom, 2) + "  MagAdj:" + number(r.WisMagicAdj);
    // The order here is the order on the sheet. The gaps do not allow for the length of a name:
    // one of 4 characters puts Align in column 26 (7 + 4 + 14 = 25 before it), one of 7 in column
    // 29.
    return {
        "Name: " + r.CharacterName,
        rule,
        "Class: " + r.ClassName + blanks(14) + "Align: " + r.AlignmentName,
        "Race: " + r.RaceName + blanks(26) + "Money: " + number(r.Money),
        "Sex: " + r.SexName + blanks(29) + "Height: " + number(r.Height),
        "Age: " + number(r.Age, 3) + blanks(32) + "Weight: " + number(r.Weight),
        rule,
        strength + strength_tail,
        "Dex:" + number(r.Dexterity, 2) + "  React:" + r.DexReactionAdj +
            "  Defensive:" + r.DexDefensiveAdj,
        "Con:" + number(r.Constitution, 2) + "  HpAdj:" + r.ConHpAdj +
            "  Shock:" + number(r.ConSystemShock, 2) +
            "%  Resurrect:" + number(r.ConResurrection, 3) + "%  Poison:" + r.ConPoisonSave,
        intelligence,
        wisdom,
        "Cha:" + number(r.Charisma, 2) + "  Hench:" + number(r.ChaHenchmen) +
            "  Loyalty:" + r.ChaLoyaltyBase + "  React:" + r.ChaReactionAdj,
        rule,
        "SAVING THROWS",
        "P/P/D: " + number(r.SaveParalyzation) + blanks(20) +
            "NonWeapon Prof:" + number(r.NonweaponProfs),
        "R/S/W: " + number(r.SaveRodStaffWand) + blanks(23) +
            "Weapon Prof:" + number(r.WeaponProfs),
        "P/P  : " + number(r.SavePetrification),
        "Breat: " + number(r.SaveBreath),
        "Spell: " + number(r.SaveSpell),
    };
}

// Builds the looser sheet of 27 lines. Its spacing differs within the lines too, so a changed
// label or value has to be edited in both functions.
std::vector<std::string> printed_sheet_lines(const CharacterRecord& r) {
    const std::string strength_tail =
        "  Weight:" + number(r.StrWeightAllow, 2) + "  Press:" + number(r.StrMaxPress, 2) +
        "  Open:" + r.StrOpenDoors + "  Bend:" + number(r.StrBendBars);
    // Three blanks after a plain two-digit strength start Hit/Dam in column 10, level with the
    // first labels of the next four lines.
    const std::string strength = r.ExceptionalStr > 0
                                     ? "Str:" + number(r.Strength) + "  " +
                                           number(r.ExceptionalStr, 2) + "% Hit/Dam:" + r.StrHitDam
                                     : "Str:" + number(r.Strength) + "   Hit/Dam:" + r.StrHitDam;
    const std::string intelligence =
        is_wizard_class(r.ClassIndex)
            ? "Int:" + number(r.Intelligence, 2) + "   Lang:" + number(r.IntLanguages) +
                  "  SpLevel:" + number(r.IntSpellLevel) +
                  "  Learn Spell:" + number(r.IntLearnSpell, 2) +
                  "  Max Spells:" + number(r.IntMaxSpells) + "  Immun:" + r.IntImmunity
            : "Int:" + number(r.Intelligence, 2) + "   Lang:" + number(r.IntLanguages) +
                  "  Immun:" + r.IntImmunity;
    const std::string wisdom =
        is_priest_class(r.ClassIndex)
            ? "Wis:" + number(r.Wisdom, 2) + "   MagAdj:" + number(r.WisMagicAdj) +
                  "  Bonus:" + r.WisBonusSpells + "  Fail:" + number(r.WisSpellFailure)
            : "Wis:" + number(r.Wisdom, 2) + "   MagAdj:" + number(r.WisMagicAdj);
    // Held as text because its length is needed too: age 25 gets 28 blanks, and 5 + 2 + 28 = 35
    // characters come before Weight. The totals 28, 29 and 30 make up for labels of 7, 6 and 5
    // characters.
    const std::string age = number(r.Age);
    // The second column of lines 5 to 8 begins in column 36.
    return {
        "Name: " + r.CharacterName,
        "",
        rule,
        "",
        "Class: " + r.ClassName + filling(28, r.ClassName.size()) + "Align: " + r.AlignmentName,
        "Race: " + r.RaceName + filling(29, r.RaceName.size()) + "Money: " + number(r.Money),
        "Sex: " + r.SexName + filling(30, r.SexName.size()) + "Height: " + number(r.Height),
        "Age: " + age + filling(30, age.size()) + "Weight: " + number(r.Weight),
        "Level: 1" + blanks(28) + "Experience: 0",
        "",
        rule,
        "",
        strength + strength_tail,
        "Dex:" + number(r.Dexterity, 2) + "   React:" + r.DexReactionAdj +
            "  Defensive:" + r.DexDefensiveAdj,
        "Con:" + number(r.Constitution, 2) + "   HpAdj:" + r.ConHpAdj +
            "  Shock:" + number(r.ConSystemShock, 2) +
            "%  Resurrect:" + number(r.ConResurrection, 3) + "%  Poison:" + r.ConPoisonSave,
        intelligence,
        wisdom,
        "Cha:" + number(r.Charisma, 2) + "  Hench:" + number(r.ChaHenchmen) +
            "  Loyalty:" + r.ChaLoyaltyBase + "  React:" + r.ChaReactionAdj,
        "",
        rule,
        "",
        "SAVING THROWS",
        "P/P/D: " + number(r.SaveParalyzation) + blanks(20) +
            "NonWeapon Prof:" + number(r.NonweaponProfs),
        "R/S/W: " + number(r.SaveRodStaffWand) + blanks(23) +
            "Weapon Prof:" + number(r.WeaponProfs),
        "P/P  : " + number(r.SavePetrification),
        "Breat: " + number(r.SaveBreath),
        "Spell: " + number(r.SaveSpell),
    };
}

}  // namespace vellamor
