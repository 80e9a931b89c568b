#pragma once
// The run-time's input/output error codes, the numbers that the fatal report
// and the exit status carry. 0 means success everywhere.

namespace vellamor::io_error {

constexpr int ok = 0;
constexpr int file_missing = 2;
constexpr int path_missing = 3;
constexpr int access_denied = 5;      // for a file: it is read-only to us
constexpr int disk_read_error = 100;  // not a plain file, or larger than its reader takes
constexpr int disk_write_error = 101;
constexpr int not_a_number = 106;
constexpr int write_protected = 150;
constexpr int not_ready = 152;
constexpr int out_of_paper = 159;
constexpr int device_write_fault = 160;
constexpr int device_read_fault = 161;
constexpr int hardware_failure = 162;
// Reasons the file system gives that the codes above do not tell apart.
constexpr int folder_read_only = 170;   // no new file may be made in the folder
constexpr int folder_in_the_way = 171;  // a folder stands under the file's name
constexpr int name_refused = 172;       // the file system takes no such name
constexpr int printer_gone = 173;       // the printer's pipe lost its reader
constexpr int interrupted = 174;        // a stop signal or the window's close cut it short
constexpr int disk_fault = 175;         // the disk reported a fault of its own (EIO)
constexpr int folder_busy = 176;        // another save into the folder did not end

// Maps a system error number (errno) onto the codes above.
int from_errno(int error_number);

}  // namespace vellamor::io_error
