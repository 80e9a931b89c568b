#pragma once
// The glossary browser and its layout.

#include <array>
#include <string_view>

#include "graphics/kit/screen_kit.h"
#include "platform/platform.h"
#include "rules/glossary_table.h"

namespace vellamor {

// The graphics edition's glossary browser; returns on ESC with graphics closed.
void browse_glossary(GraphicsPlatform& p);

namespace glossary_layout {

constexpr int shadow_index = 3;  // cyan's palette entry, swapped to black
constexpr int blue = 1, red = 4, light_grey = 7, dark_grey = 8, light_blue = 9, white = 15;
constexpr TextStyle term_text{font::small, 6};        // terms and side panel
constexpr TextStyle definition_text{font::small, 5};  // definition lines

struct PanelText {
    int y;
    std::string_view text;
    int colour;
};

// The side panel stands right of the frame's shadow, each text over two dark
// grey layers one and two pixels down to the right.
constexpr int side_panel_x = 533;
constexpr Box side_panel_area{521, -1, GraphicsLayer::width, GraphicsLayer::height};
constexpr std::array<PanelText, 11> side_panel{{
    {22, "Glossary", light_blue},
    {38, "from the", light_blue},
    {68, "2nd Edition", blue},
    {84, "Player's", blue},
    {100, "Handbook", blue},
    {162, "Use PgUp,", light_grey},
    {178, "PgDn, and", light_grey},
    {194, "the arrow", light_grey},
    {210, "keys.", light_grey},
    {242, "Press ESC", light_grey},
    {258, "to exit", light_grey},
}};

struct FramedBox {
    Box box;
    int colour;
    int shadow_depth;
};

// Frame, left list, right list, definition box: each shadow lands before its box.
constexpr Box left_list_box{25, 15, 250, 265};
constexpr Box right_list_box{270, 15, 495, 265};
constexpr Box definition_box{25, 275, 495, 336};
constexpr std::array<FramedBox, 4> boxes{{
    {{15, 5, 510, 345}, red, 10},
    {left_list_box, blue, 6},
    {right_list_box, blue, 6},
    {definition_box, blue, 6},
}};

constexpr int rows_per_list = glossary_rows / 2;
constexpr int left_list_x = 30, right_list_x = 275;
constexpr int definition_x = 30;

// Rows 1-17 stand down the left list, rows 18-34 down the right one, 14 px apart.
constexpr Point term_position(int row) {
    const bool left = row <= rows_per_list;
    const int k = left ? row : row - rows_per_list;
    return {left ? left_list_x : right_list_x, 14 * k + 6};
}

constexpr Box term_list_box(int row) {
    return row <= rows_per_list ? left_list_box : right_list_box;
}

constexpr Point definition_position(int line) {
    return {definition_x, 14 * line + 263};
}

}  // namespace glossary_layout
}  // namespace vellamor
