/*
 * Fixes the exact text of the two character sheets, the 20 lines that are saved and the 27 that
 * are printed. Both are built from the same record but differ in spacing, blank lines and the
 * level line, so most tests change one field of a fixture and compare both forms. The saved sheet
 * puts a fixed gap after the class and race names, whereas the printed one fills up to a set
 * column. Lines are picked by position, so adding or removing one shifts the indices used
 * throughout.
 */
#include "rules/sheet_text.h"

#include <gtest/gtest.h>

#include "tests/support/record_fixture.h"

namespace vellamor {
namespace {

// The rule is 68 single bytes, not UTF-8 text, so its length in bytes is also its width on the
// sheet.
const std::string rule(68, '\xC4');

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// The fixture as printing and saving read it: loyalty lines as integers.
CharacterRecord read_as_integers(const CharacterRecord& written) {
    int error = 0;
    // Formatting and parsing again happens in memory, without a file. Parsing is what settles that
    // the loyalty lines are held as integers.
    return parse_character_record(format_character_record(written), LoyaltyLines::as_integers,
                                  error);
}

TEST(SavedSheet, TwentyLinesOfTheFixture) {
    // The gap after the class is 14 blanks whatever the name, so "Align" starts at offset 33 here,
    // while "Height" and "Weight" start at 40. The two proficiency lines differ by three blanks so
    // that their numbers line up.
    const std::vector<std::string> expected{
        "Name: Aelar",
        rule,
        "Class: Fighter/Mage" + blanks(14) + "Align: Chaotic Good",
        "Race: Elf" + blanks(26) + "Money: 140",
        "Sex: Male  " + blanks(29) + "Height: 60",
        "Age: 120" + blanks(32) + "Weight: 110",
        rule,
        "Str:18  63% Hit/Dam:+2/+3 Weight:135 Press:280 Open:12 Bend:20",
        "Dex:17  React:+2  Defensive:-3",
        "Con:14  HpAdj:0  Shock:88%  Resurrect: 92%  Poison:0",
        "Int:15  Lang:4 SpLevel:7  Learn Spell:65  Max Spells:11  Immun:---",
        "Wis: 8  MagAdj:-1",
        "Cha:16  Hench:8  Loyalty:4  React:5",
        rule,
        "SAVING THROWS",
        "P/P/D: 14" + blanks(20) + "NonWeapon Prof:3",
        "R/S/W: 11" + blanks(23) + "Weapon Prof:4",
        "P/P  : 13",
        "Breat: 15",
        "Spell: 12",
    };
    EXPECT_EQ(saved_sheet_lines(read_as_integers(testing::elf_fighter_mage())), expected);
}

TEST(PrintedSheet, TwentySevenLinesOfTheFixture) {
    // Here the gap depends on the text before it: 19 characters and 16 blanks for the class, 9 and
    // 26 for the race, both reaching offset 35. The level line goes one further, to 36.
    const std::vector<std::string> expected{
        "Name: Aelar",
        "",
        rule,
        "",
        "Class: Fighter/Mage" + blanks(16) + "Align: Chaotic Good",
        "Race: Elf" + blanks(26) + "Money: 140",
        "Sex: Male  " + blanks(24) + "Height: 60",
        "Age: 120" + blanks(27) + "Weight: 110",
        "Level: 1" + blanks(28) + "Experience: 0",
        "",
        rule,
        "",
        "Str:18  63% Hit/Dam:+2/+3  Weight:135  Press:280  Open:12  Bend:20",
        "Dex:17   React:+2  Defensive:-3",
        "Con:14   HpAdj:0  Shock:88%  Resurrect: 92%  Poison:0",
        "Int:15   Lang:4  SpLevel:7  Learn Spell:65  Max Spells:11  Immun:---",
        "Wis: 8   MagAdj:-1",
        "Cha:16  Hench:8  Loyalty:4  React:5",
        "",
        rule,
        "",
        "SAVING THROWS",
        "P/P/D: 14" + blanks(20) + "NonWeapon Prof:3",
        "R/S/W: 11" + blanks(23) + "Weapon Prof:4",
        "P/P  : 13",
        "Breat: 15",
        "Spell: 12",
    };
    EXPECT_EQ(printed_sheet_lines(read_as_integers(testing::elf_fighter_mage())), expected);

    // Above the first level the line holds the record's level and experience,
    // "Experience" still in column 37.
    CharacterRecord advanced = testing::elf_fighter_mage();
    // A level of two digits takes one blank from the gap: 9 characters and 27 blanks reach offset
    // 36, as 8 and 28 do for level 1.
    advanced.Level = 12;
    advanced.Experience = 2'000'000;
    EXPECT_EQ(printed_sheet_lines(advanced)[8], "Level: 12" + blanks(27) + "Experience: 2000000");
}

TEST(SheetLines, StrengthLineByExceptionalStrength) {
    struct Case {
        int exceptional, weight_allowance;
        const char* saved;
        const char* printed;
    };
    // An exceptional strength of 0 leaves the percentage out. Otherwise it is filled to two
    // places, so 5 takes the room of 63, while 100 pushes the rest of the line one place on. The
    // weight allowance is filled to two places as well.
    const Case cases[] = {
        {0, 135, "Str:18  Hit/Dam:+2/+3 Weight:135 ", "Str:18   Hit/Dam:+2/+3  Weight:135  "},
        {5, 135, "Str:18   5% Hit/Dam:+2/+3 Weight:135 ",
         "Str:18   5% Hit/Dam:+2/+3  Weight:135  "},
        {100, 5, "Str:18  100% Hit/Dam:+2/+3 Weight: 5 ",
         "Str:18  100% Hit/Dam:+2/+3  Weight: 5  "},
    };
    for (const Case& c : cases) {
        CharacterRecord r = testing::elf_fighter_mage();
        r.ExceptionalStr = static_cast<std::int16_t>(c.exceptional);
        r.StrWeightAllow = static_cast<std::int16_t>(c.weight_allowance);
        // rfind with position 0 tests whether the line starts with the expected text, so whatever
        // follows the weight is not compared.
        EXPECT_EQ(saved_sheet_lines(r)[7].rfind(c.saved, 0), 0u) << saved_sheet_lines(r)[7];
        EXPECT_EQ(printed_sheet_lines(r)[12].rfind(c.printed, 0), 0u) << printed_sheet_lines(r)[12];
    }
}

TEST(SheetLines, SpellLinesFollowTheClassGroups) {
    const std::string long_int_saved =
        "Int:15  Lang:4 SpLevel:7  Learn Spell:65  Max Spells:11  Immun:---";
    const std::string short_int_saved = "Int:15  Lang:4 Immun:---";
    const std::string long_wis_saved = "Wis: 8  MagAdj:-1 Bonus:0 Fail:20";
    const std::string short_wis_saved = "Wis: 8  MagAdj:-1";
    const std::string long_int_printed =
        "Int:15   Lang:4  SpLevel:7  Learn Spell:65  Max Spells:11  Immun:---";
    const std::string short_int_printed = "Int:15   Lang:4  Immun:---";
    const std::string long_wis_printed = "Wis: 8   MagAdj:-1  Bonus:0  Fail:20";
    const std::string short_wis_printed = "Wis: 8   MagAdj:-1";
    struct Case {
        int class_code;
        bool wizard, priest;
    };
    // Code 29, the Bard, gets the short form of both lines, just as code 9 does. Code 8 gets both
    // long forms, and the last two cases get one each.
    for (const Case c : {Case{8, true, true}, Case{9, false, false}, Case{29, false, false},
                         Case{22, false, true}, Case{11, true, false}}) {
        CharacterRecord r = testing::elf_fighter_mage();
        // Only the code changes, while the class name stays that of the fixture, so the choice of
        // lines must follow the code and not the name.
        r.ClassIndex = static_cast<std::int16_t>(c.class_code);
        const auto saved = saved_sheet_lines(r);
        const auto printed = printed_sheet_lines(r);
        EXPECT_EQ(saved[10], c.wizard ? long_int_saved : short_int_saved) << c.class_code;
        EXPECT_EQ(saved[11], c.priest ? long_wis_saved : short_wis_saved) << c.class_code;
        EXPECT_EQ(printed[15], c.wizard ? long_int_printed : short_int_printed) << c.class_code;
        EXPECT_EQ(printed[16], c.priest ? long_wis_printed : short_wis_printed) << c.class_code;
    }
}

TEST(SheetLines, AgeAndTheSecondColumn) {
    CharacterRecord r = testing::elf_fighter_mage();
    r.Age = 45;
    // The saved sheet fills the age to three places, so its gap stays 32 blanks. The printed sheet
    // writes it unfilled and widens the gap instead: 28 blanks for 45 and 29 for 9.
    EXPECT_EQ(saved_sheet_lines(r)[5], "Age:  45" + blanks(32) + "Weight: 110");
    EXPECT_EQ(printed_sheet_lines(r)[7], "Age: 45" + blanks(28) + "Weight: 110");
    r.Age = 9;
    EXPECT_EQ(printed_sheet_lines(r)[7], "Age: 9" + blanks(29) + "Weight: 110");
    // Four digits overflow the three places and must be written whole, not cut.
    r.Age = 1200;
    EXPECT_EQ(saved_sheet_lines(r)[5].substr(0, 9), "Age: 1200");

    r.ClassName = "Fighter/Mage/Cleric";
    EXPECT_EQ(printed_sheet_lines(r)[4],
              "Class: Fighter/Mage/Cleric" + blanks(9) + "Align: Chaotic Good");
    // "Class: " and 30 letters make 37 characters, already past offset 35. The gap must then
    // become zero and not a negative count.
    r.ClassName = std::string(30, 'x');  // longer than the column: no blanks at all
    EXPECT_EQ(printed_sheet_lines(r)[4], "Class: " + r.ClassName + "Align: Chaotic Good");

    // An empty name still keeps its line, including the blank after the colon, so the lines below
    // do not move up.
    r.CharacterName.clear();
    EXPECT_EQ(saved_sheet_lines(r)[0], "Name: ");
    EXPECT_EQ(printed_sheet_lines(r)[0], "Name: ");
}

TEST(SheetLines, TheTextEditionsFilledNames) {
    CharacterRecord r = testing::elf_fighter_mage();
    // Names filled with blanks to 19 and 8 characters bring the saved sheet's fixed gaps into
    // line: 7 + 19 + 14 and 6 + 8 + 26 both give 40. On the printed sheet the filling counts as
    // part of the name, so only 9 blanks follow the class.
    r.ClassName = "Fighter            ";
    r.RaceName = "Dwarf   ";
    r.AlignmentName = "True Neutral   ";
    const auto saved = saved_sheet_lines(r);
    EXPECT_EQ(saved[2], "Class: Fighter" + blanks(12) + blanks(14) + "Align: True Neutral   ");
    EXPECT_EQ(saved[2].find("Align: "), 40u);
    EXPECT_EQ(saved[3].find("Money: "), 40u);
    const auto printed = printed_sheet_lines(r);
    EXPECT_EQ(printed[4].find("Align: "), 35u);
    EXPECT_EQ(printed[5].find("Money: "), 35u);
    // The blanks at the end of the alignment must survive, so lines are not trimmed.
    EXPECT_EQ(printed[4].substr(printed[4].size() - 3), "   ");
}

}  // namespace
}  // namespace vellamor
