#pragma once
// One pick list for the race, class, alignment and sex menus of both
// editions: entries numbered from 1, a cursor that steps over the entries
// that cannot be taken (those starting with "*"), Enter to take the entry
// under the cursor and ESC to go back. Where the menus differ (R rerolls in
// the race menu; the alignment menu shows its highlight again on any other
// extended key) the difference is the list's data.

#include <string>
#include <vector>

#include "ui/menu_cursor.h"
#include "ui/menu_keys.h"

namespace vellamor {

struct PickList {
    std::vector<std::string> entries;
    int cursor = 1;
    bool rerolls = false;                // R or r asks for new scores
    bool repaints_on_other_key = false;  // any other extended key shows the highlight again
};

enum class PickAction { none, moved, repainted, chosen, back, reroll };

struct PickOutcome {
    PickAction action = PickAction::none;
    int from = 0;  // for `moved`: the entry the cursor left
};

// A list whose cursor stands on its first entry that can be taken (0 when
// there is none).
PickList pick_list_at_first(std::vector<std::string> entries);

// Applies one key. When no entry can be taken only ESC is read.
PickOutcome pick_key(PickList& list, KeyPress k);

// The class menu's cursor outlives one visit of the menu: ESC remembers it
// for the race it was on, so the menu opens there again for that race; a
// roll or reroll forgets it (a fresh memory).
struct ClassCursorMemory {
    int code = 1;
    bool kept = false;
    int race = 0;

    // The entry the menu opens on for `race`: the remembered one for the
    // same race, else the first; when that one cannot be taken, the next one
    // that can.
    int opening(int for_race, const std::vector<std::string>& entries) const;
    // What the menu's outcome leaves to remember.
    void note(PickAction action, int cursor, int for_race);
};

}  // namespace vellamor
