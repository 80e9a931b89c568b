/*
 * Parses JSON and XML into plain trees that a test can walk with at(), and loads lists of allowed
 * names to hold those trees against. Both readers are recursive descent parsers over a view of the
 * text: i_ is the next byte to read, each parsing method moves it past what it accepted, and a
 * false result unwinds to read(), which then returns nothing. error() is meaningful only after
 * such a failure. Use a reader for one read(), as neither the position nor the error is reset.
 */
#pragma once
// Strict little readers of the tabletop documents for the tests: a JSON
// reader that refuses anything JSON does not allow (trailing commas, raw
// control codes, bad escapes, repeated keys), and an XML reader for the
// subset the exports write (declaration, elements, attributes, character
// data and references), reading ISO-8859-1 bytes as the declaration says.

#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vellamor::testing {

// One node of the tree, owning everything below it. `kind` says which of the other fields counts,
// the rest keeping their defaults; members stay in the order of the document.
struct Json {
    enum class Kind { null, boolean, number, string, array, object } kind = Kind::null;
    bool boolean = false;
    double number = 0;
    bool integer = false;  // the number was written without fraction or exponent
    std::string text;
    std::vector<Json> items;
    std::vector<std::pair<std::string, Json>> members;

    // Anything but an object has no members and so gives nullptr, which lets at() step through a
    // value of the wrong kind without a check.
    const Json* find(std::string_view key) const {
        for (const auto& [k, v] : members)
            if (k == key) return &v;
        return nullptr;
    }
    // The member at a dotted path, or nullptr.
    const Json* at(std::string_view path) const {
        // For "a.b" the first round finds a and leaves "b", the second finds b and leaves nothing.
        // An empty path gives this node itself, and a step that is missing ends the loop with
        // nullptr.
        const Json* j = this;
        while (j != nullptr && !path.empty()) {
            const std::size_t dot = path.find('.');
            j = j->find(path.substr(0, dot));
            path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
        }
        return j;
    }
};

class JsonReader {
  public:
    // The reader keeps a view of the text, which must outlive it.
    explicit JsonReader(const std::string& text) : s_(text) {}
    // Refuses a temporary string at compile time: it would be gone after the statement, leaving s_
    // pointing at freed bytes.
    explicit JsonReader(std::string&&) = delete;

    // The document, or nothing with error() saying what is wrong where.
    std::optional<Json> read() {
        Json j;
        if (!value(j, 0)) return std::nullopt;
        space();
        if (i_ != s_.size()) {
            fail("text after the document");
            return std::nullopt;
        }
        return j;
    }
    const std::string& error() const { return error_; }

  private:
    // Keeps the first message only. A failure inside string() is followed by "a key expected" from
    // value(), which must not hide the closer cause. The false returned lets callers fail and
    // return in one statement.
    bool fail(const std::string& what) {
        if (error_.empty()) error_ = what + " at byte " + std::to_string(i_);
        return false;
    }
    void space() {
        while (i_ < s_.size() &&
               (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t'))
            ++i_;
    }
    // substr stops at the end of the text, so a cut-off "tru" compares unequal and nothing is read
    // past the end. i_ moves only on a match, which lets value() try one word after another.
    bool literal(std::string_view word) {
        if (s_.substr(i_, word.size()) != word) return false;
        i_ += word.size();
        return true;
    }
    // Both callers make sure that i_ is inside the text. Bytes from 0x80 up are copied as they
    // stand, so UTF-8 passes through unchanged.
    bool string(std::string& out) {
        if (s_[i_] != '"') return fail("a string expected");
        ++i_;
        while (i_ < s_.size() && s_[i_] != '"') {
            const auto ch = static_cast<unsigned char>(s_[i_]);
            if (ch < 0x20) return fail("a raw control code in a string");
            if (ch != '\\') {
                out += s_[i_++];
                continue;
            }
            // A backslash as the last byte leaves the loop and is reported below as an unended
            // string.
            if (++i_ >= s_.size()) break;
            const char e = s_[i_++];
            // The two strings run in step: the letter at index k of `simple` stands for the byte
            // at index k of `meaning`. The letter n is at 5, and so is the newline.
            const std::string_view simple = "\"\\/bfnrt", meaning = "\"\\/\b\f\n\r\t";
            if (const std::size_t k = simple.find(e); k != std::string_view::npos) {
                out += meaning[k];
            } else if (e == 'u' && i_ + 4 <= s_.size()) {
                unsigned cp = 0;
                const auto r = std::from_chars(s_.data() + i_, s_.data() + i_ + 4, cp, 16);
                // from_chars stops at the first character that is no hex digit, so ending short of
                // four digits means a bad escape, as in 12G4. An unsigned target takes no minus
                // sign either.
                if (r.ptr != s_.data() + i_ + 4) return fail("a bad \\u escape");
                i_ += 4;
                // The escape becomes one, two or three bytes of UTF-8: 00e9 gives C3 A9. Four hex
                // digits cannot exceed FFFF, so a fourth byte is never needed.
                if (cp < 0x80) {
                    out += static_cast<char>(cp);
                } else if (cp < 0x800) {
                    out += static_cast<char>(0xC0 | (cp >> 6));
                    out += static_cast<char>(0x80 | (cp & 0x3F));
                } else {
                    out += static_cast<char>(0xE0 | (cp >> 12));
                    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                    out += static_cast<char>(0x80 | (cp & 0x3F));
                }
            } else {
                return fail("a bad escape");
            }
        }
        if (i_ >= s_.size()) return fail("an unended string");
        ++i_;
        return true;
    }
    // Reads one value and leaves i_ just behind it. `j` must be fresh, since texts, items and
    // members are added to what it holds. `depth` counts the arrays and objects around the value,
    // 0 for the document itself; the limit bounds the recursion.
    bool value(Json& j, int depth) {
        if (depth > 64) return fail("too deep");
        space();
        if (i_ >= s_.size()) return fail("a value expected");
        const char c = s_[i_];
        if (c == '{') {
            j.kind = Json::Kind::object;
            ++i_;
            space();
            // The empty object has to be taken here, because the loop insists on a key. That is
            // also what refuses a trailing comma: a brace after it is not a key.
            if (i_ < s_.size() && s_[i_] == '}') return ++i_, true;
            // One set for each object, so a nested object may use a key of the one around it
            // again.
            std::set<std::string> keys;
            for (;;) {
                space();
                std::string key;
                if (i_ >= s_.size() || !string(key)) return fail("a key expected");
                if (!keys.insert(key).second) return fail("the key " + key + " twice");
                space();
                if (i_ >= s_.size() || s_[i_] != ':') return fail("':' expected");
                ++i_;
                Json v;
                if (!value(v, depth + 1)) return false;
                j.members.emplace_back(key, std::move(v));
                space();
                if (i_ < s_.size() && s_[i_] == ',') {
                    ++i_;
                    continue;
                }
                if (i_ < s_.size() && s_[i_] == '}') return ++i_, true;
                return fail("',' or '}' expected");
            }
        }
        if (c == '[') {
            j.kind = Json::Kind::array;
            ++i_;
            space();
            if (i_ < s_.size() && s_[i_] == ']') return ++i_, true;
            for (;;) {
                // After a comma a value must follow: in [1,] the bracket reaches value(), which
                // finds no digit there and reports a bad number.
                Json v;
                if (!value(v, depth + 1)) return false;
                j.items.push_back(std::move(v));
                space();
                if (i_ < s_.size() && s_[i_] == ',') {
                    ++i_;
                    continue;
                }
                if (i_ < s_.size() && s_[i_] == ']') return ++i_, true;
                return fail("',' or ']' expected");
            }
        }
        if (c == '"') {
            j.kind = Json::Kind::string;
            return string(j.text);
        }
        if (literal("true") || literal("false")) {
            j.kind = Json::Kind::boolean;
            // literal() has already moved i_ past the word, so its last two letters tell which it
            // was: "ue" for true, "se" for false.
            j.boolean = s_[i_ - 1] == 'e' && s_[i_ - 2] == 'u';
            return true;
        }
        // `kind` is null from the start, so there is nothing to set.
        if (literal("null")) return true;
        // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
        const std::size_t start = i_;
        if (s_[i_] == '-') ++i_;
        const std::size_t digits = i_;
        while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
        // Refuses a run without digits, such as a lone minus or a stray letter, and a leading
        // zero, as in 007. In 0.5 the run is just "0", which passes.
        if (i_ == digits || (s_[digits] == '0' && i_ - digits > 1)) return fail("a bad number");
        // Holds until a fraction or an exponent clears it, so 1.0 and 1e3 are not integers here,
        // whole as their values are.
        j.integer = true;
        if (i_ < s_.size() && s_[i_] == '.') {
            j.integer = false;
            const std::size_t f = ++i_;
            while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
            if (i_ == f) return fail("a bad fraction");
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            j.integer = false;
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            const std::size_t f = i_;
            while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
            if (i_ == f) return fail("a bad exponent");
        }
        j.kind = Json::Kind::number;
        // stod needs a terminated string, which a view does not promise, hence the copy. The
        // checks above have already turned away forms that stod alone would accept, such as "inf"
        // or hexadecimal.
        j.number = std::stod(std::string(s_.substr(start, i_ - start)));
        return true;
    }

    std::string_view s_;
    std::size_t i_ = 0;
    std::string error_;
};

struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;
    std::string text;  // the character data directly inside, as UTF-8

    // Gives the first child of that name; further ones, as in a list of like elements, have to be
    // found by going through `children`.
    const XmlElement* child(std::string_view n) const {
        for (const XmlElement& c : children)
            if (c.name == n) return &c;
        return nullptr;
    }
    // The element at a slash-separated path, or nullptr.
    const XmlElement* at(std::string_view path) const {
        const XmlElement* e = this;
        while (e != nullptr && !path.empty()) {
            const std::size_t slash = path.find('/');
            e = e->child(path.substr(0, slash));
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        }
        return e;
    }
};

class XmlReader {
  public:
    // The reader keeps a view of the bytes, which must outlive it.
    explicit XmlReader(const std::string& bytes) : s_(bytes) {}
    explicit XmlReader(std::string&&) = delete;

    // The root element, or nothing with error() saying what is wrong where.
    std::optional<XmlElement> read() {
        const std::string_view declaration = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>";
        // Compared byte for byte, quotes and case included, with the same declaration that
        // XmlWriter's constructor writes.
        if (s_.substr(0, declaration.size()) != declaration) {
            error_ = "no ISO-8859-1 declaration";
            return std::nullopt;
        }
        i_ = declaration.size();
        space();
        XmlElement root;
        if (!element(root, 0)) return std::nullopt;
        space();
        if (i_ != s_.size()) {
            fail("text after the root element");
            return std::nullopt;
        }
        return root;
    }
    const std::string& error() const { return error_; }

  private:
    bool fail(const std::string& what) {
        if (error_.empty()) error_ = what + " at byte " + std::to_string(i_);
        return false;
    }
    void space() {
        while (i_ < s_.size() &&
               (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t'))
            ++i_;
    }
    // A colon does not belong to a name here, so a prefixed name such as a:b fails.
    static bool name_char(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_' || c == '.';
    }
    // Takes the longest run of name characters and may return an empty string, which callers
    // refuse where a name is required.
    std::string name() {
        const std::size_t start = i_;
        while (i_ < s_.size() && name_char(s_[i_])) ++i_;
        return std::string(s_.substr(start, i_ - start));
    }
    // U+00C4 becomes C3 84 and U+20AC becomes E2 82 AC. Unlike a four-digit JSON escape, an XML
    // reference can go beyond FFFF, hence the branch of four bytes.
    static void utf8(std::string& out, unsigned long cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    // Character data up to `end`, references resolved; a raw '<' or a bare '&' fails.
    bool characters(std::string& out, char end) {
        // Stops on `end` without consuming it. Running out of bytes also returns true, so both
        // callers check for that themselves.
        while (i_ < s_.size() && s_[i_] != end) {
            const char c = s_[i_];
            // Can happen only in an attribute value: in an element's content `end` is '<' itself,
            // and the loop has stopped by then.
            if (c == '<') return fail("a raw '<'");
            if (c != '&') {
                utf8(out, static_cast<unsigned char>(c));  // ISO-8859-1: byte = code point
                ++i_;
                continue;
            }
            const std::size_t semi = s_.find(';', i_);
            // The longest reference to a valid code point without leading zeros, #1114111, puts
            // the semicolon 9 bytes after the '&'. The limit keeps a bare '&' from pairing with a
            // semicolon far behind it.
            if (semi == std::string_view::npos || semi - i_ > 10) return fail("a bare '&'");
            const std::string_view ref = s_.substr(i_ + 1, semi - i_ - 1);
            static const std::map<std::string_view, char> named{
                {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
            if (const auto n = named.find(ref); n != named.end()) {
                out += n->second;
            } else if (ref.size() > 1 && ref[0] == '#') {
                const bool hex = ref[1] == 'x';
                unsigned long cp = 0;
                const auto r = std::from_chars(ref.data() + (hex ? 2 : 1), ref.data() + ref.size(),
                                               cp, hex ? 16 : 10);
                // cp stays 0 when from_chars finds no digits, so the test for 0 also refuses "#x"
                // with nothing after it. 10FFFF is the last code point of Unicode.
                if (r.ptr != ref.data() + ref.size() || cp == 0 || cp > 0x10FFFF)
                    return fail("a bad character reference");
                utf8(out, cp);
            } else {
                return fail("an unknown entity");
            }
            i_ = semi + 1;
        }
        return true;
    }
    // Begins on the '<' of the start tag and ends just behind the element. The first loop reads
    // attributes until the tag closes, the second alternates text and children until the end tag.
    bool element(XmlElement& e, int depth) {
        if (depth > 64) return fail("too deep");
        if (i_ >= s_.size() || s_[i_] != '<') return fail("'<' expected");
        ++i_;
        e.name = name();
        if (e.name.empty() || (e.name[0] >= '0' && e.name[0] <= '9') || e.name[0] == '-')
            return fail("a bad element name");
        for (;;) {
            space();
            if (i_ >= s_.size()) return fail("an unended tag");
            // An element closed this way has no content and no end tag, so the second loop must
            // not run.
            if (s_[i_] == '/' && s_.substr(i_, 2) == "/>") {
                i_ += 2;
                return true;
            }
            if (s_[i_] == '>') {
                ++i_;
                break;
            }
            const std::string a = name();
            // Name, equals sign and double quote must touch: blanks around the sign or single
            // quotes are refused.
            if (a.empty() || i_ + 1 >= s_.size() || s_[i_] != '=' || s_[i_ + 1] != '"')
                return fail("a bad attribute");
            i_ += 2;
            std::string v;
            if (!characters(v, '"')) return false;
            if (i_ >= s_.size()) return fail("an unended attribute");
            ++i_;
            if (!e.attributes.emplace(a, v).second) return fail("the attribute " + a + " twice");
        }
        for (;;) {
            // The text before, between and after the children is joined in one string, so the line
            // breaks and tabs around child elements end up in it too.
            if (!characters(e.text, '<')) return false;
            if (i_ >= s_.size()) return fail("the element " + e.name + " is not closed");
            if (s_.substr(i_, 2) == "</") {
                i_ += 2;
                // name() reads the longest run, so an end tag "ab" cannot pass for "a".
                if (name() != e.name) return fail("the end tag does not match " + e.name);
                space();
                if (i_ >= s_.size() || s_[i_] != '>') return fail("'>' expected");
                ++i_;
                return true;
            }
            // Added first and filled in place. The reference stays valid through the recursion,
            // which adds only to the child's own list.
            e.children.emplace_back();
            if (!element(e.children.back(), depth + 1)) return false;
        }
    }

    std::string_view s_;
    std::size_t i_ = 0;
    std::string error_;
};

// The names each format defines, from the test data file.
struct TabletopNames {
    std::set<std::string> roll20;
    std::map<std::string, std::set<std::string>> roll20_repeating;  // section -> fields
    std::set<std::string> fantasy_grounds;                          // paths, * for a list entry
    std::set<std::string> foundry_actor;                            // dotted, [] for an entry
    std::map<std::string, std::set<std::string>> foundry_item;      // type (or *) -> fields
    std::map<std::string, std::set<std::string>> foundry_choices;   // field -> values
};

// Each line holds a kind and one or two names, parted by white space: "roll20-repeating S F" adds
// F to the set of section S. A file that cannot be opened gives empty sets and no error.
inline TabletopNames read_tabletop_names(const std::string& path) {
    TabletopNames names;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string kind, a, b;
        // Kinds with a single name leave `b` empty and do not use it. A kind that none of the
        // tests below knows is passed over.
        words >> kind >> a >> b;
        if (kind == "roll20") names.roll20.insert(a);
        if (kind == "roll20-repeating") names.roll20_repeating[a].insert(b);
        if (kind == "fantasygrounds") names.fantasy_grounds.insert(a);
        if (kind == "foundry-actor") names.foundry_actor.insert(a);
        if (kind == "foundry-item") names.foundry_item[a].insert(b);
        if (kind == "foundry-choice") names.foundry_choices[a].insert(b);
    }
    return names;
}

}  // namespace vellamor::testing
