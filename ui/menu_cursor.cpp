#include "ui/menu_cursor.h"

namespace vellamor {

int step_cursor(const std::vector<std::string>& entries, int from, int direction) {
    const int count = static_cast<int>(entries.size());
    if (count == 0) return from;
    const int step = direction < 0 ? -1 : 1;
    int at = from;
    // One lap at most: back on `from` itself when it is the only one left.
    for (int n = 0; n < count; ++n) {
        at = ((at - 1 + step) % count + count) % count + 1;
        if (entry_available(entries[static_cast<std::size_t>(at - 1)])) return at;
    }
    return from;
}

int first_available(const std::vector<std::string>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entry_available(entries[i])) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace vellamor
