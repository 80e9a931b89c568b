/*
 * Builds indented JSON by appending to a string the caller owns. The calls share two pieces of
 * state: a stack with one flag per open object or array, telling whether a comma is due, and a
 * mark that a key was just written. before_value consults them ahead of each key and value and so
 * places commas and line breaks. On top of this, leaves turns a flat list of paths into nested
 * objects. Callers must pair each begin with its end.
 */
#include "formats/tabletop/json_writer.h"

#include "formats/tabletop/tabletop_character.h"

namespace vellamor {

namespace {

// The parts are views into path, so its text must outlive them. Without a dot the whole path is
// the one part.
std::vector<std::string_view> split_path(std::string_view path) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t dot = path.find('.');
        parts.push_back(path.substr(0, dot));
        if (dot == std::string_view::npos) return parts;
        path.remove_prefix(dot + 1);
    }
}

}  // namespace

void JsonWriter::newline() {
    out_ += '\n';
    out_.append(first_.size() * 2, ' ');
}

// A value right after its key stays on that line; otherwise a comma is written unless this is the
// first entry at its level.
void JsonWriter::before_value() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
        newline();
    }
}

void JsonWriter::begin_object() {
    before_value();
    out_ += '{';
    first_.push_back(true);
}

void JsonWriter::begin_array() {
    before_value();
    out_ += '[';
    first_.push_back(true);
}

void JsonWriter::end_object() {
    const bool empty = first_.back();
    // Popped before newline, so the bracket is indented like the line that opened it; an empty
    // object closes at once as {}.
    first_.pop_back();
    if (!empty) newline();
    out_ += '}';
}

void JsonWriter::end_array() {
    const bool empty = first_.back();
    first_.pop_back();
    if (!empty) newline();
    out_ += ']';
}

void JsonWriter::key(std::string_view name) {
    before_value();
    quoted(name);
    out_ += ": ";
    after_key_ = true;
}

void JsonWriter::string(std::string_view utf8) {
    before_value();
    quoted(utf8);
}

void JsonWriter::quoted(std::string_view utf8) {
    out_ += '"';
    for (const char ch : utf8) {
        // Through a signed char, UTF-8 bytes from 0x80 up would be negative and be escaped as
        // control characters.
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out_ += '\\';
            out_ += ch;
        } else if (byte < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            out_ += "\\u00";
            out_ += hex[byte >> 4];
            out_ += hex[byte & 15];
        } else {
            out_ += ch;
        }
    }
    out_ += '"';
}

void JsonWriter::value(const JsonScalar& v) {
    before_value();
    if (std::holds_alternative<JsonNull>(v)) {
        out_ += "null";
    } else if (const bool* b = std::get_if<bool>(&v)) {
        out_ += *b ? "true" : "false";
    } else if (const long long* i = std::get_if<long long>(&v)) {
        out_ += std::to_string(*i);
    } else if (const double* d = std::get_if<double>(&v)) {
        out_ += decimal_text(*d);
    } else {
        quoted(std::get<std::string>(v));
    }
}

void JsonWriter::leaves(const std::vector<JsonLeaf>& list) {
    std::vector<std::string_view> open;
    std::string_view array;  // the path of the array being filled, if any
    for (const JsonLeaf& leaf : list) {
        if (!array.empty() && leaf.path != array) {
            end_array();
            array = {};
        }
        if (!array.empty()) {
            value(leaf.value);
            continue;
        }
        const std::vector<std::string_view> parts = split_path(leaf.path);
        std::size_t same = 0;
        while (same < open.size() && same + 1 < parts.size() && open[same] == parts[same]) ++same;
        // With abilities.str open, abilities.dex.score shares one part: str is closed, abilities
        // stays and dex is opened below.
        while (open.size() > same) {
            end_object();
            open.pop_back();
        }
        for (std::size_t i = same; i + 1 < parts.size(); ++i) {
            key(parts[i]);
            begin_object();
            open.push_back(parts[i]);
        }
        std::string_view name = parts.back();
        if (name.ends_with("[]")) {
            name.remove_suffix(2);
            key(name);
            begin_array();
            // Kept with its [] so that the next leaf can be compared by full path.
            array = leaf.path;
        } else {
            key(name);
        }
        value(leaf.value);
    }
    if (!array.empty()) end_array();
    while (!open.empty()) {
        end_object();
        open.pop_back();
    }
}

}  // namespace vellamor
