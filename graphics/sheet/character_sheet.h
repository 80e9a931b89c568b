#pragma once
// The character sheet screen with its command box.

#include <array>

#include "graphics/kit/screen_kit.h"
#include "platform/platform.h"

namespace vellamor {

// Reads the record from "QELTEMP.DAT" (deleting it), re-enters the graphics
// mode and draws the sheet. Reads no keys; the sheet stays on the screen and
// the drawing colour is left at 12.
void show_character_sheet(GraphicsPlatform& p);

// The sheet is written in the small font at size 5, the character's name at size 6.
constexpr TextStyle sheet_text{font::small, 5};
constexpr Box sheet_frame{20, 20, 600, 330};
constexpr Point sheet_name_at{25, 25};
// Grey rules across the frame part the name, the header, the ability lines
// and the saving throws; each band's texts stay between its rules.
constexpr std::array<int, 4> sheet_rules{50, 123, 226, 325};
constexpr Box sheet_name_band{20, 20, 600, sheet_rules[0]};
constexpr Box sheet_header_band{20, sheet_rules[0], 600, sheet_rules[1]};
constexpr Box sheet_ability_band{20, sheet_rules[1], 600, sheet_rules[2]};
constexpr Box sheet_saves_band{20, sheet_rules[2], 600, sheet_rules[3]};

constexpr std::array<PlacedText, 20> sheet_labels{{
    {{25, 55}, "Class:", sheet_text, sheet_header_band},
    {{350, 55}, "Align:", sheet_text, sheet_header_band},
    {{25, 70}, "Race:", sheet_text, sheet_header_band},
    {{350, 70}, "Money:", sheet_text, sheet_header_band},
    {{25, 85}, "Sex:", sheet_text, sheet_header_band},
    {{350, 85}, "Height:", sheet_text, sheet_header_band},
    {{25, 100}, "Age:", sheet_text, sheet_header_band},
    {{350, 100}, "Weight:", sheet_text, sheet_header_band},
    {{25, 130}, "Str:", sheet_text, sheet_ability_band},
    {{25, 230}, "SAVING THROWS", sheet_text, sheet_saves_band},
    {{25, 145}, "Dex:", sheet_text, sheet_ability_band},
    {{25, 245}, "P/P/D:", sheet_text, sheet_saves_band},
    {{25, 160}, "Con:", sheet_text, sheet_ability_band},
    {{25, 260}, "R/S/W:", sheet_text, sheet_saves_band},
    {{25, 175}, "Int:", sheet_text, sheet_ability_band},
    {{25, 275}, "P/P  :", sheet_text, sheet_saves_band},
    {{25, 190}, "Wis:", sheet_text, sheet_ability_band},
    {{25, 290}, "Breat:", sheet_text, sheet_saves_band},
    {{25, 205}, "Cha:", sheet_text, sheet_ability_band},
    {{25, 305}, "Spell:", sheet_text, sheet_saves_band},
}};

// The character menu's commands, in the box at the lower right.
constexpr Box command_box{470, 260, 620, 340};
constexpr std::array<PlacedText, 3> command_texts{{
    {{480, 270}, "'P' to Print", sheet_text, command_box},
    {{480, 285}, "'S' to Save/Quit", sheet_text, command_box},
    {{480, 300}, "'A' to Abort", sheet_text, command_box},
}};

}  // namespace vellamor
