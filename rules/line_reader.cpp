#include "rules/line_reader.h"

#include "platform/io_error.h"

namespace vellamor {

namespace {
constexpr char end_of_file_byte = 26;
// Only the first 32 characters of a run take part in the number.
constexpr std::size_t number_run_limit = 32;

// Parses an optional sign and decimal digits into a signed 16-bit value.
bool parse_int16(std::string_view run, std::int16_t& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < run.size() && (run[i] == '+' || run[i] == '-')) {
        negative = run[i] == '-';
        ++i;
    }
    if (i == run.size()) return false;
    long magnitude = 0;
    for (; i < run.size(); ++i) {
        if (run[i] < '0' || run[i] > '9') return false;
        magnitude = magnitude * 10 + (run[i] - '0');
        if (magnitude > 32768) return false;
    }
    const long signed_value = negative ? -magnitude : magnitude;
    if (signed_value > 32767) return false;
    value = static_cast<std::int16_t>(signed_value);
    return true;
}
}  // namespace

LineReader::LineReader(std::string_view bytes) : bytes_(bytes) {
    // No read ever passes byte 26, so the file simply ends at the first one.
    const std::size_t end = bytes_.find(end_of_file_byte);
    if (end != std::string_view::npos) bytes_ = bytes_.substr(0, end);
}

void LineReader::skip_past_line_end() {
    while (!at_end() && peek() != '\n') ++position_;
    if (!at_end()) ++position_;
}

std::int16_t LineReader::integer(int& error) {
    while (!at_end() && peek() <= 32) ++position_;
    if (at_end()) return 0;
    const std::size_t start = position_;
    while (!at_end() && peek() > 32) ++position_;
    std::string_view run = bytes_.substr(start, position_ - start);
    if (run.size() > number_run_limit) run = run.substr(0, number_run_limit);
    skip_past_line_end();
    std::int16_t value = 0;
    if (!parse_int16(run, value)) {
        error = io_error::not_a_number;
        return 0;
    }
    return value;
}

std::string LineReader::text(std::size_t capacity) {
    const std::size_t start = position_;
    while (!at_end() && peek() != '\r' && position_ - start < capacity) ++position_;
    std::string value(bytes_.substr(start, position_ - start));
    skip_past_line_end();
    return value;
}

}  // namespace vellamor
