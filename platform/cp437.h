#pragma once
// Code page 437, the PC's character set, and its Unicode forms.

#include <cstdint>
#include <string>
#include <string_view>

namespace vellamor {

// The Unicode code point of a code page 437 byte (0-31 and 127 as their graphic forms).
char32_t cp437_to_unicode(std::uint8_t ch);
// The code page 437 byte for a code point, or -1 when it has none. ASCII maps to itself.
int unicode_to_cp437(char32_t code_point);
// UTF-8 text of code page 437 bytes; control codes below 32 are kept as they are.
std::string cp437_to_utf8(std::string_view cp437);
// Appends the UTF-8 form of a code point.
void append_utf8(std::string& out, char32_t code_point);
// The UTF-8 code point at `text[i]`, advancing `i` past it; U+FFFD for a
// malformed sequence. `i` must be below text.size().
char32_t next_utf8_code_point(std::string_view text, std::size_t& i);

}  // namespace vellamor
