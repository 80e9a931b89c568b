#pragma once
// A small XML writer for the tabletop documents. The bytes are ISO-8859-1,
// as the declaration says: a character beyond that set is written as a
// character reference, so any name survives; markup characters are
// escaped, and control codes XML forbids are left out.

#include <string>
#include <string_view>
#include <vector>

namespace vellamor {

// A typed value at a slash-separated path below the element being written
// ("abilities/strength/base").
struct XmlLeaf {
    std::string path;
    std::string_view type;  // "string", "number", "formattedtext", "dice"
    std::string text;       // UTF-8 plain text; formattedtext becomes one <p> of it
};

class XmlWriter {
  public:
    // Writes the declaration.
    explicit XmlWriter(std::string& out);

    // An element with its attributes (name, value pairs), left open.
    void open(std::string_view tag,
              const std::vector<std::pair<std::string_view, std::string>>& attributes = {});
    void close();
    void leaf(std::string_view tag, std::string_view type, std::string_view utf8);
    // Each leaf in its elements, opening and closing them along the paths;
    // leaves that share a path prefix must be adjacent.
    void leaves(const std::vector<XmlLeaf>& list);

    // UTF-8 as ISO-8859-1 character data, with the markup characters escaped.
    static void append_escaped(std::string& out, std::string_view utf8);

  private:
    void indent();
    std::string& out_;
    std::vector<std::string> open_;
};

}  // namespace vellamor
