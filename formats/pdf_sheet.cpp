/*
 * Turns a laid-out character sheet into the bytes of a PDF file. sheet_pdf first reserves numbers
 * for the shared objects, so that a page can refer to fonts not yet written. It then draws each
 * page through page_content, which also marks in `used` the stroked glyphs it meets. Only after
 * the last page are the two Type 3 fonts written, since they hold just the marked glyphs. Document
 * gathers the output and the byte offset of each object, so objects may be written in any order
 * before finish closes the file with its offset table and trailer.
 */
#include "formats/pdf_sheet.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/deflate.h"
#include "platform/fonts/font_metrics.h"
#include "platform/fonts/stroke_font.h"

// The sheet is written as PDF by hand: the document is small and always has
// the same shape, so a general drawing library would spend most of its time
// on work this sheet never needs. The stroked captions are Type 3 fonts whose
// glyphs are the stroke fonts' own strokes, so the captions are real text with
// the program's look; each glyph's program is built and compressed once a run
// and written once a document. The values are in the standard Helvetica
// faces, which every PDF reader has, so nothing is embedded.

namespace vellamor {

namespace {

using namespace sheet_layout;

// Each number is followed by a space, the last one too, so a caller can append a PDF operator
// straight after. The page box in sheet_pdf relies on that last space.
void append_numbers(std::string& out, std::initializer_list<double> values) {
    for (const double v : values) {
        append_number(out, v);
        out.push_back(' ');
    }
}

std::string deflated(std::string_view data) {
    return zlib_compressed(data);
}

// ---- The stroked fonts as Type 3 fonts ----------------------------------

// Glyph space is the stroke font's units with y turned upward and the base
// line at 0; the font matrix makes the font size the capital letters' height.
constexpr int baseline_units = font_metrics::cap_top + font_metrics::cap_height;

// One glyph's program, compressed, its advance and its ink's bounds.
struct Type3Glyph {
    std::string stream;
    int advance = 0;
    // The bounds as make_glyph returns them, already widened by 2 units on each side for the pen.
    int low_x = 0, low_y = 0, high_x = 0, high_y = 0;
};

// Walks the glyph's points, where an x of pen_up lifts the pen and is not a point itself. The
// first point after a lift becomes a move and the following ones lines: A, B, lift, C gives "A m,
// B l, C m, C l", the last pair being the dot for a lone point.
Type3Glyph make_glyph(const StrokeGlyph& g, const StrokePoint* points) {
    int low_x = 0, low_y = 0, high_x = 0, high_y = 0;
    std::string path;
    // `any` tells whether a point has been seen. The first one sets the bounds outright, so that
    // the starting zeros don't stretch the box to the origin.
    bool pen_down = false, any = false;
    for (int i = 0; i < g.count; ++i) {
        const StrokePoint p = points[g.first + i];
        if (p.x == pen_up) {
            pen_down = false;
            continue;
        }
        // x counts from the glyph's left edge, as the advance does. y is turned over: a point on
        // the base line gives 0, one at the capitals' top gives cap_height, and one below the base
        // line is negative.
        const int x = p.x - g.left, y = baseline_units - p.y;
        low_x = any ? std::min(low_x, x) : x, high_x = any ? std::max(high_x, x) : x;
        low_y = any ? std::min(low_y, y) : y, high_y = any ? std::max(high_y, y) : y;
        any = true;
        path += std::to_string(x) + ' ' + std::to_string(y) + (pen_down ? " l\n" : " m\n");
        // A lone point: a line of no length, which the round cap draws as a dot.
        if (!pen_down && (i + 1 >= g.count || points[g.first + i + 1].x == pen_up))
            path += std::to_string(x) + ' ' + std::to_string(y) + " l\n";
        pen_down = true;
    }
    const int advance = g.right - g.left;
    // The bounding box takes in the pen's width (1.7 units) all round.
    std::string program = std::to_string(advance) + " 0 " + std::to_string(low_x - 2) + ' ' +
                          std::to_string(low_y - 2) + ' ' + std::to_string(high_x + 2) + ' ' +
                          std::to_string(high_y + 2) + " d1\n";
    // A glyph without points, such as a blank, keeps only the d1 line: it moves the text on by its
    // advance and draws nothing.
    if (any) program += "1.7 w 1 J 1 j\n" + path + "S\n";
    return {deflated(program), advance, low_x - 2, low_y - 2, high_x + 2, high_y + 2};
}

struct Type3Font {
    std::array<Type3Glyph, StrokeFont::glyph_count> glyphs;
    std::string bbox;  // all the glyphs' bounds, "llx lly urx ury"
};

// Builds every glyph and joins their bounds into the font's box. The bounds start from 0, so the
// box takes in the origin as well.
Type3Font make_font(const StrokeFont& stroke_font) {
    Type3Font font;
    int low_x = 0, low_y = 0, high_x = 0, high_y = 0;
    for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
        Type3Glyph& g = font.glyphs[i] = make_glyph(stroke_font.glyphs[i], stroke_font.points);
        low_x = std::min(low_x, g.low_x), low_y = std::min(low_y, g.low_y);
        high_x = std::max(high_x, g.high_x), high_y = std::max(high_y, g.high_y);
    }
    font.bbox = std::to_string(low_x) + ' ' + std::to_string(low_y) + ' ' + std::to_string(high_x) +
                ' ' + std::to_string(high_y);
    return font;
}

// Both fonts are built at the first call, whichever is asked for, and live until the program ends,
// so the reference stays valid. Every role but the caption gets the triplex font.
const Type3Font& type3_font(FontRole role) {
    static const Type3Font triplex = make_font(triplex_stroke_font);
    static const Type3Font small = make_font(small_stroke_font);
    return role == FontRole::caption ? small : triplex;
}

// Takes an unsigned char because a plain char may be negative for bytes above 127. The result is
// always a valid index into a font's glyphs.
int glyph_index(unsigned char ch) {
    return ch >= StrokeFont::first_char && ch < StrokeFont::first_char + StrokeFont::glyph_count
               ? ch - StrokeFont::first_char
               : 0;  // the blank
}

// ---- The value faces: Helvetica in the Windows Latin encoding -----------

// The Windows Latin byte of a code point, or '?' where the encoding has none.
unsigned char win_ansi(char32_t c) {
    // In these two ranges the encoding's byte equals the code point. Control characters and 127 to
    // 159 fall through to the switch, which has no case for them, and become '?'.
    if (c >= 32 && c < 127) return static_cast<unsigned char>(c);
    if (c >= 0xa0 && c <= 0xff) return static_cast<unsigned char>(c);
    switch (c) {
        case 0x20ac:
            return 0x80;
        case 0x0192:
            return 0x83;
        case 0x2022:
            return 0x95;
        case 0x2013:
            return 0x96;
        case 0x2014:
            return 0x97;
        case 0x2018:
            return 0x91;
        case 0x2019:
            return 0x92;
        case 0x201c:
            return 0x93;
        case 0x201d:
            return 0x94;
        case 0x2026:
            return 0x85;
        default:
            return '?';
    }
}

std::string to_win_ansi(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells the length of the UTF-8 sequence, and the mask below keeps its
        // payload bits: 5, 4 or 3 for two, three or four bytes. For "é", C3 A9, the lead gives 3,
        // and (3 << 6) | 0x29 is E9.
        const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3f >> (length - 1));
        // The second test keeps a sequence cut off by the end of the text from being read past it.
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
        out.push_back(static_cast<char>(win_ansi(c)));
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Brackets and backslashes would end or change a PDF string, so each gets a backslash before it:
// a(b becomes (a\(b). Other bytes go in as they are, already in the font's encoding.
void append_pdf_string(std::string& out, std::string_view bytes) {
    out.push_back('(');
    for (const char c : bytes) {
        if (c == '(' || c == ')' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    out.push_back(')');
}

// A text string of the document information: UTF-16 with its byte-order mark.
void append_text_string(std::string& out, std::string_view utf8) {
    static constexpr char hex[] = "0123456789ABCDEF";
    out += "<FEFF";
    // Writes one 16-bit unit as four hex digits, high digit first, in keeping with the FEFF mark.
    // "é" as a whole text gives <FEFF00E9>.
    auto unit = [&](unsigned v) {
        for (int shift = 12; shift >= 0; shift -= 4) out.push_back(hex[(v >> shift) & 15]);
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3f >> (length - 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
        // Code points beyond 16 bits become a surrogate pair. For U+1F600 the rest after taking
        // off 0x10000 is F600, whose upper ten bits give D83D and lower ten DE00.
        if (c >= 0x10000) {
            unit(0xd800 + ((c - 0x10000) >> 10));
            unit(0xdc00 + ((c - 0x10000) & 0x3ff));
        } else {
            unit(c);
        }
        i += static_cast<std::size_t>(length);
    }
    out.push_back('>');
}

// ---- The document --------------------------------------------------------

class Document {
  public:
    // Reserves an object number.
    int reserve() {
        // The offset stays 0 until object() or stream() writes the object, so every reserved
        // number has to be written before finish(). The first number given out is 1.
        offsets_.push_back(0);
        return static_cast<int>(offsets_.size()) - 1;
    }

    void object(int number, std::string_view body) {
        offsets_[static_cast<std::size_t>(number)] = out_.size();
        out_ += std::to_string(number);
        out_ += " 0 obj\n";
        out_ += body;
        out_ += "\nendobj\n";
    }

    // A stream already compressed with zlib.
    void stream(int number, std::string_view compressed, std::string_view extra = {}) {
        // The offset is taken before the object's first byte is appended, as the table must point
        // at its number.
        offsets_[static_cast<std::size_t>(number)] = out_.size();
        out_ += std::to_string(number);
        out_ += " 0 obj\n<< /Length ";
        // The length counts the compressed bytes alone, not the line end put before "endstream".
        out_ += std::to_string(compressed.size());
        out_ += " /Filter /FlateDecode";
        out_ += extra;
        out_ += " >>\nstream\n";
        out_ += compressed;
        out_ += "\nendstream\nendobj\n";
    }

    std::string finish(int catalog, int info) {
        // Closes the file; to be called last and once, as it moves the output away. The table's
        // own position is taken before anything is appended, for startxref.
        const std::size_t xref = out_.size();
        // Entry 0 is the head of the free list, which the format demands, so the loop starts at 1
        // while the counts here and in /Size include it.
        out_ += "xref\n0 " + std::to_string(offsets_.size()) + "\n0000000000 65535 f \n";
        for (std::size_t i = 1; i < offsets_.size(); ++i) {
            std::string digits = std::to_string(offsets_[i]);
            // Readers find an entry by its position, so each must be exactly 20 bytes: offset 1234
            // becomes "0000001234 00000 n " and a line end.
            std::string entry = std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
            out_ += entry;
        }
        out_ += "trailer\n<< /Size " + std::to_string(offsets_.size()) + " /Root " +
                std::to_string(catalog) + " 0 R /Info " + std::to_string(info) +
                " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        return std::move(out_);
    }

  private:
    // The header is already in the output when the first object is written, so offsets count from
    // the start of the file. The four bytes above 127 in the second line mark the file as binary
    // for programs that transfer it.
    std::string out_ = "%PDF-1.5\n%\xe2\xe3\xcf\xd3\n";
    // Indexed by object number; the 0 at the front stands for object 0, which is never written.
    std::vector<std::size_t> offsets_{0};
};

std::string ref(int number) {
    return std::to_string(number) + " 0 R";
}

// PDF keeps separate colours for filling and stroking: "rg" sets the first, "RG" the second.
void set_colour(std::string& out, Colour c, bool stroking_too) {
    append_numbers(out, {c.r, c.g, c.b});
    out += "rg\n";
    if (stroking_too) {
        append_numbers(out, {c.r, c.g, c.b});
        out += "RG\n";
    }
}

// The font resource names: /H regular, /HB bold, /T triplex, /S small.
const char* resource_name(FontRole role) {
    // The names must match the /Font resources that sheet_pdf gives each page.
    switch (role) {
        case FontRole::title:
        case FontRole::heading:
            return "/T";
        case FontRole::caption:
            return "/S";
        case FontRole::value:
            return "/H";
        case FontRole::value_bold:
            return "/HB";
    }
    return "/H";
}

// A page's drawing, in PDF's own coordinates (y upward from the foot).
std::string page_content(const Page& page, double height,
                         std::array<bool, StrokeFont::glyph_count> (&used)[2]) {
    std::string out;
    // Later drawing covers earlier, so the boxes come first, then the lines, and the texts on top.
    // Each item sets its own colour and width and depends on nothing left by the one before.
    for (const BoxItem& b : page.boxes) {
        set_colour(out, b.colour, !b.filled);
        if (b.filled) {
            // The layout gives a box's top edge measured downward, PDF wants its lower edge
            // measured upward. On a page 800 high, a box at y 100 with height 20 starts at 680.
            append_numbers(out, {b.x, height - b.y - b.h, b.w, b.h});
            out += "re f\n";
        } else {
            append_number(out, b.line_width);
            out += " w ";
            append_numbers(out, {b.x, height - b.y - b.h, b.w, b.h});
            out += "re S\n";
        }
    }
    for (const LineItem& l : page.lines) {
        set_colour(out, l.colour, true);
        append_number(out, l.width);
        out += " w ";
        append_numbers(out, {l.x1, height - l.y1});
        out += "m ";
        append_numbers(out, {l.x2, height - l.y2});
        out += "l S\n";
    }
    for (const TextItem& t : page.texts) {
        const bool stroked = is_stroked(t.role);
        std::string bytes;
        double size = t.size;
        if (stroked) {
            // Index 0 is the triplex font and 1 the small one; sheet_pdf passes the marks on in
            // that order.
            auto& marks = used[t.role == FontRole::caption ? 1 : 0];
            for (const char c : t.text) {
                const int index = glyph_index(static_cast<unsigned char>(c));
                marks[static_cast<std::size_t>(index)] = true;
                // The code is made from the index again, so a character the font lacks is written
                // as its first character, the same glyph that was just marked.
                bytes.push_back(static_cast<char>(index + StrokeFont::first_char));
            }
        } else {
            bytes = to_win_ansi(t.text);
            const double w = value_width(t.role, t.text, size);
            // A value too wide for its place gets a smaller size in proportion: 120 wide at size
            // 10 with room for 90 gives 7.5. A max_width of 0 sets no limit.
            if (t.max_width > 0 && w > t.max_width) size *= t.max_width / w;
        }
        // The stroked glyphs' programs end in a stroke, so they need the stroking colour too;
        // Helvetica is only filled.
        set_colour(out, t.colour, stroked);
        out += "BT ";
        out += resource_name(t.role);
        out.push_back(' ');
        append_number(out, size);
        out += " Tf ";
        append_numbers(out, {t.x, height - t.baseline});
        out += "Td ";
        append_pdf_string(out, bytes);
        out += " Tj ET\n";
    }
    return out;
}

// Both Type 3 fonts map their codes 32-126 to the same characters.
constexpr std::string_view ascii_to_unicode =
    "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
    "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
    "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
    "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n"
    "1 beginbfrange\n<20> <7E> <0020>\nendbfrange\n"
    "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";

// Writes a Type 3 font holding the glyphs the pages use.
void write_type3_font(Document& doc, int number, int to_unicode, const Type3Font& font,
                      const std::array<bool, StrokeFont::glyph_count>& used) {
    // Finds the first and last glyph used, as the font covers one unbroken run of codes. With none
    // used it covers only code 32, at width 0, and the object is still complete.
    int first = -1, last = 0;
    for (int i = 0; i < StrokeFont::glyph_count; ++i)
        if (used[static_cast<std::size_t>(i)]) {
            if (first < 0) first = i;
            last = i;
        }
    if (first < 0) first = 0;
    std::string procs = "<<", widths = "[", differences = "[" + std::to_string(first + 32);
    for (int i = first; i <= last; ++i) {
        const Type3Glyph& g = font.glyphs[static_cast<std::size_t>(i)];
        const bool shown = used[static_cast<std::size_t>(i)];
        // The widths need an entry for each code from first to last, used or not. If only glyphs
        // 33 and 35 are used, the codes run from 65 to 67 with widths [a 0 c], and only /g33 and
        // /g35 get a program.
        widths += ' ' + std::to_string(shown ? g.advance : 0);
        differences += " /g" + std::to_string(i);
        if (!shown) continue;
        const int proc = doc.reserve();
        doc.stream(proc, g.stream);
        procs += " /g" + std::to_string(i) + ' ' + ref(proc);
    }
    char unit[32];
    *std::to_chars(unit, unit + sizeof unit - 1, 1.0 / font_metrics::cap_height).ptr = '\0';
    doc.object(number, "<< /Type /Font /Subtype /Type3 /FontBBox [" + font.bbox +
                           "] /FontMatrix [" + unit + " 0 0 " + unit + " 0 0] /CharProcs " + procs +
                           " >> /Encoding << /Type /Encoding /Differences " + differences +
                           " ] >> /FirstChar " + std::to_string(first + 32) + " /LastChar " +
                           std::to_string(last + 32) + " /Widths " + widths + " ] /ToUnicode " +
                           ref(to_unicode) + " /Resources << >> >>");
}

}  // namespace

// Returns an empty string if a page's drawing can't be compressed.
std::string sheet_pdf(const SheetLayout& layout) {
    Document doc;
    // The order here only settles the numbers; the objects themselves are written further down.
    const int catalog = doc.reserve(), pages = doc.reserve(), info = doc.reserve();
    const int helvetica = doc.reserve(), helvetica_bold = doc.reserve();
    const int triplex = doc.reserve(), small = doc.reserve(), to_unicode = doc.reserve();

    std::array<bool, StrokeFont::glyph_count> used[2] = {};
    std::string kids;
    for (const Page& page : layout.pages) {
        const int page_object = doc.reserve(), content = doc.reserve();
        const std::string compressed = deflated(page_content(page, layout.height, used));
        // Even a page with nothing on it compresses to some bytes, so an empty result means
        // failure.
        if (compressed.empty()) return {};
        doc.stream(content, compressed);
        std::string box = "[0 0 ";
        append_numbers(box, {layout.width, layout.height});
        // Puts the bracket in place of the space append_numbers left: "[0 0 612 792 " ends as "[0
        // 0 612 792]".
        box.back() = ']';
        doc.object(page_object, "<< /Type /Page /Parent " + ref(pages) + " /MediaBox " + box +
                                    " /Contents " + ref(content) + " /Resources << /Font << /H " +
                                    ref(helvetica) + " /HB " + ref(helvetica_bold) + " /T " +
                                    ref(triplex) + " /S " + ref(small) + " >> >> >>");
        kids += ref(page_object) + ' ';
    }
    // Written after the loop because only now are all the pages' numbers known; the pages already
    // name it as their parent by its reserved number.
    doc.object(pages, "<< /Type /Pages /Kids [" + kids + "] /Count " +
                          std::to_string(layout.pages.size()) + " >>");
    doc.object(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " /Lang (en) >>");
    std::string meta = "<< /Title ";
    append_text_string(meta, layout.title);
    meta += " /Creator ";
    append_text_string(meta, layout.creator);
    meta += " /Producer ";
    append_text_string(meta, layout.creator);
    meta += " >>";
    doc.object(info, meta);
    doc.object(helvetica,
               "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    doc.object(helvetica_bold,
               "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold "
               "/Encoding /WinAnsiEncoding >>");
    static const std::string cmap = deflated(ascii_to_unicode);
    doc.stream(to_unicode, cmap);
    // Has to come after the page loop: until then `used` is incomplete, and a glyph left unmarked
    // would have no program in the font.
    write_type3_font(doc, triplex, to_unicode, type3_font(FontRole::title), used[0]);
    write_type3_font(doc, small, to_unicode, type3_font(FontRole::caption), used[1]);
    return doc.finish(catalog, info);
}

std::string character_sheet_pdf(const CharacterRecord& record, RuleSet rules) {
    // A bare record is first made into a PlayCharacter with make_choices off, then takes the same
    // way as one passed in ready.
    PlayChoices derived_only;
    derived_only.make_choices = false;
    return character_sheet_pdf(make_play_character(record, rules, derived_only));
}

std::string character_sheet_pdf(const PlayCharacter& play) {
    return sheet_pdf(make_sheet_layout(play));
}

}  // namespace vellamor
