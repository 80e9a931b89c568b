// The real screens as the browser edition's page is told of them: each one
// known by its texts, with the keys it takes and its highlighted entry.
#include "backends/web/screen_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/shell/shell_screens.h"
#include "platform/keyboard.h"
#include "tests/support/shell_test_kit.h"

namespace vellamor {
namespace {

// `keys` are sent one code at a time, so an extended key takes two entries, 0 and then its scan
// code, as in {0, down_code}. The run stops where the keys end, so `screen` is the one then
// waiting for a key.
struct ScreenCase {
    const char* name;
    std::vector<int> keys;
    WebScreen screen;
    std::vector<std::string_view> screen_keys;
    const char* highlighted;  // "" when none
};

class RealScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(RealScreens, AreKnownByTheirTexts) {
    const ScreenCase& c = GetParam();
    HeadlessPlatform h;
    // The race menu case depends on the rolled scores: they decide that the highlight opens on the
    // Elf, so the seed has to stay fixed.
    h.random.fix_seed(4242);
    ScreenTexts texts{h.graphics};
    // Registered before the run, so that the first screen's texts are reported too.
    h.graphics.watch_texts(&texts);
    for (const int k : c.keys) h.input.key(k);
    testing::run_until_script_ends(h, [](GraphicsPlatform& p) { run_program(p); });
    const ShownScreen s = texts.shown();
    EXPECT_EQ(s.screen, c.screen);
    EXPECT_EQ(web_screen_keys(s.screen), c.screen_keys);
    // Joins the highlighted pieces in order: two entries highlighted at once would give a longer
    // string and fail, and none gives "".
    std::string highlighted;
    for (const ShownText& t : s.texts)
        if (t.highlighted) highlighted += t.text;
    EXPECT_EQ(highlighted, c.highlighted);
}

constexpr int down_code = scan::down;
// The key lists build on each other: ' ' leaves the title, '2' steps down the main menu as Down
// does, Enter opens the method screen and '5' rolls. Four more Enters pass the race, class,
// alignment and sex choices to the name entry.
INSTANTIATE_TEST_SUITE_P(
    Screens, RealScreens,
    ::testing::Values(ScreenCase{"Title", {}, WebScreen::title, {"Enter"}, ""},
                      ScreenCase{"MainMenu",
                                 {' ', 0, down_code},
                                 WebScreen::main_menu,
                                 {"Up", "Down", "Enter", "F1", "Esc"},
                                 "Create a Character"},
                      ScreenCase{"Method",
                                 {' ', '2', key::enter},
                                 WebScreen::method,
                                 {"1", "2", "3", "4", "5", "Esc"},
                                 ""},
                      ScreenCase{"RaceMenu",
                                 {' ', '2', key::enter, '5'},
                                 WebScreen::race_menu,
                                 {"Up", "Down", "Enter", "R", "Esc"},
                                 "Elf"},
                      ScreenCase{"NameEntry",
                                 {' ', '2', key::enter, '5', key::enter, key::enter, key::enter,
                                  key::enter},
                                 WebScreen::name_entry,
                                 {"Backspace", "Enter", "Esc"},
                                 ""},
                      ScreenCase{"Glossary",
                                 {' ', '2', '2', key::enter},
                                 WebScreen::glossary,
                                 {"Up", "Down", "PgUp", "PgDn", "Esc"},
                                 "Ability"},
                      ScreenCase{"Help", {' ', 0, scan::f1}, WebScreen::page, {"Enter"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellamor
