// The words the page is told the screen shows: what is drawn and still
// seen, in reading order, the highlighted entry, and the screen they make.
#include "backends/web/screen_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/shell/shell_screens.h"
#include "platform/colours.h"
#include "platform/keyboard.h"
#include "tests/support/shell_test_kit.h"

namespace vellamor {
namespace {

std::vector<std::string> words(const ShownScreen& s) {
    std::vector<std::string> out;
    for (const ShownText& t : s.texts) out.push_back(t.text);
    return out;
}

class Drawn : public ::testing::Test {
  protected:
    void SetUp() override {
        g.open_graphics();
        g.watch_texts(&texts);
        g.set_text_style(font::small, 0, 6);
    }
    void text(int x, int y, const char* s, int colour) {
        g.set_colour(colour);
        g.draw_text(x, y, s);
    }
    HeadlessDisplay display;
    GraphicsLayer g{display};
    ScreenTexts texts{g};
};

TEST_F(Drawn, TextsComeInReadingOrderLineByLine) {
    text(300, 40, "right", colours::white);
    text(20, 100, "below", colours::white);
    text(20, 42, "left", colours::white);  // two pixels lower: the same line
    const ShownScreen s = texts.shown();
    EXPECT_EQ(words(s), (std::vector<std::string>{"left", "right", "below"}));
    ASSERT_EQ(s.texts.size(), 3u);
    EXPECT_EQ(s.texts[0].line, s.texts[1].line);
    EXPECT_EQ(s.texts[2].line, s.texts[0].line + 1);
}

TEST_F(Drawn, ErasedCoveredAndRedrawnTextsAreNotRepeated) {
    text(20, 40, "erased", colours::white);
    text(20, 40, "erased", colours::black);  // drawn again in the ground's colour
    text(20, 80, "covered", colours::white);
    g.set_fill_style(fill::solid, colours::blue);
    g.set_colour(colours::blue);
    g.rectangle(10, 70, 200, 110);
    g.flood_fill(11, 71, colours::blue);
    // A shadowed caption: grey layers, then its face.
    for (int d : {2, 1}) text(20 + d, 150 + d, "caption", colours::dark_grey);
    text(20, 150, "caption", colours::yellow);
    text(20, 200, "   ", colours::white);
    text(20, 220, "12", colours::white);
    text(20, 220, "9", colours::white);  // a value written over another
    EXPECT_EQ(words(texts.shown()), (std::vector<std::string>{"caption", "9"}));
    g.set_graphics_mode();
    EXPECT_TRUE(texts.shown().texts.empty());
}

TEST_F(Drawn, TextsOfTheOtherPageWaitUntilItIsShown) {
    g.set_drawing_page(1);
    text(20, 40, "next", colours::white);
    EXPECT_TRUE(texts.shown().texts.empty());
    g.set_shown_page(1);
    EXPECT_EQ(words(texts.shown()), (std::vector<std::string>{"next"}));
}

TEST(ScreenTextsJson, EscapesAndNamesTheScreensKeys) {
    ShownScreen s;
    s.screen = WebScreen::sheet;
    s.texts.push_back({1, 2, 3, 4, 0, 0, true, "say \"hi\"\\\x01"});
    EXPECT_EQ(shown_screen_json(s),
              R"({"screen":"sheet","keys":["P","S","A"],"texts":[{"x":1,"y":2,"w":3,"h":4,)"
              R"("line":0,"hl":true,"text":"say \"hi\"\\\u0001"}]})");
}

// The real screens, run on the headless platform: each known by its texts,
// with the keys it takes and its highlighted entry.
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
    h.random.fix_seed(4242);
    ScreenTexts texts{h.graphics};
    h.graphics.watch_texts(&texts);
    for (const int k : c.keys) h.input.key(k);
    testing::run_until_script_ends(h, [](GraphicsPlatform& p) { run_program(p); });
    const ShownScreen s = texts.shown();
    EXPECT_EQ(s.screen, c.screen);
    EXPECT_EQ(web_screen_keys(s.screen), c.screen_keys);
    std::string highlighted;
    for (const ShownText& t : s.texts)
        if (t.highlighted) highlighted += t.text;
    EXPECT_EQ(highlighted, c.highlighted);
}

constexpr int down_code = scan::down;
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
