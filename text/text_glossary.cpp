// The text edition's glossary browser: two lists of 17 terms in a red
// frame, a highlight bar in cyan and the highlighted term's definition.
#include <array>
#include <string>
#include <string_view>

#include "platform/colours.h"
#include "rules/glossary_table.h"
#include "text/cell_kit.h"
#include "text/text_screens.h"
#include "ui/glossary_browser.h"

namespace vellamor::text {
namespace {

struct PanelText {
    int row;
    std::string_view text;
    int colour;
};

constexpr std::array<PanelText, 11> side_panel{{
    {3, "Glossary", 9},
    {4, "from the", 9},
    {6, "2nd Edition", 1},
    {7, "Player's", 1},
    {8, "Handbook", 1},
    {12, "Press ESC", 8},
    {13, "to exit", 8},
    {15, "Use PgUp,", 8},
    {16, "PgDn, and", 8},
    {17, "the arrow", 8},
    {18, "keys.", 8},
}};

constexpr int rows_per_list = glossary_rows / 2;

// Places inside the glossary window: the left list at column 2, the right at 33.
int term_column(int row) {
    return row <= rows_per_list ? 2 : 33;
}
int term_line(int row) {
    return row <= rows_per_list ? row : row - rows_per_list;
}

// A term white on blue, or on cyan where the highlight stands.
void write_term(Console& c, const GlossaryBrowser& at, bool highlighted) {
    write_at(c, term_column(at.row), term_line(at.row),
             glossary_term(at.page, at.row, Edition::text), colours::white, highlighted ? 3 : 1,
             highlighted);
}

// One line character, "Definitions", and line characters to 61 cells.
std::string definitions_header() {
    std::string header(definition_width, static_cast<char>(horizontal_line));
    header.replace(1, 11, "Definitions");
    return header;
}

void draw_frame(Console& c) {
    draw_cell_box(c, 1, 1, 80, 25, colours::cyan);
    for (const PanelText& t : side_panel) write_at(c, 69, t.row, t.text, t.colour, colours::cyan);
    draw_cell_shadow(c, 67, 2, 25, 25, 3, 67);
    c.window(2, 1, 66, 24);
    c.text_colour(15);
    c.text_background(4);
    c.clear();
    c.window(4, 2, 66, 24);
    c.text_background(1);
}

// The terms are written with their trailing blanks, so a new page covers the old one.
void draw_page(Console& c, int page) {
    for (int row = 1; row <= glossary_rows; ++row) write_term(c, {page, row}, false);
    write_at(c, 1, 18, definitions_header(), colours::white, colours::red);
}

// Every definition line is written in full, blanks included, so nothing of
// the previous definition remains.
void show_selection(Console& c, const GlossaryBrowser& cursor) {
    write_term(c, cursor, true);
    for (int line = 1; line <= definition_lines; ++line) {
        write_at(c, 1, 18 + line, glossary_definition(cursor.page, cursor.row, line),
                 colours::white, colours::blue);
    }
}

}  // namespace

void browse_glossary(Platform& p) {
    Console& c = p.console;
    GlossaryBrowser browser;
    draw_frame(c);
    draw_page(c, browser.page);
    show_selection(c, browser);
    for (;;) {
        const GlossaryOutcome o = glossary_key(browser, read_whole_key(p.keyboard));
        switch (o.action) {
            case GlossaryAction::left:
                return;
            case GlossaryAction::none:
                break;
            case GlossaryAction::refused:
                c.bell();
                break;
            case GlossaryAction::stepped:
                write_term(c, o.from, false);
                show_selection(c, browser);
                break;
            case GlossaryAction::turned:
                draw_page(c, browser.page);
                show_selection(c, browser);
                break;
            case GlossaryAction::reselected:
                show_selection(c, browser);
                break;
        }
    }
}

}  // namespace vellamor::text
