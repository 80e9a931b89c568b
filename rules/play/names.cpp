/*
 * Matches a typed name with a table's name by reducing both to a key of lower-case words. The
 * whole name is tried first, then the name without its parentheses, then the two sides of an "or"
 * in it. Splitting a typed list into items stands apart from this.
 */
#include "rules/play/names.h"

namespace vellamor::play {

// An apostrophe vanishes without a gap. A run of other characters becomes one space, written only
// before the next letter or digit, so a key never begins or ends with a space.
std::string name_key(std::string_view name) {
    std::string key;
    bool gap = false;
    for (const char ch : name) {
        const bool alnum = (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
        const bool upper = ch >= 'A' && ch <= 'Z';
        if (alnum || upper) {
            if (gap && !key.empty()) key += ' ';
            gap = false;
            key += upper ? static_cast<char>(ch - 'A' + 'a') : ch;
        } else if (ch != '\'') {
            gap = true;
        }
    }
    return key;
}

// The table's name without its parenthesized parts: "Rope, hemp (per 50 ft.)" is "rope hemp".
std::string short_key(std::string_view name) {
    std::string out;
    int depth = 0;
    for (const char ch : name) {
        if (ch == '(')
            ++depth;
        else if (ch == ')')
            depth = depth > 0 ? depth - 1 : 0;
        else if (depth == 0)
            out += ch;
    }
    return name_key(out);
}

// "Dagger or dirk" is named by "dagger" and by "dirk"; "Hand or throwing
// axe" by "hand axe" and "throwing axe".
bool names_an_alternative(const std::string& table_key, const std::string& key) {
    const std::size_t or_at = table_key.find(" or ");
    if (or_at == std::string::npos) return false;
    const std::string left = table_key.substr(0, or_at), right = table_key.substr(or_at + 4);
    const std::size_t space = right.rfind(' ');
    // The right side's last word is lent to the left only when the left is a single word and the
    // right has more; otherwise a side must match whole.
    if (left.find(' ') != std::string::npos || space == std::string::npos)
        return key == left || key == right;
    const std::string noun = right.substr(space);
    return key == left + noun || key == right;
}

bool names_by_key(std::string_view table_name, const std::string& key) {
    // Punctuation alone gives an empty key, which would otherwise match a name lying wholly in
    // parentheses.
    if (key.empty()) return false;
    const std::string full = name_key(table_name), short_name = short_key(table_name);
    return full == key || short_name == key || names_an_alternative(short_name, key);
}

bool same_name(std::string_view table_name, std::string_view typed) {
    return table_name == typed || names_by_key(table_name, name_key(typed));
}

std::vector<std::string> split_list(std::string_view list, char separator) {
    if (separator == 0) separator = list.find(';') != std::string_view::npos ? ';' : ',';
    std::vector<std::string> items;
    std::size_t start = 0;
    // The last item ends at the list's size, which puts start one past it and ends the loop; an
    // empty list makes one pass and yields nothing.
    while (start <= list.size()) {
        std::size_t end = list.find(separator, start);
        if (end == std::string_view::npos) end = list.size();
        std::string_view item = list.substr(start, end - start);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        if (!item.empty()) items.emplace_back(item);
        start = end + 1;
    }
    return items;
}

}  // namespace vellamor::play
