// The text edition's creation chain driven whole through the headless
// platform: from the method screen to a saved character and its printout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "tests/support/record_fixture.h"
#include "tests/support/text_create_support.h"
#include "text/text_screens.h"

namespace vellamor {
namespace {

using testing::row_text;
using testing::screen_dump;

// Runs the chain with the keys scripted so far. Returns true when it
// returned, false when it was still waiting for a key or the run ended.
bool run_chain(HeadlessPlatform& h, std::optional<ProgramEnd>* end = nullptr) {
    // However the run ends, the console, files and printer in `h` keep their last state, which is
    // what the tests look at afterwards.
    try {
        auto result = h.run([](Platform& p) { text::create_character(p); });
        if (end != nullptr) *end = result;
        // An empty result means that the chain came back by itself; a value is the program end
        // that cut it short.
        return !result.has_value();
    } catch (const ScriptExhausted&) {
        // The script ran out while the chain waited for a key. `*end` is left as the caller set
        // it.
        return false;
    }
}

using testing::crlf_lines;

// The line across the sheets, 68 cells wide. The cast is needed because 196 doesn't fit a signed
// char.
const std::string rule(68, static_cast<char>(196));

// A score as the creation screen shows it, right-aligned in two cells.
std::string two_cells(int score) {
    // 9 gives " 9" and 16 gives "16".
    return (score < 10 ? " " : "") + std::to_string(score);
}

// Scores that let a Dwarf (the first race of the menu) take Fighter.
bool dwarf_fighter_scores(const Scores& s) {
    return s[Str] >= 9 && s[Dex] <= 17 && s[Con] >= 11 && s[Cha] <= 17;
}

// The keys up to the name entry of a Dwarf Fighter, Lawful Good, male,
// rolled by method 3; the later keys follow at the same virtual time.
void keys_to_name(HeadlessPlatform& h) {
    // The scores are seeded from the clock at the moment of the method key, so choosing the time
    // of that key chooses the scores. Tests that share this condition and method get the same
    // character.
    const auto t = testing::time_rolling(3, dwarf_fighter_scores);
    // ASSERT returns from the enclosing function, which must be void; hence the helper returns
    // nothing and fills `h`.
    ASSERT_GT(t, 0);
    h.input.at(t).key('3');
    // Each Enter takes the entry its menu opens on. The scores let the Dwarf and the Fighter be
    // those entries.
    h.input.at(t + 1000).key(key::enter);  // Dwarf
    h.input.key(key::enter);               // Fighter
    h.input.key(key::enter);               // Lawful Good
    h.input.key(key::enter);               // Male
}

// No Enter follows the name, so the chain is still in the name entry when the screen is compared.
// In the expected rows '#' stands for a full block, and trailing blanks are cut.
TEST(TextCreateFlow, CreationScreenBeforeTheName) {
    HeadlessPlatform h;
    keys_to_name(h);
    h.input.type("Thorin");
    EXPECT_FALSE(run_chain(h));
    const std::vector<std::string> expected = {
        "",
        "  Create a Character  #",
        "                      #                           Vellamor Version 4.0     #",
        " ######################                           By the Vellamor project  #",
        "                                                  Written in GNU C++       #",
        "                                                                           #",
        "         Class: Fighter                          ###########################",
        "         Race: Dwarf                                                  #",
        "                                                                      #",
        "         Str: 16        SAVING THROWS       Align: Lawful Good        #",
        "         Int:  9          P/P/D: 14         Sex: Male                 #",
        "         Wis: 12          R/S/W: 16         Height: 49                #",
        "         Dex: 17          Pe/Po: 15         Weight: 153               #",
        "         Con: 13          Breat: 17         Age: 59                   #",
        "         Cha: 11          Spell: 17         Experience: 0             #",
        "                                            Gp: 150                   #",
        "         Level: 1                           HitPoints: 5              #",
        "                                                                      #",
        "                       Enter this character's name:                   #",
        "                       Thorin                                         #",
        "                                                                      #",
        "                                                                      #",
        "        ###############################################################",
        "",
        "",
    };
    // Console rows count from 1 and the vector from 0: row 20, with the name, is expected[19].
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(row_text(h.console, row), expected[static_cast<std::size_t>(row - 1)]) << row;
    }
    const Console& c = h.console;
    // Row 25 holds no text, so only its background can show that it was painted.
    EXPECT_EQ(c.cell(1, 25).bg, 3);
    EXPECT_EQ(c.cell(10, 7), (Cell{'C', 11, 1}));   // labels light cyan
    EXPECT_EQ(c.cell(17, 7), (Cell{'F', 15, 1}));   // values white on blue
    EXPECT_EQ(c.cell(51, 3), (Cell{'V', 14, 5}));   // yellow on magenta
    EXPECT_EQ(c.cell(24, 20), (Cell{'T', 15, 3}));  // the name field, white on cyan
    // The field runs from column 24 to 52, 29 cells: the 28 characters a name may have and one
    // more for the cursor. After six letters the cursor is at 24 + 6 = 30.
    EXPECT_EQ(c.cell(52, 20).bg, 3);
    EXPECT_EQ(c.cell(53, 20).bg, 1);
    EXPECT_EQ(c.cursor_column(), 30);  // on the next cell of the name
    EXPECT_EQ(c.cursor_row(), 20);
}

TEST(TextCreateFlow, DwarfFighterPrintedTwiceThenSaved) {
    HeadlessPlatform h;
    keys_to_name(h);
    // Enter ends the name, and 'x' is spent on the wait before the sheet's menu takes keys.
    h.input.type("Thorin").key(key::enter).key('x');
    // Small and capital P both print. 's' asks for a file name, and "hero", typed without an
    // extension, gives HERO.DAT and HERO.CHR.
    h.input.type("pPs").type("hero").key(key::enter);
    ASSERT_TRUE(run_chain(h)) << screen_dump(h.console);

    // One value a line, with the texts blank-filled to their field widths: "Male  " takes 6 cells,
    // "Lawful Good    " 15 and "Dwarf   " 8. Height 49, weight 153, age 59 and the six scores are
    // those of the creation screen above, since both tests roll at the same time.
    const std::string dat = crlf_lines({
        "1",
        "0",
        "49",
        "153",
        "59",
        "+0/+1",
        "9",
        "70",
        "195",
        "10",
        "2",
        "4",
        "35",
        "6",
        "---",
        "0",
        "5",
        "0",
        "+2",
        "-3",
        "0",
        "0",
        "85",
        "90",
        "4",
        "0",
        "0",
        "Male  ",
        "Lawful Good    ",
        "5",
        "150",
        "4",
        "3",
        "0",
        "14",
        "16",
        "15",
        "17",
        "17",
        "Fighter            ",
        "Dwarf   ",
        "1",
        "1",
        "1",
        "0",
        "16",
        "9",
        "12",
        "17",
        "13",
        "11",
        "Thorin",
    });
    EXPECT_EQ(h.file_bytes("HERO.DAT"), dat);
    // The text file has its own layout, close to the printout but not equal to it: no blank lines,
    // no level or experience, and two blanks before the age.
    const std::string chr = crlf_lines({
        "Name: Thorin",
        rule,
        "Class: Fighter                          Align: Lawful Good    ",
        "Race: Dwarf                             Money: 150",
        "Sex: Male                               Height: 49",
        "Age:  59                                Weight: 153",
        rule,
        "Str:16  Hit/Dam:+0/+1 Weight:70 Press:195 Open:9 Bend:10",
        "Dex:17  React:+2  Defensive:-3",
        "Con:13  HpAdj:0  Shock:85%  Resurrect: 90%  Poison:0",
        "Int: 9  Lang:2 Immun:---",
        "Wis:12  MagAdj:0",
        "Cha:11  Hench:4  Loyalty:0  React:0",
        rule,
        "SAVING THROWS",
        "P/P/D: 14                    NonWeapon Prof:3",
        "R/S/W: 16                       Weapon Prof:4",
        "P/P  : 15",
        "Breat: 17",
        "Spell: 17",
    });
    EXPECT_EQ(h.file_bytes("HERO.CHR"), chr);
    const std::string sheet = crlf_lines({
        "Name: Thorin",
        "",
        rule,
        "",
        "Class: Fighter                     Align: Lawful Good    ",
        "Race: Dwarf                        Money: 150",
        "Sex: Male                          Height: 49",
        "Age: 59                            Weight: 153",
        "Level: 1                            Experience: 0",
        "",
        rule,
        "",
        "Str:16   Hit/Dam:+0/+1  Weight:70  Press:195  Open:9  Bend:10",
        "Dex:17   React:+2  Defensive:-3",
        "Con:13   HpAdj:0  Shock:85%  Resurrect: 90%  Poison:0",
        "Int: 9   Lang:2  Immun:---",
        "Wis:12   MagAdj:0",
        "Cha:11  Hench:4  Loyalty:0  React:0",
        "",
        rule,
        "",
        "SAVING THROWS",
        "P/P/D: 14                    NonWeapon Prof:3",
        "R/S/W: 16                       Weapon Prof:4",
        "P/P  : 15",
        "Breat: 17",
        "Spell: 17",
    });
    // One sheet for 'p' and one for 'P', back to back; saving sends nothing to the printer.
    EXPECT_EQ(h.printer.bytes, sheet + sheet);
    // Both interchange files must be gone once the chain has returned.
    EXPECT_FALSE(h.file_exists("QELTEMP"));
    EXPECT_FALSE(h.file_exists("QELTEMP.DAT"));
    // The chain returns without clearing the screen: "Saving. . ." stays.
    EXPECT_EQ(row_text(h.console, 23, 57, 78), " Saving. . .");
}

TEST(TextCreateFlow, EscapeAtTheSexChoiceRollsAgainAndShowsTheRaceMenu) {
    HeadlessPlatform g;
    const auto t = testing::time_rolling(3, dwarf_fighter_scores);
    // Later than the menu keys at t + 1000, so that the Escape seeds the new roll from a time of
    // its own.
    const auto t2 = t + 5000;
    g.input.at(t).key('3');
    // These three Enters choose race, class and alignment, which leaves the chain at the sex
    // choice.
    g.input.at(t + 1000).key(key::enter).key(key::enter).key(key::enter);
    g.input.at(t2).key(key::escape);
    EXPECT_FALSE(run_chain(g));
    const Console& c = g.console;
    const Scores fresh = testing::scores_seeded_at(t2, 3);
    // If both times rolled the same scores, the rows below couldn't tell a new roll from the old
    // one.
    ASSERT_NE(fresh, testing::scores_seeded_at(t, 3));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(row_text(c, 10 + i, 15, 16), two_cells(fresh[static_cast<std::size_t>(i)])) << i;
    }
    EXPECT_EQ(row_text(c, 14, 24, 40), "Press R to reroll");
    // The red menu box starts at column 24 and its texts at column 25; race n stands on row 6 + n.
    EXPECT_EQ(c.cell(24, 7).bg, 4);
    EXPECT_EQ(c.cell(25, 12).ch, 'H');  // "Human   " is entry 6
    // The highlight stands on the first available race.
    int highlighted = 0;
    // A cyan background marks the cursor's entry. 0 remains when no row has it, and the check
    // after the loop catches that.
    for (int race = 1; race <= 6; ++race) {
        if (c.cell(25, 6 + race).bg == 3) highlighted = race;
    }
    EXPECT_NE(highlighted, 0) << screen_dump(c);
    // A race the scores rule out has '*' for its first letter. Stars on each row above the
    // highlight prove that it stands on the first race allowed.
    for (int race = 1; race < highlighted; ++race) EXPECT_EQ(c.cell(25, 6 + race).ch, '*');
    // The old alignment, sex label, race and class are gone.
    EXPECT_EQ(row_text(c, 10, 45, 66), "");
    EXPECT_EQ(row_text(c, 11, 45, 56), "");
    EXPECT_EQ(row_text(c, 8, 16, 23), "");
    // Checked only up to column 23, because the race menu's box covers this row from column 24 on.
    EXPECT_EQ(row_text(c, 7, 17, 23), "");
    // Starting over leaves no request behind, unlike an Escape from the details step to the class
    // menu, which keeps it.
    EXPECT_FALSE(g.file_exists("QELTEMP"));
}

TEST(TextCreateFlow, NameKeepsTwentyEightCharactersAndNoControlCodes) {
    const std::string name = "Abcdefghijklmnopqrstuvwxyz12";  // 28 characters
    const auto script = [&](HeadlessPlatform& h) {
        keys_to_name(h);
        // None of these may show, edit or leave the entry, Escape included. The extended keys
        // arrive as two codes, and neither may end up in the name.
        h.input.key('\t').key(26).key(10).key(key::escape).key(127).extended(scan::up);
        // One letter is typed and erased; the second Backspace then finds an empty name and rings
        // the bell, the single ring counted below. The full name and a 29th character follow.
        h.input.extended(scan::f1).type(name.substr(0, 1)).key(key::backspace);
        h.input.key(key::backspace).type(name).type("Z");
    };
    HeadlessPlatform typing;
    script(typing);
    EXPECT_FALSE(run_chain(typing));
    EXPECT_EQ(row_text(typing.console, 20, 24, 52), name + "Z");  // the 29th key shows ...
    EXPECT_EQ(typing.console.bell_count(), 1);                    // a Backspace too many

    // A platform plays its script once, so each stage starts on a new one, repeats the keys and
    // goes a step further.
    HeadlessPlatform done;
    script(done);
    done.input.key(key::enter);
    EXPECT_FALSE(run_chain(done));
    // "Name: " and 28 characters fill columns 10 to 43. Reading on to column 53 shows that nothing
    // of the 29th key or the old field remains.
    EXPECT_EQ(row_text(done.console, 20, 10, 53), "Name: " + name);  // ... and is not kept
    EXPECT_EQ(row_text(done.console, 19, 24, 53), "");

    HeadlessPlatform saved;
    script(saved);
    saved.input.key(key::enter).key('x').type("shero").key(key::enter);
    EXPECT_TRUE(run_chain(saved));
    const std::string dat = saved.file_bytes("HERO.DAT");
    // The 4 extra bytes are the line end before the name and the one after it, so the last line
    // must be the name alone, without the "Z".
    EXPECT_EQ(dat.substr(dat.size() - name.size() - 4), "\r\n" + name + "\r\n");
}

TEST(TextCreateFlow, VersionBoxShadowOnRowSevenStaysWhole) {
    const auto t = testing::time_rolling(3, dwarf_fighter_scores);
    // The method screen, the race menu, the method screen again, and the
    // class menu left either way: none of them may cut the shadow.
    const std::vector<std::pair<const char*, std::vector<int>>> cases{
        {"method screen", {}},
        {"race menu", {'3'}},
        {"method screen after Escape", {'3', key::escape}},
        {"class chosen", {'3', key::enter, key::enter}},
        {"class menu left", {'3', key::enter, key::escape}},
    };
    // Each case stops at a different screen. At time t the scores allow a Dwarf Fighter, so the
    // plain Enters in the lists find an entry to take.
    for (const auto& [name, keys] : cases) {
        HeadlessPlatform h;
        h.input.at(t);
        for (int k : keys) h.input.key(k);
        EXPECT_FALSE(run_chain(h));
        // These 27 cells are the shadow under the version box. The race menu's box starts on this
        // same row, and so does the class menu's second column, at column 47, so drawing or
        // erasing a menu too widely would show here.
        for (int column = 50; column <= 76; ++column) {
            EXPECT_EQ(h.console.cell(column, 7).ch, 219) << name << " " << column;
            // A full block shows its foreground, not its background, so this is where black has to
            // be checked.
            EXPECT_EQ(h.console.cell(column, 7).fg, 0) << name << " " << column;
        }
    }
}

TEST(TextCreateFlow, AHumanWithoutAClassMayOnlyGoBack) {
    // With these four scores below 9 no class is open, while a Human may still be chosen.
    const auto t = testing::time_rolling(
        1, [](const Scores& s) { return s[Str] < 9 && s[Int] < 9 && s[Wis] < 9 && s[Dex] < 9; });
    ASSERT_GT(t, 0);
    HeadlessPlatform h;
    // Up from the first available race wraps to Human.
    h.input.at(t).key('1').at(t + 1000).extended(scan::up).key(key::enter);
    // In a class menu without an available entry, Enter and the steps down must do nothing: the
    // chain keeps waiting there.
    h.input.key(key::enter).extended(scan::down).key('2').key(key::enter);
    EXPECT_FALSE(run_chain(h));
    EXPECT_EQ(row_text(h.console, 8, 16, 23), "Human") << screen_dump(h.console);
    // Codes 1 to 15 fill the column at 26 from row 7, and 16 to 29 the one at 47, again from row
    // 7: code 15 is on row 21, code 16 on row 7. Each must be starred and light grey on red, with
    // no highlight.
    for (int code = 1; code <= 29; ++code) {
        const int column = code <= 15 ? 26 : 47;
        const int row = code <= 15 ? 6 + code : code - 9;
        EXPECT_EQ(h.console.cell(column, row), (Cell{'*', 7, 4})) << code;
    }
    // The request for the details step is written only after a class is chosen.
    EXPECT_FALSE(h.file_exists("QELTEMP"));

    // The same way in, now with Escape: it leads back to the race menu and blanks the race name.
    HeadlessPlatform back;
    back.input.at(t).key('1').at(t + 1000).extended(scan::up).key(key::enter).key(key::escape);
    EXPECT_FALSE(run_chain(back));
    EXPECT_EQ(row_text(back.console, 14, 24, 40), "Press R to reroll");
    EXPECT_EQ(row_text(back.console, 8, 16, 23), "");
}

TEST(TextCreateFlow, EscapeFromTheDetailsStepReturnsToTheClassMenu) {
    HeadlessPlatform h;
    const auto t = testing::time_rolling(3, dwarf_fighter_scores);
    // The two Enters take Dwarf and Fighter, so the Escape reaches the alignment choice of the
    // details step.
    h.input.at(t).key('3').at(t + 1000).key(key::enter).key(key::enter).key(key::escape);
    EXPECT_FALSE(run_chain(h));
    const Console& c = h.console;
    EXPECT_EQ(row_text(c, 7, 17, 23), "");         // the class name is blanked ...
    EXPECT_EQ(c.cell(26, 7), (Cell{'F', 15, 3}));  // ... and the menu is back on Fighter
    EXPECT_EQ(row_text(c, 10, 18, 21), "");
    EXPECT_EQ(row_text(c, 8, 16, 23), "Dwarf");
    // "QELTEMP" still holds the request, with the blank-filled race name.
    const std::string request = h.file_bytes("QELTEMP");
    // The last 18 bytes: a line end, race 1 and class 1 each with its line end, then the 8-cell
    // name with its own.
    EXPECT_EQ(request.substr(request.size() - 18), "\r\n1\r\n1\r\nDwarf   \r\n");
}

TEST(TextCreateFlow, RerollSeedsAgainAndKeepsTheMethod) {
    HeadlessPlatform h;
    // Any scores will do; the test needs just a time whose roll can be worked out again.
    const auto t = testing::time_rolling(5, [](const Scores&) { return true; });
    const auto t2 = t + 7770;
    h.input.at(t).key('5').at(t2).key('r');
    EXPECT_FALSE(run_chain(h));
    // Worked out with method 5 again, so a reroll that changed the method would not match.
    const Scores again = testing::scores_seeded_at(t2, 5);
    // Without a difference between the two rolls, a reroll that did nothing would pass as well.
    ASSERT_NE(again, testing::scores_seeded_at(t, 5));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(row_text(h.console, 10 + i, 15, 16),
                  two_cells(again[static_cast<std::size_t>(i)]));
    }
}

TEST(TextCreateFlow, EscapeOnTheMethodScreenLeavesAtOnce) {
    HeadlessPlatform h;
    // F1 and '7' are no choices here and are ignored; Escape is the key that ends the chain.
    h.input.extended(scan::f1).key('7').key(key::escape);
    EXPECT_TRUE(run_chain(h));
    EXPECT_EQ(row_text(h.console, 7, 10, 49), "Method of rolling the attributes:");
    EXPECT_EQ(row_text(h.console, 18, 10, 55), "Use which method :");
    EXPECT_EQ(row_text(h.console, 16, 10, 55), "5. Use my method, average rolls from 12 to 16.");
    // Leaving before a method is chosen writes no file at all.
    EXPECT_TRUE(std::filesystem::is_empty(h.directory.path()));
}

TEST(TextCreateFlow, AbortAsksAndOnlyYesLeaves) {
    HeadlessPlatform h;
    keys_to_name(h);
    h.input.type("Thorin").key(key::enter).key('x');
    // 'q' is neither yes nor no, so the question stays up and the chain goes on waiting.
    h.input.key('a').key('q');  // asks again
    EXPECT_FALSE(run_chain(h));
    EXPECT_EQ(row_text(h.console, 23, 57, 78), " Are you sure?");
    EXPECT_EQ(h.console.cell(58, 23), (Cell{'A', 12, 5}));

    HeadlessPlatform no;
    keys_to_name(no);
    // A capital 'A' asks too, and 'n' clears the question from row 23.
    no.input.type("Thorin").key(key::enter).key('x').key('A').key('n');
    EXPECT_FALSE(run_chain(no));
    EXPECT_EQ(row_text(no.console, 23, 57, 78), "");
    EXPECT_EQ(row_text(no.console, 18, 57, 78), " 'P' to Print");  // the sheet stays

    HeadlessPlatform yes;
    keys_to_name(yes);
    // After the 'n' the menu must still take a second 'a'. The printout made before it isn't
    // undone by leaving.
    yes.input.type("Thorin").key(key::enter).key('x').key('p').key('a').key('n').key('a').key('y');
    EXPECT_TRUE(run_chain(yes));
    EXPECT_FALSE(yes.file_exists("QELTEMP"));
    EXPECT_FALSE(yes.file_exists("QELTEMP.DAT"));
    EXPECT_FALSE(yes.printer.bytes.empty());
}

TEST(TextCreateFlow, AFailedSaveKeepsTheCharacterAndTheMenu) {
    HeadlessPlatform h;
    { std::ofstream(h.directory.file("HERO.DAT")) << "earlier"; }
    // The block above closes the stream first, so its text is in the file before writing is
    // forbidden. The permissions are replaced, not added to, which leaves reading by the owner
    // alone; the test relies on the system holding its user to that.
    std::filesystem::permissions(h.directory.file("HERO.DAT"), std::filesystem::perms::owner_read);
    keys_to_name(h);
    h.input.type("Thorin").key(key::enter).key('x').type("shero").key(key::enter);
    // Still waiting for a key: a failed save returns to the menu instead of ending the chain.
    EXPECT_FALSE(run_chain(h));
    EXPECT_EQ(row_text(h.console, 23, 57, 78), " File is read-only");
    // The failed save must not leave its interchange file behind.
    EXPECT_FALSE(h.file_exists("QELTEMP.DAT"));

    HeadlessPlatform again;
    { std::ofstream(again.directory.file("HERO.DAT")) << "earlier"; }
    std::filesystem::permissions(again.directory.file("HERO.DAT"),
                                 std::filesystem::perms::owner_read);
    keys_to_name(again);
    again.input.type("Thorin").key(key::enter).key('x').type("shero").key(key::enter);
    // 's' opens the file name entry again and "other" is the new name, so the character has to
    // have survived the failure.
    again.input.type("sother").key(key::enter);
    EXPECT_TRUE(run_chain(again));
    // The read-only file keeps its old content after the failed attempt.
    EXPECT_EQ(again.file_bytes("HERO.DAT"), "earlier");
    const std::string dat = again.file_bytes("OTHER.DAT");
    // The name is the last line: 6 letters and the line end make 8 bytes.
    EXPECT_EQ(dat.substr(dat.size() - 8), "Thorin\r\n");
}

TEST(TextCreateFlow, AFailedPrintIsShownAndTheMenuGoesOn) {
    HeadlessPlatform h;
    // Makes printing fail with this error code, which the menu shows as the message checked below.
    h.printer.fail_with = 160;
    keys_to_name(h);
    h.input.type("Thorin").key(key::enter).key('x').key('p');
    EXPECT_FALSE(run_chain(h));
    EXPECT_EQ(row_text(h.console, 23, 57, 78), " Printer fault");

    // A second run goes on after the same failure and saves, which shows that the error doesn't
    // stick to the menu.
    HeadlessPlatform saved;
    saved.printer.fail_with = 160;
    keys_to_name(saved);
    saved.input.type("Thorin").key(key::enter).key('x').key('p').type("shero").key(key::enter);
    EXPECT_TRUE(run_chain(saved));
    EXPECT_TRUE(saved.file_exists("HERO.CHR"));
}

TEST(TextCreateFlow, AnInterchangeFileThatCannotBeWrittenCostsNothing) {
    // A read-only QELTEMP left by someone else is not replaced; the chain goes
    // on from memory and leaves that file as it found it.
    HeadlessPlatform h;
    { std::ofstream(h.directory.file("QELTEMP")) << "left by an earlier run"; }
    // The file is readable but can't be replaced, so neither the request nor the reply can pass
    // through it.
    std::filesystem::permissions(h.directory.file("QELTEMP"), std::filesystem::perms::owner_read);
    keys_to_name(h);
    h.input.type("Thorin").key(key::enter).key('x').key('p').type("shero").key(key::enter);
    // Printing and saving both have to work with the values held in memory.
    EXPECT_TRUE(run_chain(h));
    // "Name: Thorin" and its line end are 14 bytes, enough to show that the right sheet was
    // printed.
    EXPECT_EQ(h.printer.bytes.substr(0, 14), "Name: Thorin\r\n");
    const std::string dat = h.file_bytes("HERO.DAT");
    EXPECT_EQ(dat.substr(dat.size() - 8), "Thorin\r\n");
    // The clean-up at the end must not remove or change a file that the chain didn't write.
    EXPECT_EQ(h.file_bytes("QELTEMP"), "left by an earlier run");
}

}  // namespace
}  // namespace vellamor
