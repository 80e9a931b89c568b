#pragma once
// The choice of sex on the creation screen.

#include "graphics/kit/creation_screen.h"
#include "platform/platform.h"
#include "rules/character.h"

namespace vellamor {

constexpr Box sex_menu_box{380, 130, 450, 175};
constexpr PlacedText sex_label{{340, 125}, "Sex:", creation_text, creation_panel};
// Where the chosen sex's name stays once the box is gone.
constexpr Point chosen_sex_at{385, 125};

// Entry 1 (male) and 2 (female), 14 pixels apart.
constexpr Point sex_entry_at(int sex) {
    return {385, 121 + 14 * sex};
}

// Draws "Sex:" and the two-entry menu and reads keys. Enter erases the box
// and shows the chosen name at (385,125); returns 1 or 2. Escape erases the
// box and "Sex:" and returns 0.
int choose_sex(GraphicsPlatform& p);

}  // namespace vellamor
