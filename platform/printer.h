#pragma once
// The printer stream: opened once at start-up and kept open for the run;
// each line is handed on as soon as it is complete.

#include <string>
#include <string_view>
#include <vector>

namespace vellamor {

class Printer {
  public:
    virtual ~Printer() = default;
    // Starts one printout, named `title_utf8` where the printer keeps a queue
    // of jobs. Returns 0 or an io_error code.
    virtual int begin_job(std::string_view title_utf8) {
        (void)title_utf8;
        return 0;
    }
    // Sends `line` (code page 437) followed by CR LF. Returns 0 or an
    // io_error code (152 not ready, 159 out of paper, 160 device write fault, ...).
    virtual int write_line(std::string_view line) = 0;
    // Ends the printout; a printer that queues jobs hands it over only now.
    // Returns 0 or an io_error code.
    virtual int end_job() { return 0; }
    // A short reason (at most 20 characters) for the last failure when the
    // printer knows better than its io_error code; empty otherwise.
    virtual std::string failure_reason() const { return {}; }
};

// A printer reached as a file or device: a path that HEROGEN_PRINTER names
// (created when missing, appended to otherwise), or the first parallel
// printer /dev/lp0, which is never created. The bytes go out as code page
// 437, as a parallel printer expects them. Nothing here waits without end: a
// pipe without a reader is "not ready", a printer that takes no bytes for a
// while fails the print, and a pipe whose reader went away is a failed print
// (printer_gone). A printer that could not be opened, or whose pipe was
// left, is opened again at the next print. A stop (stop_request.h) ends a
// write at once as interrupted. A printer that is a plain file fails as a
// disk does ("Disk full: no print"), not as paper would.
class DevicePrinter : public Printer {
  public:
    static constexpr const char* parallel_port = "/dev/lp0";
    explicit DevicePrinter(const std::string& path);
    ~DevicePrinter() override;
    DevicePrinter(const DevicePrinter&) = delete;
    DevicePrinter& operator=(const DevicePrinter&) = delete;
    int write_line(std::string_view line) override;
    std::string failure_reason() const override { return reason_; }

  private:
    void open_device();
    int write_bytes(std::string_view bytes);
    int failed(int system_error);

    std::string path_;
    std::string reason_;
    bool is_file_ = false;
    bool may_create_ = false;
    int fd_ = -1;
    int open_error_ = 0;
};

// Keeps every byte sent, for tests; `fail_with` makes the next writes fail.
class CapturedPrinter : public Printer {
  public:
    int begin_job(std::string_view title_utf8) override;
    int write_line(std::string_view line) override;
    std::string bytes;
    std::vector<std::string> job_titles;  // one per printout begun
    int fail_with = 0;
};

}  // namespace vellamor
