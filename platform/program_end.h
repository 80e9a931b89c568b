#pragma once
// How a run ends. Screens and the run-time services end the program by
// throwing ProgramEnd; the entry point (or a test) catches it, restores the
// display and terminal, prints the report and returns the status. Nothing
// else in the program throws.
#include <string>

namespace vellamor {

struct ProgramEnd {
    int status = 0;
    // Written to standard error after the display is restored; may be empty.
    std::string report;
};

// Ends the run with this exit status and, optionally, a report for standard error.
[[noreturn]] void end_program(int status, std::string report = {});

// Ends the run with the run-time report "Runtime error NNN <reason>" and status `code`.
[[noreturn]] void fatal_io_error(int code);

// The short reason that follows "Runtime error NNN".
const char* io_error_reason(int code);

}  // namespace vellamor
