#pragma once
// The run-time's input/output error codes, the numbers that the fatal report
// and the exit status carry. 0 means success everywhere.

namespace vellamor::io_error {

constexpr int ok = 0;
constexpr int file_missing = 2;
constexpr int path_missing = 3;
constexpr int access_denied = 5;
constexpr int disk_write_error = 101;
constexpr int not_a_number = 106;
constexpr int write_protected = 150;
constexpr int not_ready = 152;
constexpr int out_of_paper = 159;
constexpr int device_write_fault = 160;
constexpr int device_read_fault = 161;
constexpr int hardware_failure = 162;

// Maps a system error number (errno) onto the codes above.
int from_errno(int error_number);

}  // namespace vellamor::io_error
