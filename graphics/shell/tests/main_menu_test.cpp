/*
 * Scripted keys drive the main menu on a headless platform, and the tests check both the choice it
 * returns and the pixels it draws. The key cases end on a key that closes the menu, so the
 * returned choice and the closed graphics can be checked. The drawing tests let the script run out
 * while the menu still waits, which leaves page 0 open to read. Each run has a platform of its
 * own, so no keys or pixels carry over between runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics/shell/shell_screens.h"
#include "tests/support/shell_test_kit.h"

namespace vellamor {
namespace {

using testing::count_pixels;
using testing::run_until_script_ends;

// One key of a script: a character code, or an extended key's scan code.
struct Key {
    int code;
    // The default lets a table entry such as {'2'} or {enter} stand for a plain key; extended keys
    // go through ext().
    bool extended = false;
};
constexpr Key ext(int scan_code) {
    return {scan_code, true};
}

// Queues the keys in order before the run starts. They carry no times, so these cases test the
// order of keys and not their timing.
void type_keys(ScriptedInput& input, const std::vector<Key>& keys) {
    for (const Key& k : keys) {
        if (k.extended)
            input.extended(k.code);
        else
            input.key(k.code);
    }
}

// The name becomes part of the test's name, so it must be unique and hold just letters, digits and
// underscores.
struct MenuCase {
    const char* name;
    std::vector<Key> keys;
    MenuChoice expected;
};

class MenuKeys : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuKeys, ReturnChoiceAndCloseGraphics) {
    HeadlessPlatform h;
    type_keys(h.input, GetParam().keys);
    MenuChoice choice{};
    // An empty result means that the menu returned instead of ending the program, so choice has
    // been assigned by the time it is compared.
    ASSERT_FALSE(h.run([&](GraphicsPlatform& p) { choice = run_main_menu(p); }));
    EXPECT_EQ(choice, GetParam().expected);
    EXPECT_FALSE(h.graphics.is_open());
    // The menu must also have read the second code of each extended key; one left over would reach
    // the next screen.
    EXPECT_EQ(h.input.keys_left(), 0u);
}

constexpr int enter = key::enter;
constexpr int esc = key::escape;

// The highlight starts on entry 1 of 3. DownWrapsToFirst goes 1, 2, 3, 1, and TildeIsUp goes 1, 3,
// 2. A second code of 27 or 50 acts like Esc or '2', but 'H' and 'P', whose codes 72 and 80 are
// the arrows' second codes, do nothing when typed as characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuKeys,
    ::testing::Values(
        MenuCase{"EnterChoosesFirstEntry", {{enter}}, MenuChoice::GeneralInformation},
        MenuCase{"DownArrow", {ext(scan::down), {enter}}, MenuChoice::CreateCharacter},
        MenuCase{"UpWrapsToLast", {ext(scan::up), {enter}}, MenuChoice::Glossary},
        MenuCase{"EightWrapsToLast", {{'8'}, {enter}}, MenuChoice::Glossary},
        MenuCase{"TildeIsUp", {{'~'}, {'~'}, {enter}}, MenuChoice::CreateCharacter},
        MenuCase{"TwoIsDown", {{'2'}, {'2'}, {enter}}, MenuChoice::Glossary},
        MenuCase{"DownWrapsToFirst",
                 {{'2'}, {'`'}, ext(scan::down), {enter}},
                 MenuChoice::GeneralInformation},
        MenuCase{"HomeOnFirstStays", {ext(scan::home), {enter}}, MenuChoice::GeneralInformation},
        MenuCase{"HomeGoesToFirst",
                 {{'2'}, {'2'}, ext(scan::home), {enter}},
                 MenuChoice::GeneralInformation},
        MenuCase{"EndGoesToLast", {ext(scan::end), ext(scan::end), {enter}}, MenuChoice::Glossary},
        MenuCase{"OtherDigitsSelectNothing",
                 {{'1'}, {'3'}, {'4'}, {'6'}, {enter}},
                 MenuChoice::GeneralInformation},
        MenuCase{"ScanCodeLettersAsCharactersDoNothing",
                 {{'H'}, {'P'}, {enter}},
                 MenuChoice::GeneralInformation},
        MenuCase{"F1FromAnyEntry", {{'2'}, ext(scan::f1)}, MenuChoice::Help},
        MenuCase{"EscFromAnyEntry", {{'8'}, {esc}}, MenuChoice::Exit},
        MenuCase{"SecondCode27IsEsc", {{'2'}, ext(27)}, MenuChoice::Exit},
        MenuCase{"SecondCode50IsDown", {ext(50), {enter}}, MenuChoice::CreateCharacter},
        MenuCase{"SecondCodeOfOtherKeyIgnored",
                 {ext(scan::left), ext(scan::page_down), ext(scan::del), {enter}},
                 MenuChoice::GeneralInformation}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return info.param.name; });

// The pixels of the label box of entry `entry` (1-3) in `colour`.
int label_pixels(HeadlessPlatform& h, int entry, int colour) {
    static constexpr const char* labels[] = {"General Information", "Create a Character",
                                             "Glossary"};
    // Gives 80, 115 and 150, the rows in menu_labels. The entry is not range checked, so it must
    // be 1 to 3.
    const int row = 80 + 35 * (entry - 1);
    const Box box = testing::text_box(h.graphics, font::sans_serif, 2, 215, row, labels[entry - 1]);
    return count_pixels(h.graphics, 0, box, colour);
}

TEST(MainMenu, DrawsBoxesOnMagentaWithFirstEntryHighlighted) {
    HeadlessPlatform h;
    run_until_script_ends(h, [](GraphicsPlatform& p) { run_main_menu(p); });
    const GraphicsLayer& g = h.graphics;
    ASSERT_TRUE(g.is_open());
    // Palette entries 0 and 5 are swapped: background pixels hold 0 but show magenta, and shadows
    // drawn in 5 show black. The pixel checks below compare these stored numbers.
    EXPECT_EQ(g.palette()[0], 5);
    EXPECT_EQ(g.palette()[5], 0);
    EXPECT_EQ(g.pixel(0, 5, 340), 0);    // background
    EXPECT_EQ(g.pixel(0, 440, 245), 1);  // menu box
    EXPECT_EQ(g.pixel(0, 450, 258), 5);  // its shadow, depth 10
    EXPECT_EQ(g.pixel(0, 565, 316), 4);  // credit box
    EXPECT_EQ(g.pixel(0, 182, 40), 7);   // help hint box
    EXPECT_EQ(g.pixel(0, 592, 50), 2);   // exit hint box
    EXPECT_EQ(g.pixel(0, 598, 57), 5);   // its shadow, depth 6

    // Red (4) marks the highlighted label and white (15) the others, so entry 2 must have white
    // and no red.
    EXPECT_GT(label_pixels(h, 1, 4), 0);
    EXPECT_EQ(label_pixels(h, 2, 4), 0);
    EXPECT_GT(label_pixels(h, 2, 15), 0);
    EXPECT_GT(label_pixels(h, 3, 8), 0);  // the dark grey layers
}

TEST(MainMenu, HighlightMovesAndLeavesNoTrace) {
    HeadlessPlatform start;
    run_until_script_ends(start, [](GraphicsPlatform& p) { run_main_menu(p); });

    HeadlessPlatform moved;
    moved.input.extended(scan::down);
    run_until_script_ends(moved, [](GraphicsPlatform& p) { run_main_menu(p); });
    EXPECT_EQ(label_pixels(moved, 1, 4), 0);
    EXPECT_GT(label_pixels(moved, 2, 4), 0);

    // Round the menu and back: every pixel as when first drawn.
    HeadlessPlatform round;
    // The highlight goes 1, 2, 3, 1, 3, 1, so it ends where it began and the whole page can be
    // compared with the untouched menu.
    round.input.extended(scan::down).key('2').key('`').extended(scan::end).extended(scan::home);
    run_until_script_ends(round, [](GraphicsPlatform& p) { run_main_menu(p); });
    EXPECT_TRUE(round.graphics.page(0) == start.graphics.page(0));
}

}  // namespace
}  // namespace vellamor
