/*
 * Builds the names of a run of characters, turns a name into the start of its file name, and looks
 * for a file that the run would overwrite. BatchNames settles the shared prefix once, in its
 * constructor, so that each name is just prefix and number. first_file_in_the_way works backwards
 * from the files in the folder: it splits a file name into stem, number and ending, and checks the
 * number against the same BatchNames.
 */
#include "programs/vellamor/batch_names.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace vellamor::cli {

namespace {

std::size_t digits_of(long long n) {
    return std::to_string(n).size();
}

// The plain Latin letters of the code page's letters above 127, from 0x80;
// empty for signs, lines and blocks.
constexpr std::string_view latin_letters[128] = {
    "C", "U",  "E",  "A", "A", "A", "A", "C", "E", "E",  "E", "I", "I", "I", "A", "A",  // 80
    "E", "AE", "AE", "O", "O", "O", "U", "U", "Y", "O",  "U", "",  "",  "",  "",  "F",  // 90
    "A", "I",  "O",  "U", "N", "N", "A", "O", "",  "",   "",  "",  "",  "",  "",  "",   // A0
    "",  "",   "",   "",  "",  "",  "",  "",  "",  "",   "",  "",  "",  "",  "",  "",   // B0
    "",  "",   "",   "",  "",  "",  "",  "",  "",  "",   "",  "",  "",  "",  "",  "",   // C0
    "",  "",   "",   "",  "",  "",  "",  "",  "",  "",   "",  "",  "",  "",  "",  "",   // D0
    "A", "SS", "G",  "P", "S", "S", "M", "T", "F", "TH", "O", "D", "",  "F", "E", "",   // E0
    "",  "",   "",   "",  "",  "",  "",  "",  "",  "",   "",  "",  "",  "",  "",  "",   // F0
};

}  // namespace

BatchNames::BatchNames(std::string given, bool named, long long count)
    : prefix_(named ? std::move(given) : std::string("NPC")),
      numbered_(!named || count > 1),
      count_(count) {
    if (!numbered_) return;
    // The number takes at least three places: a count of 50 leaves 25 - 3 = 22 characters for the
    // prefix, a count of 1000 leaves 21.
    const std::size_t room = name_limit - std::max<std::size_t>(3, digits_of(count));
    if (prefix_.size() > room) {
        prefix_.resize(room);
        shortened_ = true;
    }
    while (shortened_ && !prefix_.empty() && prefix_.back() == ' ') prefix_.pop_back();
}

std::string BatchNames::number(long long index) const {
    if (!numbered_) return {};
    std::string n = std::to_string(index + 1);
    // Index 6 gives "7" and then "007"; index 999 gives "1000", which needs no zeros.
    if (n.size() < 3) n.insert(0, 3 - n.size(), '0');
    return n;
}

std::string BatchNames::name(long long index) const {
    return prefix_ + number(index);
}

std::string file_stem(const std::string& name_cp437) {
    std::string stem;
    for (const char ch : name_cp437) {
        // char may be signed, so the table index is taken from the unsigned byte: 0x80 reads entry
        // 0.
        const auto byte = static_cast<unsigned char>(ch);
        if (ch >= 'a' && ch <= 'z')
            stem += static_cast<char>(ch - 'a' + 'A');
        else if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))
            stem += ch;
        else if (byte >= 0x80)
            stem += latin_letters[byte - 0x80];
    }
    return stem;
}

std::optional<std::string> first_file_in_the_way(const std::string& folder, const BatchNames& names,
                                                 const std::vector<std::string>& extensions) {
    if (extensions.empty()) return std::nullopt;
    const std::string stem = file_stem(names.stem_name());
    std::error_code ec;
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, ec);
    if (ec) return std::nullopt;  // no folder yet, or none to read: nothing in the way
    // The first in the order the run would write them: by number, then by ending.
    std::optional<std::string> first;
    long long first_order = 0;
    for (const auto& entry : entries) {
        const std::string file = entry.path().filename().string();
        if (file.compare(0, stem.size(), stem) != 0) continue;
        // Endings may hold dots of their own (NAME.roll20.json): the longest that fits.
        std::size_t ending = extensions.size(), dot = std::string::npos;
        for (std::size_t i = 0; i < extensions.size(); ++i) {
            const std::string& e = extensions[i];
            // The size test keeps the ending from overlapping the stem, so the length taken for
            // rest below can't go negative.
            if (file.size() < stem.size() + e.size() ||
                file.compare(file.size() - e.size(), e.size(), e) != 0)
                continue;
            // The smallest dot belongs to the longest ending: in NAME.roll20.json, ".json" starts
            // at 11 and ".roll20.json" at 4.
            if (dot == std::string::npos || file.size() - e.size() < dot) {
                dot = file.size() - e.size();
                ending = i;
            }
        }
        if (ending == extensions.size()) continue;
        const std::string rest = file.substr(stem.size(), dot - stem.size());
        long long n = 1;
        if (names.numbered()) {
            // A number of the run: 001 to 999, then 1000 and on without leading zeros.
            if (rest.size() < 3 || rest.size() > 18 ||
                rest.find_first_not_of("0123456789") != std::string::npos)
                continue;
            // At most 18 digits get here, so stoll cannot overflow.
            n = std::stoll(rest);
            // Writing the number again rejects other spellings: "0001" reads as 1, but the run
            // writes "001".
            if (n < 1 || n > names.count() || names.number(n - 1) != rest) continue;
        } else if (!rest.empty()) {
            continue;
        }
        // The number outweighs the ending while there are at most 16 endings: number 2 with ending
        // 1 gives 33, number 3 with ending 0 gives 48.
        const long long order = n * 16 + static_cast<long long>(ending);
        if (!first || order < first_order) {
            first = file;
            first_order = order;
        }
    }
    return first;
}

}  // namespace vellamor::cli
