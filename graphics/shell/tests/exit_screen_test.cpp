#include <gtest/gtest.h>

#include "graphics/shell/shell_screens.h"
#include "tests/support/shell_test_kit.h"

namespace vellamor {
namespace {

using testing::count_pixels;
using testing::run_until_script_ends;

TEST(ExitScreen, DrawsBoxesOnLightGreyAndPromptAfterPause) {
    HeadlessPlatform h;
    run_until_script_ends(h, [](GraphicsPlatform& p) { show_exit(p, 4000); });
    const GraphicsLayer& g = h.graphics;
    ASSERT_TRUE(g.is_open());
    EXPECT_EQ(g.palette()[0], 7);
    EXPECT_EQ(g.palette()[7], 0);
    EXPECT_EQ(g.pixel(0, 600, 200), 0);  // background
    EXPECT_EQ(g.pixel(0, 333, 114), 9);  // upper box
    EXPECT_EQ(g.pixel(0, 356, 253), 1);  // lower box
    EXPECT_EQ(g.pixel(0, 364, 260), 7);  // its shadow
    EXPECT_GT(count_pixels(g, 0, {81, 41, 336, 116}, 11), 0);
    EXPECT_GT(count_pixels(g, 0, {91, 161, 359, 255}, 11), 0);
    const Box prompt =
        testing::text_box(h.graphics, font::sans_serif, 1, 240, 320, "Press a key. . .");
    EXPECT_GT(count_pixels(g, 0, prompt, 4), 0);
}

TEST(ExitScreen, EndsWithStatusZeroSoonAfterKey) {
    struct Case {
        int key_at_ms, ends_at_ms;
        bool flashed;
    };
    // A key typed during the pause ends the run as soon as the prompt is up;
    // later keys are noticed within one 125 ms period.
    for (const Case c : {Case{0, 4000, false}, Case{3999, 4000, false}, Case{4001, 4125, true},
                         Case{4300, 4375, true}}) {
        HeadlessPlatform h;
        h.input.at(c.key_at_ms).key('x');
        const auto end = h.run([](GraphicsPlatform& p) { show_exit(p, 4000); });
        ASSERT_TRUE(end) << c.key_at_ms;
        EXPECT_EQ(end->status, 0);
        EXPECT_TRUE(end->report.empty());
        EXPECT_EQ(h.input.now_ms(), c.ends_at_ms) << c.key_at_ms;
        EXPECT_FALSE(h.graphics.is_open());
        // The flashing draws from the cosmetic stream only.
        Random untouched{7};
        EXPECT_EQ(h.flashing.random_below(1 << 30) != untouched.random_below(1 << 30), c.flashed);
        Random rules;
        EXPECT_EQ(h.random.random_below(1 << 30), rules.random_below(1 << 30));
    }
}

}  // namespace
}  // namespace vellamor
