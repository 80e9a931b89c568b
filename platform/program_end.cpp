/*
 * Ends a run by exception: a code becomes a reason, the reason a report, and the report travels
 * with the status in a ProgramEnd. Because it is a throw, the destructors of the frames it leaves
 * run before the catcher's code does.
 */
#include "platform/program_end.h"

#include <cstdio>

#include "platform/io_error.h"

namespace vellamor {

void end_program(int status, std::string report) {
    throw ProgramEnd{status, std::move(report)};
}

const char* io_error_reason(int code) {
    switch (code) {
        case io_error::file_missing:
            return "File not found";
        case io_error::path_missing:
            return "Path not found";
        case io_error::access_denied:
            return "File access denied";
        case io_error::disk_write_error:
            return "Disk write error";
        case io_error::not_a_number:
            return "Invalid numeric format";
        case io_error::write_protected:
            return "Disk is write-protected";
        case io_error::not_ready:
            return "Drive not ready";
        case io_error::out_of_paper:
            return "Printer out of paper";
        case io_error::device_write_fault:
            return "Device write fault";
        case io_error::device_read_fault:
            return "Device read fault";
        case io_error::hardware_failure:
            return "Hardware failure";
        case io_error::folder_read_only:
            return "Folder is read-only";
        case io_error::folder_in_the_way:
            return "A folder is in the way";
        case io_error::name_refused:
            return "Name not allowed by the file system";
        case io_error::printer_gone:
            return "Printer went away";
        case io_error::interrupted:
            return "Interrupted";
        case io_error::disk_fault:
            return "Disk fault";
        case io_error::folder_busy:
            return "Another save into the folder is under way";
        // Codes without a case of their own, such as disk_read_error and ok, get this general
        // text, so the result is never null.
        default:
            return "Input/output error";
    }
}

void fatal_io_error(int code) {
    char text[96];
    // Short codes are padded with zeros: 5 gives "Runtime error 005: File access denied". The
    // longest reason makes a report of 60 characters, which fits the array.
    std::snprintf(text, sizeof text, "Runtime error %03d: %s", code, io_error_reason(code));
    // The array is converted to a std::string for the call, so the report outlives this frame.
    end_program(code, text);
}

}  // namespace vellamor
