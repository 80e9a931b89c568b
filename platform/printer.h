#pragma once
// The printer stream: opened once at start-up and kept open for the run;
// each line is handed on as soon as it is complete.

#include <string>
#include <string_view>

namespace vellamor {

class Printer {
public:
    virtual ~Printer() = default;
    // Sends `line` followed by CR LF. Returns 0 or an io_error code
    // (152 not ready, 159 out of paper, 160 device write fault, ...).
    virtual int write_line(std::string_view line) = 0;
};

// The real printer: the file named by HEROGEN_PRINTER when that is set (created
// when missing, appended to otherwise), else the first parallel printer
// /dev/lp0, which is never created. Nothing here waits without end: a pipe
// without a reader is "not ready", a printer that takes no bytes for a while
// fails the print, and a pipe whose reader went away is a failed print
// (printer_gone). A printer that could not be opened, or whose pipe was
// left, is opened again at the next print.
class DevicePrinter : public Printer {
public:
    DevicePrinter();
    ~DevicePrinter() override;
    DevicePrinter(const DevicePrinter&) = delete;
    DevicePrinter& operator=(const DevicePrinter&) = delete;
    int write_line(std::string_view line) override;

private:
    void open_device();
    int write_bytes(std::string_view bytes);

    std::string path_ = "/dev/lp0";
    bool may_create_ = false;
    int fd_ = -1;
    int open_error_ = 0;
};

// Keeps every byte sent, for tests; `fail_with` makes the next writes fail.
class CapturedPrinter : public Printer {
public:
    int write_line(std::string_view line) override;
    std::string bytes;
    int fail_with = 0;
};

}  // namespace vellamor
