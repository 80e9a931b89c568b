#include "graphics/glossary/browse_glossary.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "rules/glossary_table.h"
#include "platform/headless/headless_platform.h"

namespace vellamor {
namespace {

constexpr int blue = 1, red = 4, white = 15;

// The area a row's term occupies in its list box: 14 px high from its place.
struct Area {
    int x1, y1, x2, y2;
};

Area term_area(int row) {
    const bool left = row <= 17;
    const int k = left ? row : row - 17;
    const int x = left ? 30 : 275;
    return {x, 14 * k + 6, left ? 249 : 494, 14 * k + 6 + 13};
}

int count_pixels(const GraphicsLayer& g, Area a, int colour) {
    int n = 0;
    for (int y = a.y1; y <= a.y2; ++y)
        for (int x = a.x1; x <= a.x2; ++x) n += g.pixel(0, x, y) == colour;
    return n;
}

// The row drawn in red, or 0 when there is none, -1 when there are several.
int highlighted_row(const GraphicsLayer& g) {
    int found = 0;
    for (int row = 1; row <= 34; ++row)
        if (count_pixels(g, term_area(row), red) > 0) found = found == 0 ? row : -1;
    return found;
}

using Script = std::function<void(ScriptedInput&)>;

// Runs the browser on a script without ESC; the visit stops where the keys
// run out, leaving the screen as the user would see it at that moment.
struct Visit {
    HeadlessPlatform h;
    explicit Visit(const Script& script) {
        script(h.input);
        EXPECT_THROW(h.run(browse_glossary), ScriptExhausted);
    }
    const GraphicsLayer& g() const { return h.graphics; }
    const GraphicsLayer::Page& screen() const { return h.graphics.page(0); }
};

void press(ScriptedInput& in, int scan_code, int times = 1) {
    for (int i = 0; i < times; ++i) in.extended(scan_code);
}

TEST(BrowseGlossary, OpensOnPageOneWithAbilityHighlightedAndDefined) {
    Visit v([](ScriptedInput&) {});
    EXPECT_EQ(highlighted_row(v.g()), 1);
    // Every other term of the page is drawn in white.
    for (int row = 2; row <= 34; ++row)
        EXPECT_GT(count_pixels(v.g(), term_area(row), white), 0) << row;
    // "Ability" has four lines: each line's place holds white strokes.
    for (int line = 1; line <= 4; ++line) {
        const int y = 14 * line + 263;
        EXPECT_GT(count_pixels(v.g(), {30, y, 494, y + 12}, white), 0) << "line " << line;
    }
    EXPECT_EQ(v.h.console.bell_count(), 0);
}

TEST(BrowseGlossary, DrawsFrameListsDefinitionBoxAndSidePanelOnCyan) {
    Visit v([](ScriptedInput&) {});
    EXPECT_EQ(v.g().palette()[0], 3);
    EXPECT_EQ(v.g().palette()[3], 0);
    struct Probe {
        const char* what;
        int x, y, colour;
    };
    constexpr std::array<Probe, 9> probes{{
        {"background", 5, 5, 0},
        {"frame", 20, 270, red},
        {"frame shadow", 515, 100, 3},
        {"frame shadow below", 300, 350 - 1, 3},
        {"left list", 240, 255, blue},
        {"left list shadow", 254, 100, 3},
        {"right list", 485, 255, blue},
        {"definition box", 490, 333, blue},
        {"definition box shadow", 300, 340, 3},
    }};
    for (const Probe& p : probes) EXPECT_EQ(v.g().pixel(0, p.x, p.y), p.colour) << p.what;
    // The panel's first two texts are light blue, the last ones light grey,
    // each above a dark grey shadow.
    EXPECT_GT(count_pixels(v.g(), {533, 22, 639, 36}, 9), 0);
    EXPECT_GT(count_pixels(v.g(), {533, 258, 639, 274}, 7), 0);
    EXPECT_GT(count_pixels(v.g(), {533, 258, 639, 274}, 8), 0);
}

TEST(BrowseGlossary, EveryTermAndDefinitionLineFitsItsBox) {
    HeadlessPlatform h;
    GraphicsLayer& g = h.graphics;
    g.open_graphics();
    for (int page = 1; page <= 3; ++page)
        for (int row = 1; row <= 34; ++row) {
            SCOPED_TRACE(testing::Message() << "page " << page << " row " << row);
            g.set_text_style(font::small, 0, 6);
            const Area a = term_area(row);
            EXPECT_LT(a.x1 + g.text_width(glossary_term(page, row, Edition::graphics)), a.x2 + 1);
            g.set_text_style(font::small, 0, 5);
            for (int line = 1; line <= 4; ++line)
                EXPECT_LT(30 + g.text_width(glossary_definition(page, row, line)), 495) << line;
        }
    // Lines 14 px apart must not run into each other.
    g.set_text_style(font::small, 0, 5);
    EXPECT_LE(g.text_height(), 14);
    g.set_text_style(font::small, 0, 6);
    EXPECT_LE(g.text_height(), 14);
}

TEST(BrowseGlossary, ArrowsStepThroughBothListsAndWrap) {
    struct Case {
        const char* what;
        Script keys;
        int row;
    };
    const std::vector<Case> cases{
        {"Up on row 1", [](ScriptedInput& in) { press(in, scan::up); }, 34},
        {"Down on row 34",
         [](ScriptedInput& in) {
             press(in, scan::up);
             press(in, scan::down);
         },
         1},
        {"Down on row 17", [](ScriptedInput& in) { press(in, scan::down, 17); }, 18},
        {"Up on row 18",
         [](ScriptedInput& in) {
             press(in, scan::down, 17);
             press(in, scan::up);
         },
         17},
        {"2 and ` as Down", [](ScriptedInput& in) { in.type("2`"); }, 3},
        {"8 and ~ as Up", [](ScriptedInput& in) { in.type("8~"); }, 33},
        {"other keys ignored",
         [](ScriptedInput& in) {
             in.type("x5 \r");
             press(in, scan::down);
         },
         2},
    };
    for (const Case& c : cases) {
        Visit v(c.keys);
        EXPECT_EQ(highlighted_row(v.g()), c.row) << c.what;
    }
}

TEST(BrowseGlossary, ReturningToAPlaceRedrawsItExactly) {
    // Up then Down, and a wrap all the way round, leave the opening screen.
    Visit start([](ScriptedInput&) {});
    Visit up_down([](ScriptedInput& in) {
        press(in, scan::up);
        press(in, scan::down);
    });
    Visit round_trip([](ScriptedInput& in) { press(in, scan::down, 34); });
    EXPECT_EQ(up_down.screen(), start.screen());
    EXPECT_EQ(round_trip.screen(), start.screen());
}

TEST(BrowseGlossary, PageTurnsShowRowOneOfTheNewPage) {
    Visit direct([](ScriptedInput& in) { press(in, scan::page_down); });
    Visit from_row_6([](ScriptedInput& in) {
        press(in, scan::down, 5);
        press(in, scan::page_down);
    });
    EXPECT_EQ(highlighted_row(from_row_6.g()), 1);
    // Nothing of page 1 or of the old definition is left.
    EXPECT_EQ(from_row_6.screen(), direct.screen());

    Visit start([](ScriptedInput&) {});
    Visit back([](ScriptedInput& in) {
        press(in, scan::page_down, 2);
        press(in, scan::down, 20);
        press(in, scan::page_up, 2);
    });
    EXPECT_EQ(back.screen(), start.screen());
    EXPECT_NE(direct.screen(), start.screen());
}

TEST(BrowseGlossary, PageKeysAtTheEndsOnlyRingTheBell) {
    struct Case {
        const char* what;
        Script before;
        int scan_code;
        int row;
    };
    const std::vector<Case> cases{
        {"PgUp on page 1", [](ScriptedInput& in) { press(in, scan::down, 4); }, scan::page_up, 5},
        {"PgDn on page 3",
         [](ScriptedInput& in) {
             press(in, scan::page_down, 2);
             press(in, scan::up, 2);
         },
         scan::page_down, 33},
    };
    for (const Case& c : cases) {
        Visit without(c.before);
        Visit with([&](ScriptedInput& in) {
            c.before(in);
            press(in, c.scan_code, 3);
        });
        EXPECT_EQ(with.h.console.bell_count(), 3) << c.what;
        EXPECT_EQ(without.h.console.bell_count(), 0) << c.what;
        EXPECT_EQ(highlighted_row(with.g()), c.row) << c.what;
        EXPECT_EQ(with.screen(), without.screen()) << c.what;
    }
}

TEST(BrowseGlossary, OtherExtendedKeysRedrawTheSameSelection) {
    Visit on_row_2([](ScriptedInput& in) { press(in, scan::down); });
    for (int scan_code : {scan::f1, scan::home, scan::end, scan::left, scan::right}) {
        Visit v([&](ScriptedInput& in) {
            press(in, scan::down);
            press(in, scan_code);
        });
        EXPECT_EQ(highlighted_row(v.g()), 2) << scan_code;
        EXPECT_EQ(v.screen(), on_row_2.screen()) << scan_code;
    }
}

TEST(BrowseGlossary, AShortDefinitionLeavesNothingOfALongerOne) {
    // "Alignment" (row 4) has four lines, "AC" (row 3) one.
    Visit v([](ScriptedInput& in) {
        press(in, scan::down, 3);
        press(in, scan::up);
    });
    EXPECT_EQ(highlighted_row(v.g()), 3);
    EXPECT_GT(count_pixels(v.g(), {26, 277, 494, 290}, white), 0);
    const Area below_line_1{26, 291, 494, 335};
    const int pixels =
        (below_line_1.x2 - below_line_1.x1 + 1) * (below_line_1.y2 - below_line_1.y1 + 1);
    EXPECT_EQ(count_pixels(v.g(), below_line_1, blue), pixels);
}

TEST(BrowseGlossary, EscReturnsWithGraphicsClosedAndEachVisitStartsAfresh) {
    HeadlessPlatform h;
    press(h.input, scan::page_down);
    press(h.input, scan::down, 7);
    h.input.key(key::escape);
    EXPECT_FALSE(h.run(browse_glossary).has_value());
    EXPECT_FALSE(h.graphics.is_open());

    EXPECT_THROW(h.run(browse_glossary), ScriptExhausted);
    Visit first([](ScriptedInput&) {});
    EXPECT_EQ(highlighted_row(h.graphics), 1);
    EXPECT_EQ(h.graphics.page(0), first.screen());
}

}  // namespace
}  // namespace vellamor
