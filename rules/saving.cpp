/*
 * Writes a character record to disk as a set of two or three files, sends its sheet to a printer,
 * and turns the error codes of both into short texts. Saving builds all contents first and hands
 * them over in one call, while printing goes line by line between begin_job and end_job. Both
 * return an io_error code, which the caller passes to the matching failure text function; ok gives
 * an empty text.
 */
#include "rules/saving.h"

#include <array>
#include <cstdint>

#include "platform/cp437.h"
#include "platform/io_error.h"
#include "rules/sheet_text.h"

namespace vellamor {

namespace {

// The sheet lines come without line ends, so each one, the last included, gets its CR LF here.
std::string sheet_bytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace

// The comparison is exact: case and trailing blanks count.
bool is_reserved_save_name(std::string_view name_cp437) {
    return name_cp437 == details_file_name;
}

std::string save_file_stem(std::string_view name_cp437) {
    std::string stem;
    for (const char ch : name_cp437) {
        // Where char is signed, bytes above 127 are negative and would pass the test below as
        // plain ASCII; the unsigned copy prevents that.
        const auto byte = static_cast<std::uint8_t>(ch);
        // 127 is a control code to the file system; its code page 437 glyph is used instead.
        if (byte < 127)
            stem += ch;
        else
            append_utf8(stem, cp437_to_unicode(byte));
    }
    return stem;
}

int save_character_files(Files& files, std::string_view name_cp437, const CharacterRecord& record,
                         SavedFile* failed_at, std::string_view pdf) {
    const std::string stem = save_file_stem(name_cp437);
    const std::string record_bytes = format_character_record(record);
    const std::string sheet = sheet_bytes(saved_sheet_lines(record));
    // The set describes one character: every file is replaced, or none, so
    // that no sheet of another character is left beside a new record.
    const std::array<FileToWrite, 3> set{
        {{stem + ".DAT", record_bytes}, {stem + ".CHR", sheet}, {stem + ".PDF", pdf}}};
    // The PDF stands last in the array so that an empty one can be left out by shortening the span
    // from 3 to 2.
    const int error = files.write_files_together(std::span(set.data(), pdf.empty() ? 2 : 3));
    // The caller's variable is written only on failure, so it must not be read after ok. A failed
    // name that matches neither the PDF nor the sheet is reported as the record.
    if (error != io_error::ok && failed_at != nullptr) {
        const std::string& failed = files.failed_name();
        *failed_at = failed == set[2].name   ? SavedFile::pdf
                     : failed == set[1].name ? SavedFile::sheet
                                             : SavedFile::record;
    }
    return error;
}

std::string print_job_title(const CharacterRecord& record) {
    // Trailing blanks are cut from a view, which leaves the record's own name unchanged.
    std::string_view name = record.CharacterName;
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return "Vellamor - " + cp437_to_utf8(name);
}

// Stops at the first error and returns it; end_job is then not called, and no later line is sent.
int print_character_sheet(Printer& printer, const CharacterRecord& record) {
    if (const int error = printer.begin_job(print_job_title(record)); error != io_error::ok)
        return error;
    for (const std::string& line : printed_sheet_lines(record)) {
        if (const int error = printer.write_line(line); error != io_error::ok) return error;
    }
    return printer.end_job();
}

std::string save_failure_text(int code) {
    switch (code) {
        case io_error::ok:
            return {};
        case io_error::disk_write_error:
            return "Disk full: not saved";
        case io_error::disk_fault:
            return "Disk error: not saved";
        case io_error::interrupted:
            return "Save interrupted";
        case io_error::folder_busy:
            return "Folder busy: retry";
        case io_error::access_denied:
            return "File is read-only";
        case io_error::folder_read_only:
            return "Folder is read-only";
        case io_error::folder_in_the_way:
            return "Folder in the way";
        case io_error::name_refused:
            return "Name not allowed";
        case io_error::write_protected:
            return "Disk write-protected";
        case io_error::not_ready:
            return "Drive not ready";
        case io_error::file_missing:
        case io_error::path_missing:
            return "Folder is gone";
        default:
            // The prefix is 17 characters long, so three digits fill the 20 the command box
            // allows; a longer code is cut, 1234 showing as 123.
            return "Not saved: error " + std::to_string(code).substr(0, 3);
    }
}

std::string save_failure_text(int code, SavedFile failed_at) {
    // Only a failed PDF has wordings of its own; the other files, and ok, use the general texts.
    if (failed_at != SavedFile::pdf || code == io_error::ok) return save_failure_text(code);
    // The PDF is part of the set: its failure leaves all three earlier files.
    switch (code) {
        case io_error::access_denied:
            return "PDF is read-only";
        case io_error::folder_in_the_way:
            return "PDF name is a folder";
        // The general function has no case for this code and would show just its number.
        case io_error::device_write_fault:
            return "No PDF: not saved";
        default:
            return save_failure_text(code);
    }
}

std::string print_failure_text(const Printer& printer, int code) {
    // A reason from the printer wins over the code, which is looked up only when that reason is
    // empty.
    if (std::string reason = printer.failure_reason(); !reason.empty()) return reason;
    return print_failure_text(code);
}

std::string print_failure_text(int code) {
    switch (code) {
        case io_error::ok:
            return {};
        case io_error::not_ready:
            return "Printer not ready";
        case io_error::printer_gone:
            return "Printer went away";
        case io_error::out_of_paper:
            return "Out of paper";
        case io_error::interrupted:
            return "Print interrupted";
        case io_error::access_denied:
            return "No printer access";
        case io_error::device_write_fault:
        case io_error::device_read_fault:
        case io_error::hardware_failure:
            return "Printer fault";
        default:
            return "Printer error " + std::to_string(code).substr(0, 3);
    }
}

}  // namespace vellamor
