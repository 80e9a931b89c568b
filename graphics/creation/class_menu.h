#pragma once
// The class menu of the creation screen: 29 entries in two columns.

#include "graphics/kit/screen_kit.h"
#include "platform/platform.h"
#include "rules/abilities.h"
#include "rules/rule_set.h"
#include "ui/pick_list.h"

namespace vellamor {

constexpr Box class_menu_box{140, 106, 530, 325};

// Entries 1-15 in the left column, 16-29 in the right one, 14 pixels apart.
constexpr Point class_entry_at(int code) {
    if (code <= 15) return {145, 90 + 14 * code};
    return {360, 90 + 14 * (code - 15)};
}

// Draws the menu, reads keys until Enter or Escape and erases the menu.
// Returns the chosen ClassCode, or 0 on Escape (the cursor is then
// remembered for `race`). When no entry is available (a Human with Str, Int,
// Wis and Dex all below 9) every entry is grey and only Escape is taken.
int run_class_menu(GraphicsPlatform& p, ClassCursorMemory& cursor, int race, const Scores& adjusted,
                   RuleSet rules = RuleSet::classic);

}  // namespace vellamor
