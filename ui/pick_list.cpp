/*
 * Moves a cursor through a list by key, skipping entries that cannot be taken, and works out where
 * the class menu reopens from what its last outcomes left behind.
 */
#include "ui/pick_list.h"

#include <utility>

namespace vellamor {

PickList pick_list_at_first(std::vector<std::string> entries) {
    PickList list;
    list.entries = std::move(entries);
    list.cursor = first_available(list.entries);
    return list;
}

PickOutcome pick_key(PickList& list, KeyPress k) {
    if (k.is(key::escape)) return {PickAction::back, 0};
    // From here on at least one entry can be taken, so Enter has something to choose.
    if (first_available(list.entries) == 0) return {};
    if (const int step = menu_step(k)) {
        const int from = list.cursor;
        list.cursor = step_cursor(list.entries, from, step);
        return {PickAction::moved, from};
    }
    if (k.is(key::enter)) return {PickAction::chosen, 0};
    if (list.rerolls && is_letter(k, 'R')) return {PickAction::reroll, 0};
    if (list.repaints_on_other_key && k.extended) return {PickAction::repainted, 0};
    return {};
}

int ClassCursorMemory::opening(int for_race, const std::vector<std::string>& entries) const {
    const int start = kept && race == for_race ? code : 1;
    if (first_available(entries) == 0) return start;
    if (!entry_available(entries[static_cast<std::size_t>(start - 1)]))
        return step_cursor(entries, start, +1);
    return start;
}

void ClassCursorMemory::note(PickAction action, int cursor, int for_race) {
    // A choice does not set kept. Choosing entry 5 with nothing remembered still reopens at 1, but
    // after an earlier ESC for that race it reopens at 5.
    if (action == PickAction::chosen) code = cursor;
    if (action == PickAction::back) *this = {cursor, true, for_race};
}

}  // namespace vellamor
