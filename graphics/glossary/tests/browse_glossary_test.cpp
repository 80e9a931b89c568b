/*
 * Feeds scripted keys to the glossary browser on a headless platform and judges the result by the
 * pixels on page 0. A Visit lets its script run dry while the browser waits for a key, so the
 * screen stays open to be read; the selected row is then found by its red strokes. Comparing whole
 * screens of two visits that should end in the same place exposes leftovers, which matters because
 * the browser erases text by redrawing it in blue. The text fit test needs no visit and measures
 * the tables directly.
 */
#include "graphics/glossary/browse_glossary.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "rules/glossary_table.h"
#include "tests/support/shell_test_kit.h"

namespace vellamor {
namespace {

// These hide the layout's constants of the same names: the using-directive below makes those
// visible only as if they stood in vellamor, one scope further out, so plain use is not ambiguous.
constexpr int blue = 1, red = 4, white = 15;

using namespace glossary_layout;
using Area = Box;

// The area a row's term occupies in its list box: one 14 px line.
Area term_area(int row) {
    // The right edge is one pixel inside the list box: 249 for a row on the left, 494 for one on
    // the right.
    return testing::line_area(term_text, term_position(row), term_list_box(row).x2 - 1);
}

// A definition line's area across the definition box.
Area definition_area(int line) {
    return testing::line_area(definition_text, definition_position(line), definition_box.x2 - 1);
}

int count_pixels(const GraphicsLayer& g, Area a, int colour) {
    int n = 0;
    for (int y = a.y1; y <= a.y2; ++y)
        for (int x = a.x1; x <= a.x2; ++x) n += g.pixel(0, x, y) == colour;
    return n;
}

// The row drawn in red, or 0 when there is none, -1 when there are several.
int highlighted_row(const GraphicsLayer& g) {
    // A single red pixel marks a row. With rows 5 and 9 marked, found goes from 5 to -1, and it
    // stays -1 however many follow, since it is no longer 0.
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
    // The expected exception also proves that the browser was still running after the last key. A
    // script containing ESC would make it return normally and fail here.
    explicit Visit(const Script& script) {
        script(h.input);
        EXPECT_THROW(h.run(browse_glossary), ScriptExhausted);
    }
    // Both accessors refer into h, so their results are valid only as long as the Visit.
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
        EXPECT_GT(count_pixels(v.g(), definition_area(line), white), 0) << "line " << line;
    }
    EXPECT_EQ(v.h.console.bell_count(), 0);
}

TEST(BrowseGlossary, DrawsFrameListsDefinitionBoxAndSidePanelOnCyan) {
    Visit v([](ScriptedInput&) {});
    // Entries 0 and 3 are swapped: background pixels hold 0 but look cyan, and shadow pixels hold
    // 3 but look black. The probes below compare the stored numbers, not the colours seen.
    EXPECT_EQ(v.g().palette()[0], 3);
    EXPECT_EQ(v.g().palette()[3], 0);
    struct Probe {
        const char* what;
        int x, y, colour;
    };
    // Points chosen from the layout: the frame ends at x 510 with a shadow 10 deep, so 515 lies in
    // the shadow; the left list ends at 250 with a shadow 6 deep, so 254 does too.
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

// Measured by the pixels they cover: every term inside its list, every
// definition line inside the definition box and clear of the next line, and
// the side panel's texts with their grey layers right of the frame.
TEST(BrowseGlossary, EveryTextStaysInsideItsBox) {
    for (int page = 1; page <= glossary_pages; ++page)
        for (int row = 1; row <= glossary_rows; ++row) {
            SCOPED_TRACE(::testing::Message() << "page " << page << " row " << row);
            const std::string term(glossary_term(page, row, Edition::graphics));
            EXPECT_TRUE(testing::ink_inside_holder(
                {term_position(row), term.c_str(), term_text, term_list_box(row)}));
            // A bottom edge of -1 lets the first line with ink pass even when it starts at y 0.
            Box above{0, 0, 0, -1};
            for (int line = 1; line <= definition_lines; ++line) {
                const std::string text(glossary_definition(page, row, line));
                // A blank line has no ink to measure; skipping it keeps the last inked line as the
                // one to stay clear of.
                if (text.find_first_not_of(' ') == std::string::npos) continue;
                const PlacedText t{definition_position(line), text.c_str(), definition_text,
                                   definition_box};
                EXPECT_TRUE(testing::ink_inside_holder(t));
                const Box ink = testing::ink_box(t);
                EXPECT_LT(above.y2, ink.y1) << "line " << line << " touches the line above";
                above = ink;
            }
        }
    for (const PanelText& t : side_panel) {
        // A string_view need not end in a zero, so the copy supplies the C string that is
        // measured.
        const std::string text(t.text);
        for (int d : {0, 1, 2})
            EXPECT_TRUE(testing::ink_inside_holder(
                {{side_panel_x + d, t.y + d}, text.c_str(), term_text, side_panel_area}));
    }
}

TEST(BrowseGlossary, ArrowsStepThroughBothListsAndWrap) {
    struct Case {
        const char* what;
        Script keys;
        int row;
    };
    // Each script starts on row 1. Up wraps to 34; "8~" goes 1, 34, 33; seventeen Downs cross from
    // the left list to row 18, the top of the right one.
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
             // The Down that follows shows that none of these keys moved the selection: it goes
             // from 1 to 2.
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
    // Leaves page 1 from row 6 instead of row 1, so another term is red and another definition has
    // to be erased.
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
    // Guards the comparisons above: page 2 must really look different from page 1.
    EXPECT_NE(direct.screen(), start.screen());
}

TEST(BrowseGlossary, PageKeysAtTheEndsOnlyRingTheBell) {
    struct Case {
        const char* what;
        Script before;
        int scan_code;
        int row;
    };
    // Four Downs reach row 5. On page 3, two Ups go from row 1 to 34 and then 33. Each refused key
    // must ring once and leave the screen as it was.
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
    // Row 2 rather than row 1, so that a key jumping to the first row would be noticed.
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
    EXPECT_GT(count_pixels(v.g(), definition_area(1), white), 0);
    const Area below_line_1{definition_box.x1 + 1, definition_area(1).y2 + 1, definition_box.x2 - 1,
                            definition_box.y2 - 1};
    // Both edges are inclusive, hence the + 1. Requiring the full count of blue pixels rules out
    // leftovers in any other colour, not just white.
    const int pixels =
        (below_line_1.x2 - below_line_1.x1 + 1) * (below_line_1.y2 - below_line_1.y1 + 1);
    EXPECT_EQ(count_pixels(v.g(), below_line_1, blue), pixels);
}

TEST(BrowseGlossary, EscReturnsWithGraphicsClosedAndEachVisitStartsAfresh) {
    HeadlessPlatform h;
    // Leaves from page 2, row 8, a place the next visit must not remember.
    press(h.input, scan::page_down);
    press(h.input, scan::down, 7);
    h.input.key(key::escape);
    EXPECT_FALSE(h.run(browse_glossary).has_value());
    EXPECT_FALSE(h.graphics.is_open());

    // The first run used up the script, so this one stops at its opening screen.
    EXPECT_THROW(h.run(browse_glossary), ScriptExhausted);
    Visit first([](ScriptedInput&) {});
    EXPECT_EQ(highlighted_row(h.graphics), 1);
    EXPECT_EQ(h.graphics.page(0), first.screen());
}

}  // namespace
}  // namespace vellamor
