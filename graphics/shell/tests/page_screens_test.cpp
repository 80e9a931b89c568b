/*
 * The information and help screens go through one set of tests, since they share their frame, key
 * wait and pause and differ here in the prompt's colour. One test stops while the screen still
 * waits and reads page 0; the others follow a key to the return and check the clock or the keys
 * left. The last test calls the frame drawing by itself.
 */
#include <gtest/gtest.h>

#include "graphics/shell/shell_screens.h"
#include "graphics/shell/shell_texts.h"
#include "tests/support/shell_test_kit.h"

namespace vellamor {
namespace {

using testing::count_pixels;
using testing::run_until_script_ends;

using Screen = void (*)(GraphicsPlatform&, int);

// The int that show takes is the pause in milliseconds after the key.
struct Page {
    const char* name;
    Screen show;
    int prompt_colour;
};
constexpr Page information{"Information", show_information, 14};
constexpr Page help{"Help", show_help, 4};

class PageScreen : public ::testing::TestWithParam<Page> {};

TEST_P(PageScreen, DrawsFrameOnCyanWithPromptInItsColour) {
    HeadlessPlatform h;
    run_until_script_ends(h, [](GraphicsPlatform& p) { GetParam().show(p, 2000); });
    const GraphicsLayer& g = h.graphics;
    ASSERT_TRUE(g.is_open());
    EXPECT_EQ(g.palette()[0], 3);
    EXPECT_EQ(g.palette()[3], 0);
    EXPECT_EQ(g.pixel(0, 620, 340), 0);  // background
    EXPECT_EQ(g.pixel(0, 45, 300), 1);   // body box
    EXPECT_EQ(g.pixel(0, 548, 314), 3);  // its shadow, depth 10
    EXPECT_EQ(g.pixel(0, 148, 37), 4);   // caption box
    EXPECT_EQ(g.pixel(0, 603, 89), 5);   // credit box
    // Body text in light cyan inside the body box.
    EXPECT_GT(count_pixels(g, 0, {41, 51, 539, 304}, 11), 0);
    const Box prompt =
        testing::text_box(h.graphics, font::sans_serif, 1, 240, 320, "Press a key. . .");
    EXPECT_GT(count_pixels(g, 0, prompt, GetParam().prompt_colour), 0);
    EXPECT_GT(count_pixels(g, 0, prompt, 8), 0);
}

// A key is looked for after each full round of three 175 ms steps; the
// pause follows the key.
TEST_P(PageScreen, NoticesKeyAfterFullFlashRoundThenPauses) {
    struct Case {
        int key_at_ms, returns_at_ms;
    };
    // A key at 0 is found before any flashing: 0 + 2000. One at 100 or 525 is found when the first
    // round ends at 525, giving 2525; one at 526 waits for the second round, 1050 + 2000 = 3050.
    for (const Case c : {Case{0, 2000}, Case{100, 2525}, Case{525, 2525}, Case{526, 3050}}) {
        HeadlessPlatform h;
        h.input.at(c.key_at_ms).key('x');
        ASSERT_FALSE(h.run([](GraphicsPlatform& p) { GetParam().show(p, 2000); }));
        EXPECT_EQ(h.input.now_ms(), c.returns_at_ms) << c.key_at_ms;
        EXPECT_FALSE(h.graphics.is_open());
    }
}

TEST_P(PageScreen, ExtendedKeyEndsWaitWithItsFirstCode) {
    HeadlessPlatform h;
    h.input.extended(scan::down);
    ASSERT_FALSE(h.run([](GraphicsPlatform& p) { GetParam().show(p, 2000); }));
    // The wait reads a single code, so the second one stays queued for whatever reads next.
    EXPECT_EQ(h.input.keys_left(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageScreen, ::testing::Values(information, help),
                         [](const ::testing::TestParamInfo<Page>& info) {
                             return info.param.name;
                         });

TEST(PageFrame, LeavesBodyStyleSet) {
    HeadlessPlatform h;
    ASSERT_FALSE(h.run([](GraphicsPlatform& p) { draw_page_frame(p, information_caption); }));
    GraphicsLayer& g = h.graphics;
    EXPECT_EQ(g.colour(), 11);
    // Measured before the style is set below; the other way round, the style would be compared
    // with itself.
    const int width = g.text_width("Information");
    g.set_text_style(font::small, 0, 5);
    EXPECT_EQ(g.text_width("Information"), width);
}

}  // namespace
}  // namespace vellamor
