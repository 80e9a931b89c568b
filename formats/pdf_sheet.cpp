#include "formats/pdf_sheet.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "formats/pdf_sheet_fields.h"
#include "platform/cp437.h"
#include "platform/fonts/font_metrics.h"
#include "platform/fonts/stroke_font.h"

namespace vellamor {

namespace {

using namespace pdf_sheet;

// An A4 page; everything stands inside a frame that also fits a Letter
// page (612 x 792 points), so the sheet prints whole on either paper.
constexpr double page_width = 595.28, page_height = 841.89;
constexpr double left = 40, right = 555, top = 40;
constexpr double content_width = right - left;

constexpr const char* value_face = "DejaVu Sans";

struct Colour {
    double r, g, b;
};
constexpr Colour ink{0.0, 0.0, 0.0};
constexpr Colour caption_ink{0.15, 0.25, 0.45};  // the captions' blue
constexpr Colour rule_ink{0.45, 0.52, 0.65};
constexpr Colour band{0.88, 0.91, 0.96};  // behind the section headings

void use(cairo_t* cr, Colour c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// Text in one of the program's stroked fonts, as vector strokes: `cap`
// points from the cap top at `y` to the base line.
class StrokedText {
  public:
    StrokedText(const StrokeFont& font, double cap)
        : font_(font), scale_(cap / font_metrics::cap_height) {}

    double width(std::string_view text) const {
        double w = 0;
        for (unsigned char ch : text) w += glyph(ch).right - glyph(ch).left;
        return w * scale_;
    }

    // Draws `text` with its left at `x`; returns its width.
    double draw(cairo_t* cr, double x, double y, std::string_view text) const {
        cairo_save(cr);
        cairo_set_line_width(cr, std::max(0.35, scale_ * 1.7));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        double pen_x = x;
        for (unsigned char ch : text) {
            const StrokeGlyph& g = glyph(ch);
            bool pen_down = false;
            for (int i = 0; i < g.count; ++i) {
                const StrokePoint p = font_.points[g.first + i];
                if (p.x == pen_up) {
                    pen_down = false;
                    continue;
                }
                const double px = pen_x + (p.x - g.left) * scale_;
                const double py = y + (p.y - font_metrics::cap_top) * scale_;
                if (pen_down) {
                    cairo_line_to(cr, px, py);
                } else {
                    cairo_move_to(cr, px, py);
                    // A lone point: a closed empty path, which the round cap draws as a dot.
                    if (i + 1 >= g.count || font_.points[g.first + i + 1].x == pen_up)
                        cairo_close_path(cr);
                }
                pen_down = true;
            }
            pen_x += (g.right - g.left) * scale_;
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        return pen_x - x;
    }

    // Shrinks the text, when needed, so that it is at most `room` wide.
    StrokedText fitting(std::string_view text, double room) const {
        const double w = width(text);
        if (w <= room) return *this;
        return StrokedText(font_, scale_ * font_metrics::cap_height * room / w);
    }

  private:
    const StrokeGlyph& glyph(unsigned char ch) const {
        if (ch < StrokeFont::first_char || ch >= StrokeFont::first_char + StrokeFont::glyph_count)
            ch = ' ';
        return font_.glyphs[ch - StrokeFont::first_char];
    }
    const StrokeFont& font_;
    double scale_;
};

// A value as real text, so that it can be selected and extracted; a text
// too wide for `room` is set smaller.
void draw_value(cairo_t* cr, double x, double baseline, const std::string& text, double size,
                double room, bool bold = false) {
    cairo_select_font_face(cr, value_face, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    if (extents.x_advance > room) cairo_set_font_size(cr, size * room / extents.x_advance);
    use(cr, ink);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, text.c_str());
}

void rule(cairo_t* cr, double x1, double y, double x2, double width = 0.6) {
    use(cr, rule_ink);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x1, y);
    cairo_line_to(cr, x2, y);
    cairo_stroke(cr);
}

void frame(cairo_t* cr, double x, double y, double w, double h) {
    use(cr, rule_ink);
    cairo_set_line_width(cr, 0.8);
    cairo_rectangle(cr, x, y, w, h);
    cairo_stroke(cr);
}

const StrokedText heading_font{triplex_stroke_font, 11};
const StrokedText caption_font{small_stroke_font, 6.2};

// A section heading on a pale band across the page; returns the y below it.
double section_heading(cairo_t* cr, double y, std::string_view heading) {
    cairo_set_source_rgb(cr, band.r, band.g, band.b);
    cairo_rectangle(cr, left, y, content_width, 20);
    cairo_fill(cr);
    use(cr, caption_ink);
    heading_font.draw(cr, left + 6, y + 4.5, heading);
    return y + 20;
}

// A cell of a form: its caption above, its value below, both kept within the cell.
void cell(cairo_t* cr, double x, double y, double w, const Field& field, double value_size = 11) {
    use(cr, caption_ink);
    caption_font.fitting(field.caption, w - 8).draw(cr, x + 4, y + 4, field.caption);
    draw_value(cr, x + 4, y + 14 + value_size, field.value, value_size, w - 8);
}

double draw_title(cairo_t* cr, const CharacterRecord& record) {
    use(cr, caption_ink);
    StrokedText(triplex_stroke_font, 18).draw(cr, left, top, "Character Sheet");
    const StrokedText small(small_stroke_font, 7);
    const std::string_view maker = "Vellamor";
    small.draw(cr, right - small.width(maker), top + 8, maker);
    rule(cr, left, top + 28, right, 1.2);

    double y = top + 38;
    use(cr, caption_ink);
    caption_font.draw(cr, left, y, "Name");
    std::string_view name = record.CharacterName;
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    draw_value(cr, left, y + 32, cp437_to_utf8(name), 22, content_width, true);
    rule(cr, left, y + 40, right);
    return y + 50;
}

// The identity and the personal details, four cells to a row.
double draw_details(cairo_t* cr, double y, const CharacterRecord& record) {
    std::vector<Field> fields = identity_fields(record);
    for (Field& f : personal_fields(record)) fields.push_back(std::move(f));
    constexpr int per_row = 4;
    constexpr double row_height = 36;
    const double w = content_width / per_row;
    const int rows = (static_cast<int>(fields.size()) + per_row - 1) / per_row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const double x = left + w * static_cast<double>(i % per_row);
        const double cy = y + row_height * static_cast<double>(i / per_row);
        frame(cr, x, cy, w, row_height);
        cell(cr, x, cy, w, fields[i]);
    }
    return y + row_height * rows + 14;
}

double draw_abilities(cairo_t* cr, double y, const CharacterRecord& record) {
    y = section_heading(cr, y, "Abilities");
    constexpr double row_height = 40, name_width = 100;
    const double derived_width = (content_width - name_width) / 5;
    for (const AbilityRow& row : ability_rows(record)) {
        frame(cr, left, y, content_width, row_height);
        use(cr, caption_ink);
        caption_font.draw(cr, left + 4, y + 4, row.name);
        draw_value(cr, left + 4, y + 32, row.score, 17, name_width - 8, true);
        for (std::size_t i = 0; i < row.derived.size(); ++i)
            cell(cr, left + name_width + derived_width * static_cast<double>(i), y, derived_width,
                 row.derived[i], 10.5);
        y += row_height;
    }
    return y + 14;
}

// Saving throws on the left, proficiency slots on the right, as lists of
// captions with their values at the right edge.
double draw_closing(cairo_t* cr, double y, const CharacterRecord& record) {
    const std::vector<Section> sections = closing_sections(record);
    const double gap = 14;
    const double widths[2] = {content_width * 0.62 - gap / 2, content_width * 0.38 - gap / 2};
    double x = left, bottom = y;
    for (std::size_t s = 0; s < sections.size() && s < 2; ++s) {
        const double w = widths[s];
        cairo_set_source_rgb(cr, band.r, band.g, band.b);
        cairo_rectangle(cr, x, y, w, 20);
        cairo_fill(cr);
        use(cr, caption_ink);
        heading_font.draw(cr, x + 6, y + 4.5, sections[s].heading);
        double ly = y + 20;
        for (const Field& f : sections[s].fields) {
            use(cr, caption_ink);
            const StrokedText c = StrokedText(small_stroke_font, 8).fitting(f.caption, w - 60);
            c.draw(cr, x + 6, ly + 7, f.caption);
            draw_value(cr, x + w - 44, ly + 16, f.value, 12, 40, true);
            rule(cr, x, ly + 22, x + w, 0.4);
            ly += 22;
        }
        bottom = std::max(bottom, ly);
        x += w + gap;
    }
    return bottom + 14;
}

// Ruled lines for the player's own notes (equipment, spells, deeds), down
// to the foot of the frame that fits Letter paper.
void draw_notes(cairo_t* cr, double y) {
    constexpr double foot = 750, pitch = 22;
    if (y + 20 + pitch > foot) return;
    y = section_heading(cr, y, "Notes");
    for (y += pitch; y <= foot; y += pitch) rule(cr, left, y, right, 0.4);
}

cairo_status_t append_to_string(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

}  // namespace

std::string character_sheet_pdf(const CharacterRecord& record) {
    std::string bytes;
    {
        std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
            cairo_pdf_surface_create_for_stream(append_to_string, &bytes, page_width, page_height));
        std::string_view name = record.CharacterName;
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        const std::string title = "Vellamor - " + cp437_to_utf8(name);
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Vellamor");
        std::unique_ptr<cairo_t, ContextFree> context(cairo_create(surface.get()));
        cairo_t* cr = context.get();

        double y = draw_title(cr, record);
        y = draw_details(cr, y, record);
        y = draw_abilities(cr, y, record);
        y = draw_closing(cr, y, record);
        draw_notes(cr, y);

        cairo_show_page(cr);
        const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
        context.reset();
        cairo_surface_finish(surface.get());
        if (!drawn || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    }
    return bytes;
}

}  // namespace vellamor
