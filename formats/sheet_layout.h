#pragma once
// The PDF character sheet as plain data: its pages and, on each, the boxes,
// the lines and the texts, with their places, sizes and colours, computed
// from a character. The desktop writes it as PDF (formats/pdf_sheet.cpp); the
// browser edition draws the same layout with its own PDF library, so the two
// sheets cannot drift apart.
//
// Coordinates are PDF points (1/72 inch) from the page's top-left corner, x to
// the right and y downward, as on screen; a renderer whose origin is the
// bottom-left corner uses page height - y. Draw each page's boxes, then its
// lines, then its texts, each list in its order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/play/play_character.h"
#include "rules/records.h"

namespace vellamor::sheet_layout {

struct Colour {
    double r = 0, g = 0, b = 0;  // 0 to 1
    bool operator==(const Colour&) const = default;
};

constexpr Colour ink{0.0, 0.0, 0.0};             // the values
constexpr Colour caption_ink{0.15, 0.25, 0.45};  // captions and headings
constexpr Colour rule_ink{0.45, 0.52, 0.65};     // frames and rules
constexpr Colour band_ink{0.88, 0.91, 0.96};     // behind section headings

// How a text is drawn. The stroked roles are the program's own stroked
// fonts (the desktop writes them as Type 3 fonts; stroked_svg_path below
// gives their strokes as paths for renderers without them); the value roles
// are PDF's standard Helvetica and Helvetica-Bold, which every reader has.
enum class FontRole : std::uint8_t {
    title,       // stroked triplex: the sheet's title
    heading,     // stroked triplex: section headings
    caption,     // stroked small: captions of cells and rows
    value,       // sans-serif, regular
    value_bold,  // sans-serif, bold
};

constexpr bool is_stroked(FontRole role) {
    return role == FontRole::title || role == FontRole::heading || role == FontRole::caption;
}

struct TextItem {
    FontRole role = FontRole::value;
    double x = 0;         // left end of the text
    double baseline = 0;  // y of the base line
    // Stroked roles: the capital letters' height; value roles: the font size.
    double size = 0;
    // Value roles: when the face sets the text wider than this, it is drawn
    // at size * max_width / width. Stroked texts are already fitted (their
    // widths are known here) and carry their own width.
    double max_width = 0;
    Colour colour = ink;
    std::string text;  // UTF-8; the stroked roles hold ASCII only
};

struct LineItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 0.6;
    Colour colour = rule_ink;
};

// A rectangle, filled (no outline) or outlined with `line_width`.
struct BoxItem {
    double x = 0, y = 0, w = 0, h = 0;
    bool filled = false;
    double line_width = 0.8;
    Colour colour = rule_ink;
};

struct Page {
    std::vector<BoxItem> boxes;
    std::vector<LineItem> lines;
    std::vector<TextItem> texts;
};

struct SheetLayout {
    double width = 595.28, height = 841.89;  // A4; everything stays within a Letter frame
    std::string title;                       // the document's title, "Vellamor - NAME"
    std::string creator = "Vellamor";
    std::vector<Page> pages;
};

// The sheet of a saved or rolled character: page one the record (identity,
// abilities and every value derived from them, saving throws, proficiency
// slots). Lines 26 and 27 of the record are shown as they are held ("+4" or "4").
SheetLayout make_sheet_layout(const CharacterRecord& record);

// The sheet with the play values: page one the record as above, then the
// play values (combat, classes, saves with racial bonuses, racial
// abilities, languages, skills, turning, spells) and the choice blocks
// (proficiencies, spellbook, equipment), listed when the choices were made
// and ruled blank to fill by hand when not, on as many pages as they need.
SheetLayout make_sheet_layout(const PlayCharacter& play);

// The width of a value text in points in Helvetica (value) or Helvetica-Bold
// (value_bold) at `size`; letters outside ASCII are estimated.
double value_width(FontRole role, std::string_view utf8, double size);

// The width of a stroked text in points at a cap height of `size`.
double stroked_width(FontRole role, std::string_view text, double size);

// The strokes of a stroked text item as an SVG path ("M x y L x y ..."), in
// points relative to the item's (x, baseline), y downward; drawn with round
// caps and joins at `stroked_line_width(size)`. A lone point is "M x y Z".
std::string stroked_svg_path(const TextItem& item);
double stroked_line_width(double size);

// A number as the layout's JSON and the PDF write it: at most two decimals,
// trailing zeros dropped, no exponent, "0" for anything that rounds to zero.
void append_number(std::string& out, double value);

// The layout as one JSON document, for renderers in other languages:
// {"width":..,"height":..,"title":..,"creator":..,"pages":[{"boxes":[{"x":..,
// "y":..,"w":..,"h":..,"filled":..,"line_width":..,"colour":[r,g,b]}],
// "lines":[{"x1":..,"y1":..,"x2":..,"y2":..,"width":..,"colour":[..]}],
// "texts":[{"role":"caption","x":..,"baseline":..,"size":..,"max_width":..,
// "colour":[..],"text":".."}]}]}. Numbers have at most two decimals.
std::string sheet_layout_json(const SheetLayout& layout);

}  // namespace vellamor::sheet_layout
