/*
 * Builds an indented XML document directly in a string the caller owns, adding to its end. open_
 * is the stack of elements not yet ended: open pushes a tag, close pops it and writes its end tag,
 * and the stack's size sets the indentation. leaves rests on these, turning a list of paths into
 * nested elements and closing only what the next path does not share. Attribute values and leaf
 * texts go through append_escaped, while tag, attribute and type names are written as given.
 */
#include "formats/tabletop/xml_writer.h"

#include "platform/cp437.h"

namespace vellamor {

namespace {

// The parts are views into `path`, whose text must outlive them. Even an empty path gives one
// (empty) part, so leaves can call parts.back().
std::vector<std::string_view> split_path(std::string_view path) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) return parts;
        path.remove_prefix(slash + 1);
    }
}

}  // namespace

XmlWriter::XmlWriter(std::string& out) : out_(out) {
    out_ += "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n";
}

void XmlWriter::append_escaped(std::string& out, std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = next_utf8_code_point(utf8, i);
        if (cp == '&') {
            out += "&amp;";
        } else if (cp == '<') {
            out += "&lt;";
        } else if (cp == '>') {
            out += "&gt;";
        } else if (cp == '"') {
            out += "&quot;";
        } else if (cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') {
            continue;  // not allowed in XML 1.0, even as a reference
        } else if (cp == 0xFFFE || cp == 0xFFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            continue;
        } else if (cp < 0x100) {
            // ISO-8859-1 numbers its characters as Unicode does: U+00E9 is the byte E9, while
            // U+2019 has to become a reference to 8217.
            out += static_cast<char>(cp);
        } else {
            out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
        }
    }
}

void XmlWriter::indent() {
    out_.append(open_.size(), '\t');
}

void XmlWriter::open(std::string_view tag,
                     const std::vector<std::pair<std::string_view, std::string>>& attributes) {
    indent();
    out_ += '<';
    out_ += tag;
    for (const auto& [name, value] : attributes) {
        out_ += ' ';
        out_ += name;
        out_ += "=\"";
        append_escaped(out_, value);
        out_ += '"';
    }
    out_ += ">\n";
    open_.emplace_back(tag);
}

void XmlWriter::close() {
    // Popped before indenting, so that the end tag lines up with its start tag. An element must be
    // open.
    const std::string tag = std::move(open_.back());
    open_.pop_back();
    indent();
    out_ += "</" + tag + ">\n";
}

void XmlWriter::leaf(std::string_view tag, std::string_view type, std::string_view utf8) {
    indent();
    out_ += '<';
    out_ += tag;
    out_ += " type=\"";
    out_ += type;
    out_ += "\">";
    // Formatted text is one paragraph of the plain text given.
    const bool paragraph = type == "formattedtext";
    if (paragraph) out_ += "<p>";
    append_escaped(out_, utf8);
    if (paragraph) out_ += "</p>";
    out_ += "</";
    out_ += tag;
    out_ += ">\n";
}

void XmlWriter::leaves(const std::vector<XmlLeaf>& list) {
    std::vector<std::string_view> here;
    const std::size_t base = open_.size();
    for (const XmlLeaf& l : list) {
        const std::vector<std::string_view> parts = split_path(l.path);
        // The last part is the leaf itself and is not counted as shared. After a/b/c the path
        // a/d/e gives 1: b is closed, a stays open and d is opened.
        std::size_t same = 0;
        while (same < here.size() && same + 1 < parts.size() && here[same] == parts[same]) ++same;
        while (here.size() > same) {
            close();
            here.pop_back();
        }
        for (std::size_t i = same; i + 1 < parts.size(); ++i) {
            open(parts[i]);
            here.push_back(parts[i]);
        }
        leaf(parts.back(), l.type, l.text);
    }
    while (open_.size() > base) close();
}

}  // namespace vellamor
