#pragma once
// The menu cursor rule shared by the race, class and alignment menus of both
// editions: an entry whose text starts with "*" cannot be chosen, and the
// cursor steps over it in both directions, wrapping around.

#include <string>
#include <vector>

namespace vellamor {

inline bool entry_available(const std::string& entry) {
    return entry.empty() || entry[0] != '*';
}

// Entries are numbered from 1 (entries[0] is entry 1). Steps at least once
// from `from` in `direction` (+1 or -1), wrapping, until an available entry;
// returns `from` when none is available.
int step_cursor(const std::vector<std::string>& entries, int from, int direction);

// The first available entry counting from 1, or 0 when there is none.
int first_available(const std::vector<std::string>& entries);

}  // namespace vellamor
