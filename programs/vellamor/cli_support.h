#pragma once
// What the subcommands share: reading options, the usage error, names from
// the command line in the records' code page, and writing files whole.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "rules/play/play_character.h"
#include "rules/records.h"

namespace vellamor::cli {

constexpr int status_ok = 0;
constexpr int status_failed = 1;
constexpr int status_usage = 2;

// Thrown for bad usage; `run` prints "vellamor: <message>" and a hint, and exits 2.
struct UsageError {
    std::string message;
    std::string command;  // the subcommand whose help the hint names, or empty
};

// Thrown for a failure that is not the user's typing; exit status 1.
struct Failure {
    std::string message;
};

// The arguments of one subcommand, taken option by option: "--name value"
// and "--name=value" alike; "--" ends the options.
class Arguments {
  public:
    Arguments(std::string command, std::vector<std::string> args);

    // Whether another argument waits.
    bool more() const { return next_ < args_.size(); }
    // The next argument when it is an option ("-x", "--xy"), which is consumed; else nothing.
    std::optional<std::string> option();
    // The value of the option just read.
    std::string value();
    // The next plain argument (not an option), consumed.
    std::optional<std::string> operand();

    [[noreturn]] void unknown(const std::string& option) const;
    [[noreturn]] void usage(const std::string& message) const;
    const std::string& command() const { return command_; }

    // The value of VELLAMOR_RULES, empty when unset.
    std::string rules_variable;

  private:
    std::string command_;
    std::vector<std::string> args_;
    std::size_t next_ = 0;
    std::string current_;
    std::optional<std::string> inline_value_;
    bool options_ended_ = false;
};

// `text` as a terminal may show it: control bytes (C0, DEL and C1) and
// bytes that are no UTF-8 as \xHH, so that a name in a message cannot
// move the cursor, change colours or set the window's title.
std::string escaped(std::string_view text);

// A decimal whole number from `first` to `last`, else a usage error naming `what`.
long long whole_number(const Arguments& a, const std::string& text, long long first, long long last,
                       const std::string& what);

// UTF-8 text as code page 437; a usage error for a character without a
// code page 437 form or for control codes.
std::string to_cp437(const Arguments& a, std::string_view utf8, const std::string& what);

// At most `limit` + 1 bytes of the plain file at `path`; anything else (a
// FIFO, a device, a folder) is refused without waiting, and a failure is a
// Failure with the system's reason.
std::string read_regular_file(const std::string& path, std::size_t limit);

// A record file read and checked: a missing, unreadable, oversized or
// garbled file is a Failure whose message names the file (and the line).
CharacterRecord read_record_file(const std::string& path);

// The true reason a write through `files` failed with `code`.
std::string write_failure_reason(const Files& files, int code);

// Writes `bytes` to `path` through a temporary file renamed into place, so
// that a failure never leaves part of a file. Throws Failure.
void write_whole_file(const std::string& path, std::string_view bytes);

// The 27-line sheet, as the printer gets it, in UTF-8 with LF line ends.
std::string sheet_text_utf8(const CharacterRecord& record);

// The saved sheet file NAME.CHR: 20 lines of code page 437 with CR LF.
std::string saved_sheet_bytes(const CharacterRecord& record);

// Whether the PDF sheet is built into this program.
bool pdf_available();
// The PDF sheet of a saved record (its choices blank to fill by hand) or of
// a character with its choices; a Failure when it is not built in.
std::string pdf_sheet(const CharacterRecord& record);
std::string pdf_sheet(const PlayCharacter& play);

}  // namespace vellamor::cli
