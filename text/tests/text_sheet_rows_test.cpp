// The text edition's character sheet, drawn from a record in "QELTEMP.DAT":
// every label and value at its cell, the rows that depend on the class and
// on exceptional strength, and the command box it leaves.
#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "tests/support/text_create_support.h"
#include "text/text_create.h"

namespace vellamor {
namespace {

using testing::row_text;

struct Sheet {
    HeadlessPlatform h;
    std::optional<ProgramEnd> end;
    explicit Sheet(const CharacterRecord& record) {
        write_character_record(h.files, record);
        end = h.run([](Platform& p) { text::show_character_sheet(p); });
    }
    // Up to the sheet's right edge; rows 17 to 23 only to the command box, which covers the rest.
    std::string row(int r) const { return row_text(h.console, r, 1, r >= 17 && r <= 23 ? 56 : 77); }
};

TEST(TextSheet, FighterWithoutExceptionalStrength) {
    Sheet s(testing::dwarf_fighter_record());
    ASSERT_FALSE(s.end);
    EXPECT_FALSE(s.h.file_exists("QELTEMP.DAT"));
    EXPECT_EQ(s.row(3), "    Borin Stonefist");
    EXPECT_EQ(s.row(4), "    " + std::string(68, '-'));
    EXPECT_EQ(s.row(5), "    Class: Fighter                       Align: Lawful Good");
    // Money 190 stands between single blanks: "Money: 190 GP".
    EXPECT_EQ(s.row(6), "    Race: Dwarf                          Money: 190 GP");
    EXPECT_EQ(s.row(7), "    Sex: Male                            Height: 48");
    EXPECT_EQ(s.row(8), "    Age: 53                              Weight: 150");
    EXPECT_EQ(s.row(9), "    " + std::string(68, '-'));
    EXPECT_EQ(s.row(10), "    Str:17  Hit/Dam:+1/+1 Weight:85  Press:220 Open:10    Bend:13");
    EXPECT_EQ(s.row(11), "    Dex:12  Reaction:0   Defensive:0");
    EXPECT_EQ(s.row(12), "    Con:16  HpAdj:+2      Shock:95%  Survival: 96%  Poison Save:0");
    EXPECT_EQ(s.row(13), "    Int:10  Lang:2  Immun:---");
    // The Wisdom row shows the Wisdom score; a fighter sees no bonus spells.
    EXPECT_EQ(s.row(14), "    Wis: 9  MagicAdj:0");
    // Charisma 18's loyalty base "+8" shows as the number 8.
    EXPECT_EQ(s.row(15), "    Cha:18  Hench:15  Loyalty:8   Reaction:7");
    EXPECT_EQ(s.row(17), "    SAVING THROWS");
    EXPECT_EQ(s.row(18), "    P/P/D:14                   NonWeapon Prof:3");
    EXPECT_EQ(s.row(19), "    R/S/W:16                      Weapon Prof:4");
    EXPECT_EQ(s.row(20), "    P/P  :15");
    EXPECT_EQ(s.row(21), "    Breat:17");
    EXPECT_EQ(s.row(22), "    Spell:17");
    EXPECT_EQ(s.row(23), "    " + std::string(52, '-'));
}

TEST(TextSheet, ColoursFrameAndCommandBox) {
    Sheet s(testing::dwarf_fighter_record());
    const Console& c = s.h.console;
    EXPECT_EQ(c.cell(5, 5), (Cell{'C', 11, 1}));   // label light cyan on blue
    EXPECT_EQ(c.cell(12, 5), (Cell{'F', 15, 1}));  // value white
    EXPECT_EQ(c.cell(5, 4), (Cell{196, 7, 1}));    // separator light grey
    EXPECT_EQ(c.cell(2, 2).bg, 1);
    EXPECT_EQ(c.cell(77, 24).bg, 1);
    // The command box covers the shadow on rows 17 to 23.
    for (int row : {3, 10, 16, 24, 25}) {
        EXPECT_EQ(c.cell(78, row).ch, 219) << row;
        EXPECT_EQ(c.cell(78, row).fg, 0) << row;
    }
    EXPECT_EQ(c.cell(3, 25).ch, 219);
    EXPECT_EQ(c.cell(2, 25).ch, ' ');
    EXPECT_EQ(c.cell(78, 2).ch, ' ');

    EXPECT_EQ(row_text(c, 18, 57, 78), " 'P' to Print");
    EXPECT_EQ(row_text(c, 20, 57, 78), " 'S' to Save/Quit");
    EXPECT_EQ(row_text(c, 22, 57, 78), " 'A' to Abort");
    EXPECT_EQ(c.cell(58, 18), (Cell{'\'', 12, 5}));
    EXPECT_EQ(c.cell(78, 23).bg, 5);
    EXPECT_EQ(c.cell(79, 18).ch, 219);
    EXPECT_EQ(c.cell(79, 24).ch, 219);
    EXPECT_EQ(c.cell(58, 24).ch, 219);
    EXPECT_EQ(c.cell(57, 24).ch, ' ');
    // The console is left on the command box, light red on magenta.
    EXPECT_EQ(c.foreground(), 12);
    EXPECT_EQ(c.background(), 5);
}

TEST(TextSheet, StrengthRowWithExceptionalStrength) {
    struct Case {
        int exceptional;
        const char* hit_dam;
        int allow, press;
        const char* doors;
        int bend;
        const char* row;
    };
    const Case cases[] = {
        // A two-digit percentile leaves a blank before the "%" at column 16 ...
        {7, "+1/+3", 135, 280, "12", 20,
         "    Str:18   7 % Hit/Dam:+1/+3 Weight:135 Press:280 Open:12    Bend:20"},
        {63, "+2/+3", 160, 305, "13", 25,
         "    Str:18  63 % Hit/Dam:+2/+3 Weight:160 Press:305 Open:13    Bend:25"},
        // ... and 100 fills columns 13 to 15 and meets it.
        {100, "+3/+6", 335, 480, "16(6)", 40,
         "    Str:18  100% Hit/Dam:+3/+6 Weight:335 Press:480 Open:16(6) Bend:40"},
    };
    for (const Case& k : cases) {
        CharacterRecord r = testing::dwarf_fighter_record();
        r.Strength = 18;
        r.ExceptionalStr = static_cast<std::int16_t>(k.exceptional);
        r.StrHitDam = k.hit_dam;
        r.StrWeightAllow = static_cast<std::int16_t>(k.allow);
        r.StrMaxPress = static_cast<std::int16_t>(k.press);
        r.StrOpenDoors = k.doors;
        r.StrBendBars = static_cast<std::int16_t>(k.bend);
        Sheet s(r);
        EXPECT_EQ(s.row(10), k.row) << k.exceptional;
        EXPECT_EQ(s.h.console.cell(16, 10).fg, 11);  // the "%" is a label
    }
}

TEST(TextSheet, IntelligenceAndWisdomRowsByClass) {
    struct Case {
        int class_index;
        const char* int_row;
        const char* wis_row;
    };
    const Case cases[] = {
        {11,  // Mage: the spell-learning values
         "    Int:19  Lang:8  SpLevel:9   Learn Spell:95%   MaxSpells:-1  Immun:1st",
         "    Wis:15  MagicAdj:1"},
        {22,  // Cleric: bonus spells and failure
         "    Int:19  Lang:8  Immun:1st",
         "    Wis:15  MagicAdj:1    Bonus:1,1,2        Failure:0 %"},
        {8,  // Fighter/Mage/Cleric: both
         "    Int:19  Lang:8  SpLevel:9   Learn Spell:95%   MaxSpells:-1  Immun:1st",
         "    Wis:15  MagicAdj:1    Bonus:1,1,2        Failure:0 %"},
        {9,  // Paladin: neither
         "    Int:19  Lang:8  Immun:1st", "    Wis:15  MagicAdj:1"},
    };
    for (const Case& k : cases) {
        CharacterRecord r = testing::dwarf_fighter_record();
        r.ClassIndex = static_cast<std::int16_t>(k.class_index);
        r.Intelligence = 19;
        r.IntLanguages = 8;
        r.IntSpellLevel = 9;
        r.IntLearnSpell = 95;
        r.IntMaxSpells = -1;
        r.IntImmunity = "1st";
        r.Wisdom = 15;
        r.WisMagicAdj = 1;
        r.WisSpellFailure = 0;
        r.WisBonusSpells = "1,1,2";
        Sheet s(r);
        EXPECT_EQ(s.row(13), k.int_row) << k.class_index;
        EXPECT_EQ(s.row(14), k.wis_row) << k.class_index;
    }
}

TEST(TextSheet, NegativeLoyaltyAndReactionShowAsNumbers) {
    CharacterRecord r = testing::dwarf_fighter_record();
    r.Charisma = 3;
    r.ChaHenchmen = 1;
    r.ChaLoyaltyBase = "-6";
    r.ChaReactionAdj = "-5";
    Sheet s(r);
    EXPECT_EQ(s.row(15), "    Cha: 3  Hench:1   Loyalty:-6  Reaction:-5");
}

TEST(TextSheet, MissingRecordEndsTheRunWithTheRuntimeReport) {
    HeadlessPlatform h;
    const auto end = h.run([](Platform& p) { text::show_character_sheet(p); });
    ASSERT_TRUE(end);
    EXPECT_EQ(end->status, 2);
    EXPECT_EQ(end->report.rfind("Runtime error 002", 0), 0u) << end->report;
}

}  // namespace
}  // namespace vellamor
