// The main menu's credit line tells the player when the book rule set is on.
#include <gtest/gtest.h>

#include <string>

#include "graphics/shell/shell_screens.h"
#include "graphics/shell/shell_texts.h"
#include "tests/support/shell_test_kit.h"

namespace vellamor {
namespace {

using testing::run_until_script_ends;

TEST(BookCredit, TheMainMenuCreditEndsWithTheRuleSet) {
    const Box credit_box = testing::inner(menu_credit_box);
    for (RuleSet rules : {RuleSet::classic, RuleSet::book}) {
        SCOPED_TRACE(std::string(rule_set_name(rules)));
        HeadlessPlatform h;
        run_until_script_ends(h, [&](GraphicsPlatform& p) { run_main_menu(p, rules); });

        // The credit's light cyan top layer, drawn alone, is what the menu shows there.
        HeadlessDisplay display;
        GraphicsLayer alone{display};
        alone.open_graphics();
        draw_placed(alone, menu_credits[rule_set_index(rules)], 11);
        int differing = 0, lit = 0;
        for (int y = credit_box.y1; y <= credit_box.y2; ++y)
            for (int x = credit_box.x1; x <= credit_box.x2; ++x) {
                const bool shown = h.graphics.pixel(h.graphics.shown_page(), x, y) == 11;
                differing += shown != (alone.pixel(0, x, y) == 11);
                lit += shown;
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(lit, 0);
    }
    const std::string classic = menu_credits[rule_set_index(RuleSet::classic)].text;
    EXPECT_EQ(std::string(menu_credits[rule_set_index(RuleSet::book)].text),
              classic + " - rules: book");
}

}  // namespace
}  // namespace vellamor
