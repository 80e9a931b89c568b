/*
 * Feeds single keys to glossary_key and checks both results: the outcome it returns, with the
 * place before the key, and the browser it changes in place. The table covers rows that wrap
 * within their page, pages that stop at the first and the last, and keys that leave the place
 * alone.
 */
#include "ui/glossary_browser.h"

#include <gtest/gtest.h>

namespace vellamor {
namespace {

constexpr KeyPress ext(int scan_code) {
    return {scan_code, true};
}
constexpr KeyPress chr(int code) {
    return {code, false};
}

TEST(GlossaryBrowser, KeysStepTurnRefuseAndLeave) {
    struct Case {
        GlossaryBrowser at;
        KeyPress key;
        GlossaryAction action;
        GlossaryBrowser to;
    };
    const int last = glossary_pages;
    // A step past either end of a page wraps on the same page, while a page turn puts the row back
    // at 1: page down at {1, 9} gives {2, 1}. A refused turn keeps the row, so page up at {1, 9}
    // stays there.
    const Case cases[] = {
        {{1, 1}, ext(scan::down), GlossaryAction::stepped, {1, 2}},
        {{1, 1}, ext(scan::up), GlossaryAction::stepped, {1, glossary_rows}},
        {{2, glossary_rows}, ext(scan::down), GlossaryAction::stepped, {2, 1}},
        {{1, 5}, chr('8'), GlossaryAction::stepped, {1, 4}},
        {{1, 5}, chr('`'), GlossaryAction::stepped, {1, 6}},
        {{1, 9}, ext(scan::page_down), GlossaryAction::turned, {2, 1}},
        {{2, 9}, ext(scan::page_up), GlossaryAction::turned, {1, 1}},
        {{1, 9}, ext(scan::page_up), GlossaryAction::refused, {1, 9}},
        {{last, 3}, ext(scan::page_down), GlossaryAction::refused, {last, 3}},
        {{1, 3}, ext(scan::home), GlossaryAction::reselected, {1, 3}},
        // The step characters are characters only: scan code 56 is not "8".
        {{1, 3}, ext('8'), GlossaryAction::reselected, {1, 3}},
        {{1, 3}, chr('x'), GlossaryAction::none, {1, 3}},
        {{1, 3}, chr(key::enter), GlossaryAction::none, {1, 3}},
        {{2, 4}, chr(key::escape), GlossaryAction::left, {2, 4}},
    };
    for (const Case& c : cases) {
        GlossaryBrowser b = c.at;
        const GlossaryOutcome o = glossary_key(b, c.key);
        // Built from c.at, since b may have moved by now.
        const auto where = ::testing::Message()
                           << "page " << c.at.page << " row " << c.at.row << " key " << c.key.code;
        EXPECT_EQ(o.action, c.action) << where;
        EXPECT_EQ(o.from.page, c.at.page) << where;
        EXPECT_EQ(o.from.row, c.at.row) << where;
        EXPECT_EQ(b.page, c.to.page) << where;
        EXPECT_EQ(b.row, c.to.row) << where;
    }
}

}  // namespace
}  // namespace vellamor
