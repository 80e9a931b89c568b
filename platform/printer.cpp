#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io_error.h"

namespace vellamor {

namespace {
int printer_error(int e) {
    switch (e) {
        case ENOSPC: return io_error::out_of_paper;
        case EIO: return io_error::device_write_fault;
        case ENOENT:
        case ENXIO:
        case ENODEV:
        case EBUSY: return io_error::not_ready;
        case EACCES:
        case EPERM: return io_error::access_denied;
        default: return io_error::device_write_fault;
    }
}
}  // namespace

DevicePrinter::DevicePrinter(const std::string& path) {
    if (path != parallel_port) {
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0666);
    } else {
        fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        // The device is opened without blocking so that an absent printer
        // cannot hang start-up; writes then block as usual.
        if (fd_ >= 0) ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    }
    if (fd_ < 0) open_error_ = printer_error(errno);
}

DevicePrinter::~DevicePrinter() {
    if (fd_ >= 0) ::close(fd_);
}

int DevicePrinter::write_line(std::string_view line) {
    if (fd_ < 0) return open_error_ ? open_error_ : io_error::not_ready;
    std::string bytes(line);
    bytes += "\r\n";
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return printer_error(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    return io_error::ok;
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
