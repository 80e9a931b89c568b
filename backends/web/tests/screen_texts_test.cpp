// The words the page is told the screen shows: what is drawn and still
// seen, in reading order, the highlighted entry, and the screen they make.
#include "backends/web/screen_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/colours.h"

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
    s.texts.push_back({1, 2, 3, 4, 0, 0, true, false, 1, "say \"hi\"\\\x01"});
    EXPECT_EQ(shown_screen_json(s),
              R"({"screen":"sheet","keys":["P","S","A"],"texts":[{"x":1,"y":2,"w":3,"h":4,)"
              R"("line":0,"hl":true,"entry":false,"text":"say \"hi\"\\\u0001"}]})");
}

}  // namespace
}  // namespace vellamor
