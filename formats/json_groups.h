#pragma once
// The groups of a JSON document's field list: a field's group is a path of
// at most two levels, "" (the top), "a" or "a/b". Both JSON writers walk
// their field lists by it.
#include <array>
#include <string_view>

namespace vellamor::json_groups {

struct Path {
    std::array<std::string_view, 2> level{};
    int depth = 0;
};

constexpr Path path_of(std::string_view group) {
    Path p;
    if (group.empty()) return p;
    const std::size_t slash = group.find('/');
    p.level[0] = group.substr(0, slash);
    p.depth = 1;
    if (slash != std::string_view::npos) {
        p.level[1] = group.substr(slash + 1);
        p.depth = 2;
    }
    return p;
}

}  // namespace vellamor::json_groups
