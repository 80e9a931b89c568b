/*
 * Turns typed text into menu codes, with 0 free to mean unknown because codes start at 1. Races
 * and classes try a number first, then compare names with case and separators removed. Alignments
 * try their short letters before that same search, while sexes use a fixed list of spellings.
 */
#include "rules/choice_names.h"

#include <array>
#include <string>

#include "rules/classes.h"
#include "rules/details_rules.h"
#include "rules/races.h"

namespace vellamor {

namespace {

// Small letters, without the blanks, hyphens and underscores people put in
// names the menus write as one word ("HalfElf").
std::string folded(std::string_view text) {
    // "Half-Elf" and "half elf" both become "halfelf", but a slash is kept, so "Fighter / Mage"
    // becomes "fighter/mage".
    std::string out;
    for (const char ch : text) {
        if (ch == ' ' || ch == '-' || ch == '_') continue;
        out += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
    }
    return out;
}

// A plain decimal number from 1 to `last`, else 0.
int number_in(std::string_view typed, int last) {
    // Three digits at most keep the value under 1000, so it cannot overflow. "007" gives 7, while
    // "+7" gives 0.
    if (typed.empty() || typed.size() > 3) return 0;
    int value = 0;
    for (const char ch : typed) {
        if (ch < '0' || ch > '9') return 0;
        value = value * 10 + (ch - '0');
    }
    return value >= 1 && value <= last ? value : 0;
}

template <class NameOf>
int find_by_name(std::string_view typed, int last, NameOf name_of) {
    if (const int code = number_in(typed, last)) return code;
    const std::string wanted = folded(typed);
    for (int code = 1; code <= last; ++code)
        if (folded(name_of(code)) == wanted) return code;
    return 0;
}

// The position is the code less one: "lg" at 0 is 1, "ce" at 8 is 9.
constexpr std::array<std::string_view, alignment_count> alignment_letters{
    "lg", "ln", "le", "ng", "n", "ne", "cg", "cn", "ce"};

}  // namespace

int find_race(std::string_view typed) {
    return find_by_name(typed, race_count, [](int r) { return race_name(r, Edition::graphics); });
}

int find_class(std::string_view typed) {
    return find_by_name(typed, class_count, [](int c) { return class_name(c, Edition::graphics); });
}

int find_alignment(std::string_view typed) {
    const std::string wanted = folded(typed);
    // Code 5 already has "n" in the array, which holds one spelling per code.
    if (wanted == "tn") return 5;
    for (std::size_t i = 0; i < alignment_letters.size(); ++i)
        if (wanted == alignment_letters[i]) return static_cast<int>(i) + 1;
    // Digits match no letters above, so "7" is resolved here.
    return find_by_name(typed, alignment_count, alignment_name);
}

int find_sex(std::string_view typed) {
    const std::string wanted = folded(typed);
    if (wanted == "1" || wanted == "m" || wanted == "male") return 1;
    if (wanted == "2" || wanted == "f" || wanted == "female") return 2;
    return 0;
}

}  // namespace vellamor
