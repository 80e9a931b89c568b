/*
 * Walks one position forward through the bytes of a file, with each read consuming its whole line.
 * Callers must therefore read the fields in the order they were written. The reader keeps only a
 * view, so the bytes must outlive it.
 */
#include "rules/line_reader.h"

#include <limits>

#include "platform/io_error.h"

namespace vellamor {

namespace {
constexpr char end_of_file_byte = 26;
// Only the first 32 characters of a run take part in the number.
constexpr std::size_t number_run_limit = 32;

// Parses an optional sign and decimal digits into a value from -(highest + 1)
// to highest.
bool parse_signed(std::string_view run, long long highest, long long& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < run.size() && (run[i] == '+' || run[i] == '-')) {
        negative = run[i] == '-';
        ++i;
    }
    if (i == run.size()) return false;
    long long magnitude = 0;
    for (; i < run.size(); ++i) {
        if (run[i] < '0' || run[i] > '9') return false;
        magnitude = magnitude * 10 + (run[i] - '0');
        // Leaving here also keeps `magnitude` from overflowing. One more than `highest` is let
        // through for the negative end: -32768 is accepted for 16 bits, while +32768 fails the
        // later test.
        if (magnitude > highest + 1) return false;
    }
    const long long signed_value = negative ? -magnitude : magnitude;
    if (signed_value > highest) return false;
    value = signed_value;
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

long long LineReader::number(int& error, long long highest) {
    while (!at_end() && peek() <= 32) ++position_;
    if (at_end()) return 0;
    const std::size_t start = position_;
    while (!at_end() && peek() > 32) ++position_;
    std::string_view run = bytes_.substr(start, position_ - start);
    if (run.size() > number_run_limit) run = run.substr(0, number_run_limit);
    // Moves on before parsing, so a bad number still uses up its line. Anything after the first
    // run is dropped: "12 abc" reads 12.
    skip_past_line_end();
    long long value = 0;
    if (!parse_signed(run, highest, value)) {
        // Set only on failure and never cleared, so one check after several reads is enough.
        error = io_error::not_a_number;
        return 0;
    }
    return value;
}

std::int16_t LineReader::integer(int& error) {
    return static_cast<std::int16_t>(number(error, std::numeric_limits<std::int16_t>::max()));
}

std::int32_t LineReader::long_integer(int& error) {
    return static_cast<std::int32_t>(number(error, std::numeric_limits<std::int32_t>::max()));
}

std::string LineReader::text(std::size_t capacity) {
    // Unlike number(), skips no blank lines: an empty line gives an empty text. With capacity 5,
    // "Abcdefgh" gives "Abcde" and the rest is passed over.
    const std::size_t start = position_;
    while (!at_end() && peek() != '\r' && position_ - start < capacity) ++position_;
    std::string value(bytes_.substr(start, position_ - start));
    skip_past_line_end();
    return value;
}

}  // namespace vellamor
