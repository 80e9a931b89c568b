#pragma once
// Reads the lines of an interchange file the way the records' readers do:
// integer lines skip leading blanks and line breaks, text lines are taken
// up to their CR. Byte 26 ends the file wherever a read meets it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vellamor {

class LineReader {
  public:
    explicit LineReader(std::string_view bytes);

    // The next integer; 0 at the end of the file. A run that is not a
    // signed 16-bit decimal number reads 0 and sets `error` to
    // io_error::not_a_number.
    std::int16_t integer(int& error);
    // The same for a signed 32-bit number (the experience line, which a
    // character above the first level fills past 32767).
    std::int32_t long_integer(int& error);
    // The next text line, cut to `capacity` characters.
    std::string text(std::size_t capacity);

  private:
    bool at_end() const { return position_ >= bytes_.size(); }
    unsigned char peek() const { return static_cast<unsigned char>(bytes_[position_]); }
    void skip_past_line_end();
    long long number(int& error, long long highest);

    std::string_view bytes_;
    std::size_t position_ = 0;
};

}  // namespace vellamor
