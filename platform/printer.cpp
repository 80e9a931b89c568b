#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/io_error.h"

namespace vellamor {

namespace {

// The longest a printer may take no bytes at all before the print is given up.
constexpr int stalled_printer_ms = 10000;
constexpr int retry_pause_ms = 10;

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
}

int DevicePrinter::write_bytes(std::string_view bytes) {
    using namespace std::chrono;
    auto last_progress = steady_clock::now();
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n >= 0) {
            done += static_cast<std::size_t>(n);
            last_progress = steady_clock::now();
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN) return printer_error(errno);
        const auto waited = duration_cast<milliseconds>(steady_clock::now() - last_progress);
        if (waited.count() >= stalled_printer_ms) return io_error::not_ready;
        pollfd ready{fd_, POLLOUT, 0};
        const int polled = ::poll(&ready, 1, stalled_printer_ms - static_cast<int>(waited.count()));
        if (polled < 0 && errno != EINTR) return printer_error(errno);
        if (polled > 0) {
            if ((ready.revents & POLLOUT) == 0) return io_error::printer_gone;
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
