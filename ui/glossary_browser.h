#pragma once
// The glossary browser's place and keys, as both editions read them: Up and
// Down (and the step characters) move through the page's terms, wrapping;
// PgUp and PgDn turn the page and put the highlight on its first term, with
// a bell at either end; any other extended key shows the selection again;
// ESC leaves. Every visit starts on the first term of the first page.

#include "rules/glossary_table.h"
#include "ui/menu_keys.h"

namespace vellamor {

struct GlossaryBrowser {
    int page = 1;
    int row = 1;
};

enum class GlossaryAction {
    none,        // a key the browser does not take
    stepped,     // the highlight moved on the same page
    turned,      // a new page, highlight on its first term
    refused,     // PgUp on the first page or PgDn on the last: a bell
    reselected,  // the same selection, shown again
    left,        // ESC
};

struct GlossaryOutcome {
    GlossaryAction action = GlossaryAction::none;
    GlossaryBrowser from;  // where the browser stood before the key
};

GlossaryOutcome glossary_key(GlossaryBrowser& browser, KeyPress k);

}  // namespace vellamor
