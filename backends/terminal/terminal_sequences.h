#pragma once
// The bytes a terminal sends for keys, turned into the PC keyboard's codes.
// Characters come in UTF-8 (or one byte each); cursor, page and function
// keys come as escape sequences, with their Shift, Ctrl and Alt forms; Alt
// and a character comes as ESC and that character. An ESC that more bytes
// follow within the escape delay is always one key, and a sequence that no
// key of the PC matches is dropped whole, so that a key never turns into
// Escape and letters (Escape goes back a screen, or ends the program).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "backends/terminal/terminal_keys.h"

namespace vellamor {

class KeyDecoder {
  public:
    // `utf8`: characters come in UTF-8; else each byte is one (Latin-1).
    explicit KeyDecoder(bool utf8 = true) : utf8_(utf8) {}

    // A sequence that the terminal type names for a key; it counts before the
    // usual forms (for a terminal type whose keys follow no common pattern).
    void add_sequence(std::string bytes, PcKey key);

    // Decodes `bytes`, appending the codes of every key they complete.
    void feed(std::string_view bytes, std::vector<int>& codes);
    // Whether the bytes so far begin a key not yet complete: the caller
    // waits at most the escape delay for more, then calls `time_out`.
    bool waiting() const { return !pending_.empty(); }
    // No more bytes came within the escape delay. A lone ESC is the Escape
    // key (two ESCs two of them), ESC and one byte an Alt combination; the
    // rest of a cut-off sequence is dropped.
    void time_out(std::vector<int>& codes);

  private:
    struct Step {
        enum Kind { incomplete, complete } kind = incomplete;
        std::size_t length = 0;  // bytes taken, when complete
        PcKey key{};
    };
    Step next_key(std::string_view bytes) const;
    Step next_character(std::string_view bytes) const;
    Step next_escape_sequence(std::string_view bytes, bool alt) const;
    // The longest added sequence that `bytes` starts with, and whether a
    // longer one could still follow.
    const PcKey* added_match(std::string_view bytes, std::size_t& length, bool& longer) const;
    void resolve(std::vector<int>& codes);

    struct Added {
        std::string bytes;
        PcKey key;
    };
    bool utf8_;
    std::vector<Added> added_;
    std::string pending_;
    bool discarding_ = false;  // in a sequence too long for a key, until its final byte
};

}  // namespace vellamor
