/*
 * Turns one key press into a change of page or row and reports what happened, together with the
 * place held before the key, so that a caller can redraw just what changed.
 */
#include "ui/glossary_browser.h"

namespace vellamor {

namespace {

GlossaryAction step_row(GlossaryBrowser& b, int step) {
    // Adding glossary_rows keeps the remainder from going negative: stepping up from row 1 gives
    // the last row.
    b.row = (b.row - 1 + step + glossary_rows) % glossary_rows + 1;
    return GlossaryAction::stepped;
}

GlossaryAction turn_page(GlossaryBrowser& b, int step) {
    const int page = b.page + step;
    // A refused turn returns before the browser is changed, so the row stays too.
    if (page < 1 || page > glossary_pages) return GlossaryAction::refused;
    b = {page, 1};
    return GlossaryAction::turned;
}

GlossaryAction apply(GlossaryBrowser& b, KeyPress k) {
    if (!k.extended) {
        if (k.code == key::escape) return GlossaryAction::left;
        if (const int step = character_step(k.code)) return step_row(b, step);
        return GlossaryAction::none;
    }
    switch (k.code) {
        case scan::page_up:
            return turn_page(b, -1);
        case scan::page_down:
            return turn_page(b, +1);
        case scan::up:
            return step_row(b, -1);
        case scan::down:
            return step_row(b, +1);
        default:
            return GlossaryAction::reselected;
    }
}

}  // namespace

GlossaryOutcome glossary_key(GlossaryBrowser& browser, KeyPress k) {
    const GlossaryBrowser from = browser;
    return {apply(browser, k), from};
}

}  // namespace vellamor
