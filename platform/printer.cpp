#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/io_error.h"
#include "platform/stop_request.h"

namespace vellamor {

namespace {

// The longest a printer may take no bytes at all before the print is given up.
constexpr int stalled_printer_ms = 10000;
constexpr int retry_pause_ms = 10;
// How often a wait looks at the window for a close (signals wake it at once).
constexpr int stop_check_ms = 100;

// A printer that is a file on a disk fails as a disk does.
int file_printer_error(int e) {
    switch (e) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return io_error::disk_write_error;
        case EIO:
            return io_error::disk_fault;
        case EACCES:
        case EPERM:
            return io_error::access_denied;
        default:
            return io_error::from_errno(e);
    }
}

int printer_error(int e) {
    switch (e) {
        case ENOSPC:
            return io_error::out_of_paper;
        case EIO:
            return io_error::device_write_fault;
        case EPIPE:
            return io_error::printer_gone;
        case ENOENT:
        case ENXIO:
        case ENODEV:
        case EAGAIN:
        case EBUSY:
            return io_error::not_ready;
        case EACCES:
        case EPERM:
            return io_error::access_denied;
        default:
            return io_error::device_write_fault;
    }
}
}  // namespace

DevicePrinter::DevicePrinter(const std::string& path) : path_(path) {
    // Only the parallel port is never created; any other path is a file to append to.
    may_create_ = path != parallel_port;
    open_device();
}

DevicePrinter::~DevicePrinter() {
    if (fd_ >= 0) ::close(fd_);
}

void DevicePrinter::open_device() {
    // Opened without blocking: a pipe without a reader (a spooler not yet
    // started) or an absent printer fails at once instead of hanging, and
    // the writes below wait only as long as the printer makes progress.
    int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (may_create_) flags |= O_CREAT | O_APPEND;
    fd_ = ::open(path_.c_str(), flags, 0666);
    open_error_ = fd_ < 0 ? printer_error(errno) : io_error::ok;
    struct stat st {};
    is_file_ = fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
}

int DevicePrinter::failed(int system_error) {
    const int code = is_file_ ? file_printer_error(system_error) : printer_error(system_error);
    if (is_file_ && code == io_error::disk_write_error) reason_ = "Disk full: no print";
    if (is_file_ && code == io_error::disk_fault) reason_ = "Disk error: no print";
    return code;
}

int DevicePrinter::write_bytes(std::string_view bytes) {
    using namespace std::chrono;
    auto last_progress = steady_clock::now();
    std::size_t done = 0;
    // Made before the first look at the stop, so that a stop noted after
    // that look wakes the wait below.
    const int stop_fd = stop_request::wake_fd();
    while (done < bytes.size()) {
        if (stop_request::requested()) return io_error::interrupted;
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n >= 0) {
            done += static_cast<std::size_t>(n);
            last_progress = steady_clock::now();
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN) return failed(errno);
        const auto waited = duration_cast<milliseconds>(steady_clock::now() - last_progress);
        if (waited.count() >= stalled_printer_ms) return io_error::not_ready;
        pollfd ready[2]{{fd_, POLLOUT, 0}, {stop_fd, POLLIN, 0}};
        const int slice =
            std::min(stalled_printer_ms - static_cast<int>(waited.count()), stop_check_ms);
        const int polled = ::poll(ready, stop_fd >= 0 ? 2 : 1, slice);
        if (polled < 0 && errno != EINTR) return printer_error(errno);
        if (polled > 0 && ready[1].revents != 0) return io_error::interrupted;
        if (polled > 0 && ready[0].revents != 0) {
            if ((ready[0].revents & POLLOUT) == 0) return io_error::printer_gone;
            // Some devices say they are ready and still take nothing; a short
            // pause keeps that from turning into a busy loop.
            ::poll(nullptr, 0, retry_pause_ms);
        }
    }
    return io_error::ok;
}

int DevicePrinter::write_line(std::string_view line) {
    // A printer that was not there, or whose pipe lost its reader, is looked
    // for again: the spooler may have started since.
    reason_.clear();
    if (stop_request::requested()) return io_error::interrupted;
    if (fd_ < 0) open_device();
    if (fd_ < 0) return open_error_;
    std::string bytes(line);
    bytes += "\r\n";
    const int error = write_bytes(bytes);
    if (error == io_error::printer_gone) {
        ::close(fd_);
        fd_ = -1;
    }
    return error;
}

int CapturedPrinter::begin_job(std::string_view title_utf8) {
    job_titles.emplace_back(title_utf8);
    return io_error::ok;
}

int CapturedPrinter::write_line(std::string_view line) {
    if (fail_with != 0) return fail_with;
    bytes.append(line);
    bytes += "\r\n";
    return io_error::ok;
}

}  // namespace vellamor
