/*
 * Lays out a character record as lines of text in two forms, one for the saved file and one for
 * the printout. Each public function builds its own heading lines, then appends the ability lines
 * and the saving throws from shared helpers. The ability helper takes a set of captions, which is
 * where the two forms differ in spacing. Values are placed by counting characters, so a changed
 * caption or blank count moves whatever follows it on the line.
 */
#include "rules/sheet_text.h"

#include "rules/class_groups.h"

namespace vellamor {

namespace {

// 68 box-drawing horizontals, code page 437 byte 196.
const std::string rule(68, '\xC4');

std::string number(int value) {
    return std::to_string(value);
}

// Right-aligned in `width` columns; a longer number takes the room it needs.
std::string number(int value, std::size_t width) {
    std::string text = std::to_string(value);
    // In two columns 7 becomes " 7", while 100 stays "100" and pushes the rest of its line to the
    // right.
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

// Blanks that bring a first value of `length` characters up to `total`; none below 1.
std::string filling(std::size_t total, std::size_t length) {
    // The comparison must come before the subtraction: the sizes are unsigned, and a text longer
    // than the total would otherwise ask for a huge number of blanks.
    return length < total ? blanks(total - length) : std::string();
}

// The captions of the Str to Cha lines, which the saved sheet and the
// printout space differently.
struct AbilityCaptions {
    const char* hit_dam;  // after a Strength without a percentage
    const char* weight;
    const char* press;
    const char* open;
    const char* bend;
    const char* dex_react;
    const char* hp_adj;
    const char* lang;
    const char* sp_level;
    const char* short_immun;  // after Lang when the class learns no spells
    const char* mag_adj;
    const char* bonus;
    const char* fail;
};

// The captions are matched to the fields by position and all have the same type, so a swapped pair
// would still compile. Each printed caption is the saved one with one more leading blank.
constexpr AbilityCaptions saved_captions{
    "  Hit/Dam:", " Weight:",  " Press:", " Open:",    " Bend:",  "  React:", "  HpAdj:",
    "  Lang:",    " SpLevel:", " Immun:", "  MagAdj:", " Bonus:", " Fail:"};
constexpr AbilityCaptions printed_captions{
    "   Hit/Dam:", "  Weight:",  "  Press:", "  Open:",    "  Bend:",  "   React:", "   HpAdj:",
    "   Lang:",    "  SpLevel:", "  Immun:", "   MagAdj:", "  Bonus:", "  Fail:"};

// Str, Dex, Con, Int, Wis and Cha, in that order.
std::vector<std::string> ability_lines(const CharacterRecord& r, const AbilityCaptions& c) {
    const std::string strength_tail = c.weight + number(r.StrWeightAllow, 2) + c.press +
                                      number(r.StrMaxPress, 2) + c.open + r.StrOpenDoors + c.bend +
                                      number(r.StrBendBars);
    // With a percentage the Hit/Dam caption is fixed and the same in both forms: Strength 18 with
    // 76 and "+2/+4" reads "Str:18  76% Hit/Dam:+2/+4". At 0 the caption comes from the set passed
    // in.
    const std::string strength = r.ExceptionalStr > 0
                                     ? "Str:" + number(r.Strength) + "  " +
                                           number(r.ExceptionalStr, 2) + "% Hit/Dam:" + r.StrHitDam
                                     : "Str:" + number(r.Strength) + c.hit_dam + r.StrHitDam;
    // Spell level, learning chance and spell limit appear only for wizard classes; other classes
    // go straight from languages to immunity.
    const std::string intelligence =
        is_wizard_class(r.ClassIndex)
            ? "Int:" + number(r.Intelligence, 2) + c.lang + number(r.IntLanguages) + c.sp_level +
                  number(r.IntSpellLevel) + "  Learn Spell:" + number(r.IntLearnSpell, 2) +
                  "  Max Spells:" + number(r.IntMaxSpells) + "  Immun:" + r.IntImmunity
            : "Int:" + number(r.Intelligence, 2) + c.lang + number(r.IntLanguages) + c.short_immun +
                  r.IntImmunity;
    const std::string wisdom_head =
        "Wis:" + number(r.Wisdom, 2) + c.mag_adj + number(r.WisMagicAdj);
    // Bonus spells and spell failure are shown for priest classes only; for others the line ends
    // after the magic adjustment.
    const std::string wisdom =
        is_priest_class(r.ClassIndex)
            ? wisdom_head + c.bonus + r.WisBonusSpells + c.fail + number(r.WisSpellFailure)
            : wisdom_head;
    return {
        strength + strength_tail,
        "Dex:" + number(r.Dexterity, 2) + c.dex_react + r.DexReactionAdj +
            "  Defensive:" + r.DexDefensiveAdj,
        "Con:" + number(r.Constitution, 2) + c.hp_adj + r.ConHpAdj +
            "  Shock:" + number(r.ConSystemShock, 2) +
            "%  Resurrect:" + number(r.ConResurrection, 3) + "%  Poison:" + r.ConPoisonSave,
        intelligence,
        wisdom,
        "Cha:" + number(r.Charisma, 2) + "  Hench:" + number(r.ChaHenchmen) +
            "  Loyalty:" + r.ChaLoyaltyBase + "  React:" + r.ChaReactionAdj,
    };
}

// "SAVING THROWS" and the five saves, the proficiency slots beside the first two.
std::vector<std::string> saving_throw_lines(const CharacterRecord& r) {
    // The two gaps differ because the captions do: 20 + 15 and 23 + 12 both make 35, so the slot
    // numbers line up when the saves beside them have equally many digits.
    return {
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

void append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace

// Makes 7 heading lines, 6 ability lines, a rule and 6 saving throw lines, 20 in all. The gaps in
// the heading are fixed, so the right-hand captions start in column 41 only when the class text
// has 19 characters, the race 8 and the sex 6; a shorter text draws its caption to the left. Age
// is padded to three columns for the same reason.
std::vector<std::string> saved_sheet_lines(const CharacterRecord& r) {
    std::vector<std::string> lines{
        "Name: " + r.CharacterName,
        rule,
        "Class: " + r.ClassName + blanks(14) + "Align: " + r.AlignmentName,
        "Race: " + r.RaceName + blanks(26) + "Money: " + number(r.Money),
        "Sex: " + r.SexName + blanks(29) + "Height: " + number(r.Height),
        "Age: " + number(r.Age, 3) + blanks(32) + "Weight: " + number(r.Weight),
        rule,
    };
    append(lines, ability_lines(r, saved_captions));
    lines.push_back(rule);
    append(lines, saving_throw_lines(r));
    return lines;
}

// Makes 12 heading lines, 6 ability lines, 3 separators and 6 saving throw lines, 27 in all. Here
// the gaps shrink as the texts grow: a class of 7 characters gets 21 blanks, and one of 28 or more
// gets none and runs into the next caption. The Level line is filled to 29 after a caption of
// seven characters, so Experience starts in column 37, one past the column above it.
std::vector<std::string> printed_sheet_lines(const CharacterRecord& r) {
    // Age and level are turned into text first because their lengths set the blanks that follow
    // them.
    const std::string age = number(r.Age);
    const std::string level = number(r.Level);
    // The second column of lines 5 to 8 begins in column 36.
    std::vector<std::string> lines{
        "Name: " + r.CharacterName,
        "",
        rule,
        "",
        "Class: " + r.ClassName + filling(28, r.ClassName.size()) + "Align: " + r.AlignmentName,
        "Race: " + r.RaceName + filling(29, r.RaceName.size()) + "Money: " + number(r.Money),
        "Sex: " + r.SexName + filling(30, r.SexName.size()) + "Height: " + number(r.Height),
        "Age: " + age + filling(30, age.size()) + "Weight: " + number(r.Weight),
        "Level: " + level + filling(29, level.size()) + "Experience: " + number(r.Experience),
        "",
        rule,
        "",
    };
    append(lines, ability_lines(r, printed_captions));
    for (const char* line : {"", rule.c_str(), ""}) lines.emplace_back(line);
    append(lines, saving_throw_lines(r));
    return lines;
}

}  // namespace vellamor
