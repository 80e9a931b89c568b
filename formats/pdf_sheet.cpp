#include "formats/pdf_sheet.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>

#include "formats/sheet_layout.h"
#include "platform/fonts/font_metrics.h"
#include "platform/fonts/stroke_font.h"

namespace vellamor {

namespace {

using namespace sheet_layout;

constexpr const char* value_face = "DejaVu Sans";

// The stroked fonts as cairo user fonts, so that every caption is real text
// (selected, searched and read aloud like any other) with the program's
// look, and each glyph's strokes are written once in the document, however
// often it is shown. A font unit is the capital letters' height, the base
// line at y = 0, so that the font size is the layout's cap height.
cairo_user_data_key_t stroke_font_key;

cairo_status_t render_stroke_glyph(cairo_scaled_font_t* scaled_font, unsigned long index,
                                   cairo_t* cr, cairo_text_extents_t* extents) {
    const auto* font = static_cast<const StrokeFont*>(cairo_font_face_get_user_data(
        cairo_scaled_font_get_font_face(scaled_font), &stroke_font_key));
    if (font == nullptr || index >= StrokeFont::glyph_count) return CAIRO_STATUS_SUCCESS;
    const StrokeGlyph& g = font->glyphs[index];
    constexpr double unit = 1.0 / font_metrics::cap_height;
    extents->x_advance = (g.right - g.left) * unit;
    cairo_set_line_width(cr, 1.7 * unit);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    bool pen_down = false;
    for (int i = 0; i < g.count; ++i) {
        const StrokePoint p = font->points[g.first + i];
        if (p.x == pen_up) {
            pen_down = false;
            continue;
        }
        const double x = (p.x - g.left) * unit;
        const double y = (p.y - font_metrics::cap_top - font_metrics::cap_height) * unit;
        if (pen_down) {
            cairo_line_to(cr, x, y);
        } else {
            cairo_move_to(cr, x, y);
            // A lone point: a closed empty path, which the round cap draws as a dot.
            if (i + 1 >= g.count || font->points[g.first + i + 1].x == pen_up) cairo_close_path(cr);
        }
        pen_down = true;
    }
    cairo_stroke(cr);
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t stroke_glyph_index(cairo_scaled_font_t*, unsigned long unicode,
                                  unsigned long* index) {
    *index = unicode >= StrokeFont::first_char &&
                     unicode < StrokeFont::first_char + StrokeFont::glyph_count
                 ? unicode - StrokeFont::first_char
                 : 0;  // the blank
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t stroke_font_init(cairo_scaled_font_t*, cairo_t*, cairo_font_extents_t* extents) {
    // From the cap top to the foot of the descenders, 28 units of 21.
    extents->ascent = 1.0;
    extents->descent = 7.0 / font_metrics::cap_height;
    extents->height = extents->ascent + extents->descent;
    extents->max_x_advance = 2.0;
    return CAIRO_STATUS_SUCCESS;
}

// One face per stroked font for the whole run; the faces never go away.
cairo_font_face_t* stroke_face(const StrokeFont& font) {
    cairo_font_face_t* face = cairo_user_font_face_create();
    cairo_user_font_face_set_init_func(face, stroke_font_init);
    cairo_user_font_face_set_render_glyph_func(face, render_stroke_glyph);
    cairo_user_font_face_set_unicode_to_glyph_func(face, stroke_glyph_index);
    cairo_font_face_set_user_data(face, &stroke_font_key, const_cast<StrokeFont*>(&font), nullptr);
    return face;
}

struct Faces {
    cairo_font_face_t* triplex = stroke_face(triplex_stroke_font);
    cairo_font_face_t* small = stroke_face(small_stroke_font);
};

void use(cairo_t* cr, Colour c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void draw_text(cairo_t* cr, const Faces& faces, const TextItem& t) {
    use(cr, t.colour);
    if (is_stroked(t.role)) {
        cairo_set_font_face(cr, t.role == FontRole::caption ? faces.small : faces.triplex);
        cairo_set_font_size(cr, t.size);
    } else {
        cairo_select_font_face(
            cr, value_face, CAIRO_FONT_SLANT_NORMAL,
            t.role == FontRole::value_bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, t.size);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, t.text.c_str(), &extents);
        if (t.max_width > 0 && extents.x_advance > t.max_width)
            cairo_set_font_size(cr, t.size * t.max_width / extents.x_advance);
    }
    cairo_move_to(cr, t.x, t.baseline);
    cairo_show_text(cr, t.text.c_str());
}

void draw_page(cairo_t* cr, const Faces& faces, const Page& page) {
    for (const BoxItem& b : page.boxes) {
        use(cr, b.colour);
        cairo_rectangle(cr, b.x, b.y, b.w, b.h);
        if (b.filled) {
            cairo_fill(cr);
        } else {
            cairo_set_line_width(cr, b.line_width);
            cairo_stroke(cr);
        }
    }
    for (const LineItem& l : page.lines) {
        use(cr, l.colour);
        cairo_set_line_width(cr, l.width);
        cairo_move_to(cr, l.x1, l.y1);
        cairo_line_to(cr, l.x2, l.y2);
        cairo_stroke(cr);
    }
    for (const TextItem& t : page.texts) draw_text(cr, faces, t);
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

std::string sheet_pdf(const SheetLayout& layout) {
    static const Faces faces;
    std::string bytes;
    {
        std::unique_ptr<cairo_surface_t, SurfaceFree> surface(cairo_pdf_surface_create_for_stream(
            append_to_string, &bytes, layout.width, layout.height));
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                       layout.title.c_str());
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR,
                                       layout.creator.c_str());
        // No creation date: the same character gives the same bytes.
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, "");
        std::unique_ptr<cairo_t, ContextFree> context(cairo_create(surface.get()));
        cairo_t* cr = context.get();
        for (const Page& page : layout.pages) {
            draw_page(cr, faces, page);
            cairo_show_page(cr);
        }
        const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
        context.reset();
        cairo_surface_finish(surface.get());
        if (!drawn || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    }
    return bytes;
}

std::string character_sheet_pdf(const CharacterRecord& record) {
    return sheet_pdf(make_sheet_layout(record));
}

}  // namespace vellamor
