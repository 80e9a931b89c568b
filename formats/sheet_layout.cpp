/*
 * Computes where a character sheet's boxes, lines and texts go, and writes the finished layout as
 * JSON. Block functions draw through a page builder and pass a running y downward, so the record's
 * blocks must run in order. The play values follow on pages of their own, where a flow object
 * holds the y and starts a page when the next piece would not fit. Text widths are measured here
 * as well, since right alignment, shrinking and wrapping depend on them. The JSON writer walks the
 * same page structure and leaves the layout unchanged.
 */
#include "formats/sheet_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "formats/pdf_sheet_fields.h"
#include "platform/cp437.h"
#include "platform/fonts/font_metrics.h"
#include "platform/fonts/stroke_font.h"

namespace vellamor::sheet_layout {

namespace {

using pdf_sheet::Field;

// The right edge at 555 leaves 40.28 points on a page 595.28 wide, about the same as the left
// margin. The blocks share a content width of 515.
constexpr double left = 40, right = 555, top = 40;
constexpr double content_width = right - left;

const StrokeFont& stroke_font(FontRole role) {
    return role == FontRole::caption ? small_stroke_font : triplex_stroke_font;
}

// Characters outside the font's range are measured and drawn as a space, which keeps the index
// inside the table. This relies on the font having a glyph for the space itself.
const StrokeGlyph& glyph(const StrokeFont& font, unsigned char ch) {
    if (ch < StrokeFont::first_char || ch >= StrokeFont::first_char + StrokeFont::glyph_count)
        ch = ' ';
    return font.glyphs[ch - StrokeFont::first_char];
}

// Trailing spaces are cut while the text still has one byte per character; a name of spaces alone
// becomes empty.
std::string trimmed(std::string_view cp437) {
    while (!cp437.empty() && cp437.back() == ' ') cp437.remove_suffix(1);
    return cp437_to_utf8(cp437);
}

// Advance widths of Helvetica in thousandths of the font size, characters 32 to 126.
// clang-format off
constexpr std::array<std::int16_t, 95> helvetica_widths = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};
// Indexed like the table above, by character code minus 32. The two arrays must keep the same type
// and length, because value_width picks one of them through a single reference.
constexpr std::array<std::int16_t, 95> helvetica_bold_widths = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};
// clang-format on

// Collects one page's items in drawing order.
class PageBuilder {
  public:
    // Holds a reference to the page, so the builder must not be used after the vector of pages has
    // grown and may have moved its elements.
    explicit PageBuilder(Page& page) : page_(page) {}

    // A stroked text with its cap top at `y`, shrunk to `room` when wider;
    // returns its width.
    double stroked(FontRole role, double x, double y, std::string_view text, double cap,
                   double room = 0) {
        // Width grows in proportion to cap height, so one multiplication fits the text exactly:
        // 120 points wide in a room of 100 turns a cap of 6 into 5. A room of 0 means no limit.
        double w = stroked_width(role, text, cap);
        if (room > 0 && w > room) {
            cap *= room / w;
            w = room;
        }
        // The baseline is y plus the cap height after shrinking, so a shrunk caption keeps its top
        // at y. The maximum width stays 0 because the fitting is already done.
        page_.texts.push_back(
            {role, x, y + cap, cap, 0, caption_ink, std::string(text.begin(), text.end())});
        return w;
    }

    // Unlike stroked, this does no fitting: `room` is stored as the item's maximum width, and the
    // renderer reduces the size when the text is wider.
    void value(double x, double baseline, std::string text, double size, double room,
               bool bold = false) {
        page_.texts.push_back({bold ? FontRole::value_bold : FontRole::value, x, baseline, size,
                               room, ink, std::move(text)});
    }

    void rule(double x1, double y, double x2, double width = 0.6) {
        page_.lines.push_back({x1, y, x2, y, width, rule_ink});
    }

    void frame(double x, double y, double w, double h) {
        page_.boxes.push_back({x, y, w, h, false, 0.8, rule_ink});
    }

    // Boxes are drawn before a page's lines and texts, so a band lies behind its heading whichever
    // of the two is added first.
    void band(double x, double y, double w, double h) {
        page_.boxes.push_back({x, y, w, h, true, 0, band_ink});
    }

    // A section heading on a pale band; returns the y below it.
    double heading(double x, double y, double w, std::string_view text) {
        // A cap height of 11 placed 4.5 below the top leaves 4.5 under it, which centres the text
        // in the band's 20 points. Callers continue from the returned y, so the two 20s must
        // change together.
        band(x, y, w, 20);
        stroked(FontRole::heading, x + 6, y + 4.5, text, 11);
        return y + 20;
    }

    // A cell of a form: its caption above, its value below, both kept within the cell.
    void cell(double x, double y, double w, const Field& field, double value_size = 11) {
        // The caption ends at most 10.2 points below the cell's top, and the value's baseline is
        // at 14 plus its size. With size 11 that is 25, inside a row 36 high. Taking 8 off the
        // width leaves 4 points at either side.
        stroked(FontRole::caption, x + 4, y + 4, field.caption, 6.2, w - 8);
        value(x + 4, y + 14 + value_size, field.value, value_size, w - 8);
    }

  private:
    Page& page_;
};

// Works from the fixed top of 40: the rule under the title is at 68, the name's baseline at 110
// and the rule under it at 118. The next block starts at 128.
double title_block(PageBuilder& p, const CharacterRecord& record) {
    p.stroked(FontRole::title, left, top, "Character Sheet", 18);
    const std::string_view maker = "Vellamor";
    // Right alignment subtracts the measured width from the right edge, so the size given to
    // stroked_width must be the one drawn with, here 7.
    p.stroked(FontRole::caption, right - stroked_width(FontRole::caption, maker, 7), top + 8, maker,
              7);
    p.rule(left, top + 28, right, 1.2);

    const double y = top + 38;
    p.stroked(FontRole::caption, left, y, "Name", 6.2);
    p.value(left, y + 32, trimmed(record.CharacterName), 22, content_width, true);
    p.rule(left, y + 40, right);
    return y + 50;
}

// The identity and the personal details, four cells to a row.
double details_block(PageBuilder& p, double y, const CharacterRecord& record) {
    std::vector<Field> fields = pdf_sheet::identity_fields(record);
    // Personal details join the same list, so the first of them takes the next free cell instead
    // of starting a new row.
    for (Field& f : pdf_sheet::personal_fields(record)) fields.push_back(std::move(f));
    constexpr int per_row = 4;
    constexpr double row_height = 36;
    const double w = content_width / per_row;
    // Rounds the row count up: 8 fields give (8 + 3) / 4 = 2 rows and 9 give 3. The last row may
    // be partly empty but still takes its full height.
    const int rows = (static_cast<int>(fields.size()) + per_row - 1) / per_row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const double x = left + w * static_cast<double>(i % per_row);
        const double cy = y + row_height * static_cast<double>(i / per_row);
        p.frame(x, cy, w, row_height);
        p.cell(x, cy, w, fields[i]);
    }
    return y + row_height * rows + 14;
}

double abilities_block(PageBuilder& p, double y, const CharacterRecord& record) {
    y = p.heading(left, y, content_width, "Abilities");
    constexpr double row_height = 40, name_width = 100;
    // The 415 points right of the ability's name are split into five columns of 83. A row with
    // more than five derived values would run past the right edge.
    const double derived_width = (content_width - name_width) / 5;
    for (const pdf_sheet::AbilityRow& row : pdf_sheet::ability_rows(record)) {
        p.frame(left, y, content_width, row_height);
        p.stroked(FontRole::caption, left + 4, y + 4, row.name, 6.2);
        p.value(left + 4, y + 32, row.score, 17, name_width - 8, true);
        for (std::size_t i = 0; i < row.derived.size(); ++i)
            p.cell(left + name_width + derived_width * static_cast<double>(i), y, derived_width,
                   row.derived[i], 10.5);
        y += row_height;
    }
    return y + 14;
}

// Saving throws on the left, proficiency slots on the right, as lists of
// captions with their values at the right edge.
double closing_block(PageBuilder& p, double y, const CharacterRecord& record) {
    const std::vector<pdf_sheet::Section> sections = pdf_sheet::closing_sections(record);
    const double gap = 14;
    // The two columns are 312.3 and 188.7 points wide, and with the gap of 14 they fill the 515
    // exactly. The array has two entries, which is why the loop below stops after two sections.
    const double widths[2] = {content_width * 0.62 - gap / 2, content_width * 0.38 - gap / 2};
    double x = left, bottom = y;
    for (std::size_t s = 0; s < sections.size() && s < 2; ++s) {
        const double w = widths[s];
        double ly = p.heading(x, y, w, sections[s].heading);
        for (const Field& f : sections[s].fields) {
            // The caption may reach 54 points short of the column's right edge and the value
            // starts 44 short of it, so they stay 10 points apart. The value's room of 40 then
            // ends 4 points inside the edge.
            p.stroked(FontRole::caption, x + 6, ly + 7, f.caption, 8, w - 60);
            p.value(x + w - 44, ly + 16, f.value, 12, 40, true);
            p.rule(x, ly + 22, x + w, 0.4);
            ly += 22;
        }
        // The columns can differ in length, so the next block starts below the longer one.
        bottom = std::max(bottom, ly);
        x += w + gap;
    }
    return bottom + 14;
}

// Ruled lines for the player's own notes, down to the foot of the frame
// that fits Letter paper.
void notes_block(PageBuilder& p, double y) {
    constexpr double foot = 750, pitch = 22;
    // Draws nothing unless the heading and at least one rule fit. From y = 700 the heading ends at
    // 720 and one rule falls at 742; from y = 710 the rule would be at 752, past the foot, so the
    // heading is left out too.
    if (y + 20 + pitch > foot) return;
    y = p.heading(left, y, content_width, "Notes");
    for (y += pitch; y <= foot; y += pitch) p.rule(left, y, right, 0.4);
}

// The play values' pages: blocks flowing down from the top, a new page
// whenever the next piece would pass the foot of the Letter frame.
class Flow {
  public:
    Flow(SheetLayout& layout, std::string name) : layout_(layout), name_(std::move(name)) {}

    // Made afresh for each use, because starting a page can move the stored pages and would leave
    // an older builder pointing at the wrong place. Do not keep the result across a call to need.
    PageBuilder page() { return PageBuilder(layout_.pages.back()); }
    double y = 0;

    void start_page() {
        layout_.pages.emplace_back();
        PageBuilder p = page();
        p.stroked(FontRole::title, left, top, "Ready to Play", 18);
        // The name is right-aligned by its measured width, up to 250 points. A name 300 wide
        // starts at 305 and is reduced by the renderer to 250, so it still ends at the right edge.
        const double w = value_width(FontRole::value_bold, name_, 12);
        p.value(right - std::min(w, 250.0), top + 15, name_, 12, 250, true);
        p.rule(left, top + 28, right, 1.2);
        y = top + 40;
    }

    // Makes room for `height` points, on a new page when this one is full;
    // whether it started one.
    bool need(double height) {
        // Page one belongs to the record, so the first call starts a page whatever the height;
        // without the count, the play values would be drawn over the record from y = 0. After
        // that, 36 points at y = 730 would reach 766, past 750, and go to a new page at y = 80.
        if (layout_.pages.size() >= 2 && y + height <= foot) return false;
        start_page();
        return true;
    }

    static constexpr double foot = 750;

  private:
    SheetLayout& layout_;
    // Kept here because the name is repeated at the head of each play page.
    std::string name_;
};

// Splits `text` into lines of at most `room` points at `size`.
std::vector<std::string> wrapped(const std::string& text, double size, double room) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    // The bound includes the text's end, so an empty text still passes once through the loop with
    // an empty word.
    while (at <= text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        const std::string longer = line.empty() ? word : line + " " + word;
        // The test for an empty line lets a word wider than the room stand on a line of its own.
        // It is not broken; the room stored with the drawn value makes the renderer shrink it.
        if (!line.empty() && value_width(FontRole::value, longer, size) > room) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        at = end + 1;
    }
    // The result has at least one line, even for an empty text, so a field without a value keeps
    // the height of one line.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

void cells_block(Flow& f, const pdf_sheet::Block& b) {
    constexpr int per_row = 4;
    constexpr double row_height = 36;
    const double w = content_width / per_row;
    for (std::size_t i = 0; i < b.fields.size(); ++i) {
        // Space is requested at the start of a row, so its four cells stay on one page. The y
        // remains at the row's top while they are drawn and moves on when the next row begins.
        if (i % per_row == 0) {
            if (i > 0) f.y += row_height;
            f.need(row_height);
        }
        const double x = left + w * static_cast<double>(i % per_row);
        f.page().frame(x, f.y, w, row_height);
        f.page().cell(x, f.y, w, b.fields[i]);
    }
    // Steps past the last row, which the loop leaves open. Five fields advance y by 36 inside the
    // loop and by 36 here.
    if (!b.fields.empty()) f.y += row_height;
}

void table_block(Flow& f, const pdf_sheet::Block& b) {
    // Without columns, the subtraction of one below would wrap around, since the size is unsigned.
    if (b.columns.empty()) return;
    constexpr double header_height = 14, row_height = 17;
    // The first column narrows when there are more than three. Four columns give it 154.5 points
    // and the others about 120 each; three give it 257.5 and the others 128.75.
    const double first = b.columns.size() > 3 ? content_width * 0.3 : content_width * 0.5;
    const double other = (content_width - first) / static_cast<double>(b.columns.size() - 1);
    const auto column_x = [&](std::size_t c) {
        return left + (c == 0 ? 0 : first + other * static_cast<double>(c - 1));
    };
    const auto column_w = [&](std::size_t c) { return c == 0 ? first : other; };
    const auto header = [&] {
        for (std::size_t c = 0; c < b.columns.size(); ++c)
            f.page().stroked(FontRole::caption, column_x(c) + 4, f.y + 4, b.columns[c], 6.2,
                             column_w(c) - 8);
        f.y += header_height;
    };
    // Asks for the header and one row together, so the captions are not left at a page's foot
    // without a row. The first row's own request then finds its room and does not repeat the
    // header.
    f.need(header_height + row_height);
    header();
    for (const auto& row : b.rows) {
        // A table that goes on over a page shows its column captions again.
        if (f.need(row_height)) header();
        // A row shorter than the header leaves its last cells blank, and values beyond the last
        // column are not drawn because they have no place or width.
        for (std::size_t c = 0; c < row.size() && c < b.columns.size(); ++c)
            f.page().value(column_x(c) + 4, f.y + 12, row[c], 10, column_w(c) - 8, c == 0);
        f.page().rule(left, f.y + row_height, right, 0.4);
        f.y += row_height;
    }
}

// Captions at the left, their values wrapped beside them.
void lines_block(Flow& f, const pdf_sheet::Block& b) {
    constexpr double caption_width = 150, pitch = 14, size = 10;
    const double room = content_width - caption_width - 8;
    for (const pdf_sheet::Field& field : b.fields) {
        const std::vector<std::string> lines = wrapped(field.value, size, room);
        // A caption too long for its column has a line of its own above the value.
        const bool own_line =
            stroked_width(FontRole::caption, field.caption, 7) > caption_width - 8;
        // With a line of its own, the caption gets nearly the full width and the value moves down
        // 12 points. Two value lines then need 14 * 2 + 6 + 12 = 46 points, against 34 beside a
        // short caption.
        const double drop = own_line ? pitch - 2 : 0;
        const double height = pitch * static_cast<double>(lines.size()) + 6 + drop;
        // The whole field is requested at once, before its caption is drawn, so the caption and
        // all its value lines land on the same page.
        f.need(height);
        f.page().stroked(FontRole::caption, left + 4, f.y + 5, field.caption, 7,
                         own_line ? content_width - 8 : caption_width - 8);
        for (std::size_t i = 0; i < lines.size(); ++i)
            f.page().value(left + caption_width, f.y + 13 + drop + pitch * static_cast<double>(i),
                           lines[i], size, room);
        f.page().rule(left, f.y + height, right, 0.4);
        f.y += height;
    }
}

// The block's own fields come first, then the blank rules. The y moves down before a rule is
// drawn, which leaves 20 points of writing space above it.
void ruled_block(Flow& f, const pdf_sheet::Block& b) {
    lines_block(f, b);
    constexpr double pitch = 20;
    for (int i = 0; i < b.blank_lines; ++i) {
        f.need(pitch);
        f.y += pitch;
        f.page().rule(left, f.y, right, 0.4);
    }
}

void play_pages(SheetLayout& layout, const PlayCharacter& play) {
    // The flow starts with no page of its own; the request before the first heading creates one.
    Flow f(layout, trimmed(play.record.CharacterName));
    for (const pdf_sheet::Block& b : pdf_sheet::play_blocks(play)) {
        // A heading never stands alone at the foot of a page.
        f.need(20 + 40);
        f.y = f.page().heading(left, f.y, content_width, b.heading);
        switch (b.shape) {
            case pdf_sheet::Block::Shape::cells:
                cells_block(f, b);
                break;
            case pdf_sheet::Block::Shape::table:
                table_block(f, b);
                break;
            case pdf_sheet::Block::Shape::lines:
                lines_block(f, b);
                break;
            case pdf_sheet::Block::Shape::ruled:
                ruled_block(f, b);
                break;
        }
        f.y += 12;
    }
}

void append_json_text(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (u < 0x20) {
            out.append("\\u00");
            out.push_back(hex[u >> 4]);
            out.push_back(hex[u & 15]);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

// These names are the role values in the JSON, so a renderer reading it depends on their spelling.
// The return after the switch covers a value outside the enum.
const char* role_name(FontRole role) {
    switch (role) {
        case FontRole::title:
            return "title";
        case FontRole::heading:
            return "heading";
        case FontRole::caption:
            return "caption";
        case FontRole::value:
            return "value";
        case FontRole::value_bold:
            return "value_bold";
    }
    return "value";
}

// Writes `"key":` then the number, with a comma before it unless it is the first.
class JsonObject {
  public:
    // The braces follow the object's lifetime: the constructor opens and the destructor closes.
    // The string must outlive the object, and nothing else belonging inside the braces may be
    // added after its scope ends.
    explicit JsonObject(std::string& out) : out_(out) { out_.push_back('{'); }
    ~JsonObject() { out_.push_back('}'); }
    // Copying is ruled out because a copy's destructor would write a second closing brace.
    JsonObject(const JsonObject&) = delete;
    JsonObject& operator=(const JsonObject&) = delete;

    // Returns the output right after the colon, and the caller must append exactly one value
    // before the next key. The name is written without escaping, so it must not contain quotes or
    // backslashes.
    std::string& key(const char* name) {
        if (!first_) out_.push_back(',');
        first_ = false;
        out_.push_back('"');
        out_.append(name);
        out_.append("\":");
        return out_;
    }
    void number(const char* name, double v) { append_number(key(name), v); }
    void text(const char* name, std::string_view v) { append_json_text(key(name), v); }
    void flag(const char* name, bool v) { key(name).append(v ? "true" : "false"); }
    void colour(const char* name, Colour c) {
        std::string& out = key(name);
        out.push_back('[');
        append_number(out, c.r);
        out.push_back(',');
        append_number(out, c.g);
        out.push_back(',');
        append_number(out, c.b);
        out.push_back(']');
    }

  private:
    std::string& out_;
    bool first_ = true;
};

// Writes the items as an array of objects, with `write` filling in the members. Each item's object
// is destroyed at the end of its loop pass, so its closing brace comes before the next comma or
// the final bracket. An empty list gives [].
template <typename Item, typename Write>
void append_list(JsonObject& object, const char* name, const std::vector<Item>& items,
                 Write write) {
    std::string& out = object.key(name);
    out.push_back('[');
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out.push_back(',');
        JsonObject item(out);
        write(item, items[i]);
    }
    out.push_back(']');
}

}  // namespace

void append_number(std::string& out, double value) {
    // In whole hundredths, so that no floating-point formatting is needed.
    long long hundredths = std::llround(value * 100);
    // The sign is taken after rounding, so -0.004 becomes 0 and is written without a minus.
    if (hundredths < 0) {
        out.push_back('-');
        hundredths = -hundredths;
    }
    out += std::to_string(hundredths / 100);
    const int rest = static_cast<int>(hundredths % 100);
    // The tens digit is written even when it is 0, and the last digit is dropped when it is 0:
    // 1205 hundredths give 12.05, 1250 give 12.5 and 1200 give 12.
    if (rest != 0) {
        out.push_back('.');
        out.push_back(static_cast<char>('0' + rest / 10));
        if (rest % 10 != 0) out.push_back(static_cast<char>('0' + rest % 10));
    }
}

// Adds up the glyphs' advances in font units and scales them so that the font's cap height equals
// `size`. stroked_svg_path advances its pen by the same amounts, so measured and drawn widths
// agree.
double stroked_width(FontRole role, std::string_view text, double size) {
    const StrokeFont& font = stroke_font(role);
    int units = 0;
    for (const unsigned char ch : text) units += glyph(font, ch).right - glyph(font, ch).left;
    return units * size / font_metrics::cap_height;
}

// Adds table widths in thousandths of the size: "Ab" in the regular face is 667 + 556 = 1223, or
// 12.23 points at size 10. A letter outside ASCII counts once, at its lead byte; continuation
// bytes and control characters add nothing.
double value_width(FontRole role, std::string_view utf8, double size) {
    const auto& widths = role == FontRole::value_bold ? helvetica_bold_widths : helvetica_widths;
    int units = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto u = static_cast<unsigned char>(utf8[i]);
        if (u >= 32 && u < 127)
            units += widths[u - 32];
        else if (u >= 0xc0)  // the lead byte of a letter outside ASCII
            units +=
                u == 0xc3 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0x9f
                    ? 722  // capitals with accents
                    : 611;
    }
    return units * size / 1000;
}

// Stroke thickness is 1.7 font units scaled with the text, but at least 0.35 points, so small
// captions do not thin out further.
double stroked_line_width(double size) {
    return std::max(0.35, size / font_metrics::cap_height * 1.7);
}

std::string stroked_svg_path(const TextItem& item) {
    std::string path;
    // The value roles have no strokes here, so their path is empty.
    if (!is_stroked(item.role)) return path;
    const StrokeFont& font = stroke_font(item.role);
    const double scale = item.size / font_metrics::cap_height;
    double pen_x = 0;
    for (const unsigned char ch : item.text) {
        const StrokeGlyph& g = glyph(font, ch);
        // Reset for each glyph, so that the last stroke of one letter is not joined to the first
        // of the next.
        bool pen_down = false;
        for (int i = 0; i < g.count; ++i) {
            const StrokePoint p = font.points[g.first + i];
            // A point with this x is a marker, not a place: it ends the current stroke, and the
            // next real point begins with a move.
            if (p.x == pen_up) {
                pen_down = false;
                continue;
            }
            if (!path.empty()) path.push_back(' ');
            path.append(pen_down ? "L " : "M ");
            append_number(path, pen_x + (p.x - g.left) * scale);
            path.push_back(' ');
            // Shifts the font's y so that the baseline is 0 and the top of a capital is at minus
            // the item's size, as y runs downward.
            append_number(path, (p.y - font_metrics::cap_top - font_metrics::cap_height) * scale);
            // A move with no line after it would leave no mark, so a single point is closed to
            // make a dot under round caps. The count is tested first, which keeps the look-ahead
            // inside this glyph's points.
            if (!pen_down && (i + 1 >= g.count || font.points[g.first + i + 1].x == pen_up))
                path.append(" Z");
            pen_down = true;
        }
        pen_x += (g.right - g.left) * scale;
    }
    return path;
}

SheetLayout make_sheet_layout(const CharacterRecord& record) {
    SheetLayout layout;
    layout.title = "Vellamor - " + trimmed(record.CharacterName);
    // The builder refers to this page directly, which holds because no other page is added while
    // it is in use.
    PageBuilder p(layout.pages.emplace_back());
    // Each block needs the y returned by the one before it. The notes come last because they fill
    // whatever height is left.
    double y = title_block(p, record);
    y = details_block(p, y, record);
    y = abilities_block(p, y, record);
    y = closing_block(p, y, record);
    notes_block(p, y);
    return layout;
}

SheetLayout make_sheet_layout(const PlayCharacter& play) {
    SheetLayout layout = make_sheet_layout(play.record);
    // A record does not hold the rule set it was made by: a sheet of any set
    // but the default says which, under the maker's name.
    if (play.rules != RuleSet::classic) {
        const std::string rules = std::string(rule_set_name(play.rules)) + " rules";
        PageBuilder(layout.pages.front())
            .stroked(FontRole::caption, right - stroked_width(FontRole::caption, rules, 7),
                     top + 17, rules, 7);
    }
    // Must follow the record's page, because the flow counts that page when deciding whether to
    // start its own first one.
    play_pages(layout, play);
    return layout;
}

std::string sheet_layout_json(const SheetLayout& layout) {
    std::string out;
    {
        // The inner scope makes the document object write its closing brace before the string is
        // returned.
        JsonObject doc(out);
        doc.number("width", layout.width);
        doc.number("height", layout.height);
        doc.text("title", layout.title);
        doc.text("creator", layout.creator);
        append_list(doc, "pages", layout.pages, [](JsonObject& page, const Page& p) {
            append_list(page, "boxes", p.boxes, [](JsonObject& o, const BoxItem& b) {
                o.number("x", b.x);
                o.number("y", b.y);
                o.number("w", b.w);
                o.number("h", b.h);
                o.flag("filled", b.filled);
                o.number("line_width", b.line_width);
                o.colour("colour", b.colour);
            });
            append_list(page, "lines", p.lines, [](JsonObject& o, const LineItem& l) {
                o.number("x1", l.x1);
                o.number("y1", l.y1);
                o.number("x2", l.x2);
                o.number("y2", l.y2);
                o.number("width", l.width);
                o.colour("colour", l.colour);
            });
            append_list(page, "texts", p.texts, [](JsonObject& o, const TextItem& t) {
                o.text("role", role_name(t.role));
                o.number("x", t.x);
                o.number("baseline", t.baseline);
                o.number("size", t.size);
                // Written for stroked texts as well, where it is 0 and sets no limit.
                o.number("max_width", t.max_width);
                o.colour("colour", t.colour);
                o.text("text", t.text);
            });
        });
    }
    return out;
}

}  // namespace vellamor::sheet_layout
