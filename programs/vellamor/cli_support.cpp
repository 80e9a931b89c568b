#include "programs/vellamor/cli_support.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/io_error.h"
#include "platform/program_end.h"
#include "rules/sheet_text.h"

#if __has_include("formats/pdf_sheet.h")
#include "formats/pdf_sheet.h"
#define VELLAMOR_HAS_PDF_SHEET 1
#endif

namespace vellamor::cli {

namespace {

// A record is 52 lines of at most 255 characters and a line end; anything
// much larger is no record, and is not read into memory whole.
constexpr std::size_t record_size_limit = 16 * 1024;

// The code point at `text[i]`, advancing `i`; U+FFFD for a malformed sequence.
char32_t next_code_point(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4) return 0xFFFD;
    char32_t cp = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (i >= text.size()) return 0xFFFD;
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (next & 0x3F);
        ++i;
    }
    return cp;
}

}  // namespace

Arguments::Arguments(std::string command, std::vector<std::string> args)
    : command_(std::move(command)), args_(std::move(args)) {}

std::optional<std::string> Arguments::option() {
    if (!more() || options_ended_) return std::nullopt;
    const std::string& a = args_[next_];
    if (a == "--") {
        options_ended_ = true;
        ++next_;
        return std::nullopt;
    }
    if (a.size() < 2 || a[0] != '-') return std::nullopt;
    ++next_;
    inline_value_.reset();
    current_ = a;
    if (const std::size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
        current_ = a.substr(0, eq);
        inline_value_ = a.substr(eq + 1);
    }
    return current_;
}

std::string Arguments::value() {
    if (inline_value_) return *std::exchange(inline_value_, std::nullopt);
    if (!more()) usage("the option " + current_ + " needs a value");
    return args_[next_++];
}

std::optional<std::string> Arguments::operand() {
    if (!more()) return std::nullopt;
    if (!options_ended_ && args_[next_].size() > 1 && args_[next_][0] == '-') return std::nullopt;
    return args_[next_++];
}

void Arguments::unknown(const std::string& option) const {
    usage("unknown option " + option + " for '" + command_ + "'");
}

void Arguments::usage(const std::string& message) const {
    throw UsageError{message, command_};
}

long long whole_number(const Arguments& a, const std::string& text, long long first, long long last,
                       const std::string& what) {
    long long value = 0;
    bool digits = !text.empty() && text.size() <= 18;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') digits = false;
        if (digits) value = value * 10 + (ch - '0');
    }
    if (!digits || value < first || value > last)
        a.usage(what + " must be a whole number from " + std::to_string(first) + " to " +
                std::to_string(last) + ", not '" + text + "'");
    return value;
}

std::string to_cp437(const Arguments& a, std::string_view utf8, const std::string& what) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = next_code_point(utf8, i);
        if (cp < 32 || cp == 127) a.usage(what + " may not hold control characters");
        const int byte = unicode_to_cp437(cp);
        if (byte < 0 || cp == 0xFFFD)
            a.usage(what + " holds a character that the record's code page 437 lacks");
        out += static_cast<char>(byte);
    }
    return out;
}

CharacterRecord read_record_file(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) throw Failure{path + ": no such file"};
    if (std::filesystem::is_directory(status))
        throw Failure{path + ": is a directory, not a character record"};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure{path + ": cannot be read: " + std::strerror(errno)};
    std::string bytes(record_size_limit + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) throw Failure{path + ": cannot be read: " + std::strerror(errno)};
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > record_size_limit)
        throw Failure{path + ": too large for a character record (more than " +
                      std::to_string(record_size_limit / 1024) + " KiB)"};
    if (const auto fault = find_record_fault(bytes))
        throw Failure{path + ": line " + std::to_string(fault->line) + ": " + fault->what +
                      " (not a character record)"};
    int error = io_error::ok;
    return parse_character_record(bytes, LoyaltyLines::as_integers, error);
}

void write_whole_file(const std::string& path, std::string_view bytes) {
    const std::filesystem::path p(path);
    const std::string directory = p.has_parent_path() ? p.parent_path().string() : ".";
    DirectoryFiles files(directory);
    if (const int error = files.write_file(p.filename().string(), bytes); error != io_error::ok)
        throw Failure{path + ": cannot be written: " + io_error_reason(error)};
}

std::string sheet_text_utf8(const CharacterRecord& record) {
    std::string out;
    for (const std::string& line : printed_sheet_lines(record)) {
        out += cp437_to_utf8(line);
        out += '\n';
    }
    return out;
}

std::string saved_sheet_bytes(const CharacterRecord& record) {
    std::string out;
    for (const std::string& line : saved_sheet_lines(record)) {
        out += line;
        out += "\r\n";
    }
    return out;
}

#ifdef VELLAMOR_HAS_PDF_SHEET
bool pdf_available() {
    return true;
}
std::string pdf_sheet(const CharacterRecord& record) {
    return character_sheet_pdf(record);
}
std::string pdf_sheet(const PlayCharacter& play) {
    return character_sheet_pdf(play);
}
#else
bool pdf_available() {
    return false;
}
std::string pdf_sheet(const CharacterRecord&) {
    throw Failure{"the PDF sheet is not part of this build of vellamor"};
}
std::string pdf_sheet(const PlayCharacter&) {
    throw Failure{"the PDF sheet is not part of this build of vellamor"};
}
#endif

}  // namespace vellamor::cli
