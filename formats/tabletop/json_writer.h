#pragma once
// A small JSON writer for the tabletop documents: texts already in UTF-8,
// two blanks of indentation a level, and members given as dotted paths
// ("system.abilities.str.score") that open and close their objects.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vellamor {

struct JsonNull {};
using JsonScalar = std::variant<JsonNull, bool, long long, double, std::string>;

// A member at a dotted path below the object being written.
struct JsonLeaf {
    std::string path;
    JsonScalar value;
};

class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void begin_object();
    void begin_array();
    void end_object();
    void end_array();
    // Names the member whose value comes next (inside an object).
    void key(std::string_view name);
    void value(const JsonScalar& v);
    void string(std::string_view utf8);
    // Writes each leaf, opening the objects of its path and closing those the
    // next leaf is not in. Leaves that share a path prefix must be adjacent;
    // adjacent leaves at one path ending in "[]" are the items of one array.
    void leaves(const std::vector<JsonLeaf>& list);

  private:
    void before_value();
    void quoted(std::string_view utf8);
    void newline();
    std::string& out_;
    std::vector<bool> first_;  // per open level: nothing written in it yet
    bool after_key_ = false;
};

}  // namespace vellamor
