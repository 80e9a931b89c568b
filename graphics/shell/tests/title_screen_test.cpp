/*
 * The title screen is run through its two kinds of ending and its finished picture. When graphics
 * or a resource fails, the program ends with status 1; otherwise the screen waits for a key,
 * pauses, closes graphics and returns. The last test lets the script run out during the wait, so
 * that both pages can still be read.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics/shell/shell_screens.h"
#include "tests/support/shell_test_kit.h"

namespace vellamor {
namespace {

using testing::count_pixels;
using testing::run_until_script_ends;

std::string console_row(const Console& c, int row) {
    std::string text;
    for (int col = 1; col <= Console::columns; ++col)
        text += static_cast<char>(c.cell(col, row).ch);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is the
    // empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(TitleScreen, WithoutGraphicsReportsTheFailureAndEndsWithStatusOne) {
    HeadlessPlatform h;
    h.display.available = false;
    // Gives the console something to lose: row 1 can be empty at the end just because show_title
    // clears it before starting graphics.
    h.console.write("left from before");
    h.input.key('x');
    const auto end = h.run([](GraphicsPlatform& p) { show_title(p, 2000); });
    ASSERT_TRUE(end);
    EXPECT_EQ(end->status, 1);
    EXPECT_EQ(end->report, "ERROR #2 Trying to initialize graphics!");
    // The report goes to standard error; the cleared screen stays empty.
    EXPECT_EQ(console_row(h.console, 1), "");
    EXPECT_FALSE(h.graphics.is_open());
    // The program ends before the key loop, so the typed key is still queued.
    EXPECT_EQ(h.input.keys_left(), 1u);
}

TEST(TitleScreen, ResourceThatFailsToInstallEndsWithStatusOne) {
    for (int resource : {font::sans_serif, font::triplex, font::gothic, font::small, -1}) {
        HeadlessPlatform h;
        h.graphics.fail_install(resource);
        h.input.key('x');
        const auto end = h.run([](GraphicsPlatform& p) { show_title(p, 2000); });
        ASSERT_TRUE(end) << resource;
        EXPECT_EQ(end->status, 1) << resource;
        // The report is empty here, unlike the failure above, so the run did not end through
        // show_title's own status check, which passes a message.
        EXPECT_TRUE(end->report.empty());
        EXPECT_EQ(console_row(h.console, 1), "") << resource;
    }
}

// The key is looked for every 200 ms; the pause follows it.
TEST(TitleScreen, NoticesKeyAtNextCheckThenPauses) {
    struct Case {
        int key_at_ms, returns_at_ms;
    };
    // A key at 0 is seen by the first check, with no delay: 2000. One at 200 is seen by the check
    // at that moment: 2200. One at 1050 waits for the check at 1200: 3200.
    for (const Case c : {Case{0, 2000}, Case{200, 2200}, Case{1050, 3200}}) {
        HeadlessPlatform h;
        h.input.at(c.key_at_ms).key('x');
        ASSERT_FALSE(h.run([](GraphicsPlatform& p) { show_title(p, 2000); }));
        EXPECT_EQ(h.input.now_ms(), c.returns_at_ms) << c.key_at_ms;
        EXPECT_FALSE(h.graphics.is_open());
    }
}

TEST(TitleScreen, ExtendedKeyLeavesItsSecondCode) {
    HeadlessPlatform h;
    h.input.extended(scan::f1);
    ASSERT_FALSE(h.run([](GraphicsPlatform& p) { show_title(p, 2000); }));
    // show_title calls read_key once, which takes the first of the key's two codes.
    EXPECT_EQ(h.input.keys_left(), 1u);
}

TEST(TitleScreen, ShowsHatchedPageOneOnBlack) {
    HeadlessPlatform h;
    run_until_script_ends(h, [](GraphicsPlatform& p) { show_title(p, 2000); });
    const GraphicsLayer& g = h.graphics;
    ASSERT_TRUE(g.is_open());
    EXPECT_EQ(g.shown_page(), 1);
    EXPECT_EQ(g.palette()[0], 0);
    // The hatch: dark grey slashes on black along an empty stretch of the page.
    const Box corner{0, 330, 100, 349};
    EXPECT_GT(count_pixels(g, 1, corner, 8), 0);
    EXPECT_GT(count_pixels(g, 1, corner, 0), 0);
    const Box generator =
        testing::text_box(h.graphics, font::sans_serif, 5, 125, 150, "Character Generator");
    EXPECT_GT(count_pixels(g, 1, generator, 14), 0);
    // The version is written out here, while the screen takes it from VELLAMOR_GRAPHICS_VERSION,
    // so a longer version text needs this line changed to measure the right box.
    const Box version = testing::text_box(h.graphics, font::sans_serif, 2, 270, 220, "Version 4.1");
    EXPECT_GT(count_pixels(g, 1, version, 4), 0);
    // This is the place of the blue strokes; the white ones lie one pixel to the right and are
    // drawn first, so both colours must remain visible in the box.
    const Box dungeons = testing::text_box(h.graphics, font::gothic, 7, 215, 15, "Dungeons");
    EXPECT_GT(count_pixels(g, 1, dungeons, 1), 0);
    EXPECT_GT(count_pixels(g, 1, dungeons, 15), 0);
    // Page 0, on view while the title was composed, stays black.
    EXPECT_EQ(count_pixels(g, 0, {0, 0, 639, 349}, 0), 640 * 350);
}

}  // namespace
}  // namespace vellamor
