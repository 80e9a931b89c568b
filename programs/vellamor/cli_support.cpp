/*
 * Gives the subcommands their argument reader, their text conversions and their checked file
 * reading and writing. Arguments keeps one position in the list, which option, value and operand
 * move forward, so a command has to call value directly after the option it belongs to. Trouble is
 * thrown, as UsageError for what was typed and as Failure for the rest, and run turns it into
 * messages. A record passes through read_regular_file, the size and fault checks and the parser;
 * the sheet functions turn a record back into bytes.
 */
#include "programs/vellamor/cli_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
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

const char* file_kind(mode_t mode) {
    if (S_ISFIFO(mode)) return "a pipe (FIFO)";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISDIR(mode)) return "a folder";
    return "not a plain file";
}

}  // namespace

Arguments::Arguments(std::string command, std::vector<std::string> args)
    : command_(std::move(command)), args_(std::move(args)) {}

// Returns nothing at the end, at a plain argument and at "--", and only the last of these is
// consumed. Once "--" has been read, every later argument is left to operand.
std::optional<std::string> Arguments::option() {
    if (!more() || options_ended_) return std::nullopt;
    const std::string& a = args_[next_];
    if (a == "--") {
        options_ended_ = true;
        ++next_;
        return std::nullopt;
    }
    // A lone "-" is a plain argument, which operand hands out.
    if (a.size() < 2 || a[0] != '-') return std::nullopt;
    ++next_;
    // An inline value the command didn't ask for must not pass to the next option.
    inline_value_.reset();
    current_ = a;
    // Only long options split, and at the first equals sign: "--name=a=b" gives the option
    // "--name" and the value "a=b", while "-o=x" stays whole.
    if (const std::size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
        current_ = a.substr(0, eq);
        inline_value_ = a.substr(eq + 1);
    }
    return current_;
}

std::string Arguments::value() {
    // The exchange empties the inline value, so a second call takes the next argument instead.
    if (inline_value_) return *std::exchange(inline_value_, std::nullopt);
    if (!more()) usage("the option " + current_ + " needs a value");
    // The next argument is taken even when it begins with a dash, which lets "-o -" work.
    return args_[next_++];
}

std::optional<std::string> Arguments::operand() {
    if (!more()) return std::nullopt;
    // A waiting option is left in place, so a caller that gets nothing can check more() to tell an
    // option from the end.
    if (!options_ended_ && args_[next_].size() > 1 && args_[next_][0] == '-') return std::nullopt;
    return args_[next_++];
}

void Arguments::unknown(const std::string& option) const {
    usage("unknown option " + option + " for '" + command_ + "'");
}

void Arguments::usage(const std::string& message) const {
    throw UsageError{message, command_};
}

std::string escaped(std::string_view text) {
    std::string out;
    const auto hex = [&](unsigned char byte) {
        constexpr char digits[] = "0123456789abcdef";
        out += "\\x";
        out += digits[byte >> 4];
        out += digits[byte & 15];
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t cp = next_utf8_code_point(text, i);
        // The decoder gives U+FFFD for broken input, but the text may also hold that character
        // properly encoded; comparing the source bytes tells the two apart.
        const bool malformed = cp == 0xFFFD && text.substr(start, i - start) != "\xEF\xBF\xBD";
        if (malformed) {
            // Only the lead byte; what follows is looked at afresh.
            hex(static_cast<unsigned char>(text[start]));
            // Going on one byte after the start keeps a valid character behind a stray lead byte
            // from being swallowed.
            i = start + 1;
        } else if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) {
            // Each byte of the character is written out: U+009B, encoded as C2 9B, becomes
            // \xc2\x9b.
            for (std::size_t b = start; b < i; ++b) hex(static_cast<unsigned char>(text[b]));
        } else {
            out.append(text.substr(start, i - start));
        }
    }
    return out;
}

long long whole_number(const Arguments& a, const std::string& text, long long first, long long last,
                       const std::string& what) {
    long long value = 0;
    // Eighteen digits at most, 999999999999999999, fit in long long, so the sum can't overflow.
    // Signs and spaces fail the digit test, and so negative numbers are refused whatever first is.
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
        const char32_t cp = next_utf8_code_point(utf8, i);
        if (cp < 32 || cp == 127) a.usage(what + " may not hold control characters");
        const int byte = unicode_to_cp437(cp);
        if (byte < 0 || cp == 0xFFFD)
            a.usage(what + " holds a character that the record's code page 437 lacks");
        out += static_cast<char>(byte);
    }
    return out;
}

std::string read_regular_file(const std::string& path, std::size_t limit) {
    // Without O_NONBLOCK the open of a FIFO waits for a writer, for ever;
    // nothing but a plain file is read, so no read can wait either.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) throw Failure{path + ": cannot be read: " + std::strerror(errno)};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // The checks ask the open descriptor and not the path, so they concern the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) throw Failure{path + ": cannot be read: " + std::strerror(errno)};
    if (S_ISDIR(st.st_mode)) throw Failure{path + ": is a directory, not a character record"};
    if (!S_ISREG(st.st_mode))
        throw Failure{path + ": is " + file_kind(st.st_mode) + ", not a character record"};
    std::string bytes;
    char buffer[4096];
    // A file of exactly limit bytes is read on to its end, and a longer one comes back longer than
    // limit, which is how the caller knows it is too large.
    while (bytes.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw Failure{path + ": cannot be read: " + std::strerror(errno)};
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

CharacterRecord read_record_file(const std::string& path) {
    // A save into the record's folder that was cut short is made whole
    // first, so that the record read belongs with its sheet.
    const std::filesystem::path p(path);
    // A bare file name has no parent path; run has already done this for the current folder.
    if (p.has_parent_path()) DirectoryFiles(p.parent_path().string()).recover_interrupted_save();
    const std::string bytes = read_regular_file(path, record_size_limit);
    if (bytes.size() > record_size_limit)
        throw Failure{path + ": too large for a character record (more than " +
                      std::to_string(record_size_limit / 1024) + " KiB)"};
    if (const auto fault = find_record_fault(bytes))
        throw Failure{path + ": line " + std::to_string(fault->line) + ": " + fault->what +
                      " (not a character record)"};
    int error = io_error::ok;
    return parse_character_record(bytes, LoyaltyLines::as_integers, error);
}

std::string write_failure_reason(const Files& files, int code) {
    switch (code) {
        case io_error::access_denied:
            // Other causes of a denied access go on to the general answers below.
            if (files.failed_errno() == EACCES) return "the file is read-only";
            break;
        case io_error::folder_in_the_way:
            return "a folder is in the way";
        case io_error::folder_read_only:
            return "the folder is read-only (" + std::string(std::strerror(files.failed_errno())) +
                   ")";
        case io_error::path_missing:
        case io_error::file_missing:
            return "the folder does not exist";
        case io_error::folder_busy:
            return "another save into the folder has not ended for a second";
        default:
            break;
    }
    if (files.failed_errno() != 0) return std::strerror(files.failed_errno());
    return io_error_reason(code);
}

void write_whole_file(const std::string& path, std::string_view bytes) {
    const std::filesystem::path p(path);
    if (!p.has_filename()) throw Failure{path + ": cannot be written: it names a folder"};
    const std::string directory = p.has_parent_path() ? p.parent_path().string() : ".";
    // The programs replace what a neighbour plants under their own names;
    // a name the user gives that is a link or a device (/dev/stdout) is the
    // user's meaning, which a plain file put in its place would not keep.
    struct stat st {};
    // lstat looks at the link itself, where stat would follow it. When it fails, as for a file
    // that doesn't exist yet, the write goes ahead; a folder isn't refused here but goes on to
    // write_file.
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        throw Failure{path + ": cannot be written: it is " +
                      (S_ISLNK(st.st_mode) ? std::string("a symbolic link")
                                           : std::string(file_kind(st.st_mode))) +
                      ", not a plain file (use -o - for standard output)"};
    DirectoryFiles files(directory);
    if (const int error = files.write_file(p.filename().string(), bytes); error != io_error::ok)
        throw Failure{path + ": cannot be written: " + write_failure_reason(files, error)};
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
        // The line stays in code page 437, where sheet_text_utf8 converts it.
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
// Without the PDF header both overloads still exist and throw, so callers build either way; a
// command can ask pdf_available first.
std::string pdf_sheet(const CharacterRecord&) {
    throw Failure{"the PDF sheet is not part of this build of vellamor"};
}
std::string pdf_sheet(const PlayCharacter&) {
    throw Failure{"the PDF sheet is not part of this build of vellamor"};
}
#endif

}  // namespace vellamor::cli
