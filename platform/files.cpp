#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/io_error.h"

namespace vellamor {

namespace io_error {
int from_errno(int e) {
    switch (e) {
        case 0: return ok;
        case ENOENT: return file_missing;
        case ENOTDIR: return path_missing;
        case EACCES:
        case EPERM:
        case EISDIR:
        case ELOOP:
        case EEXIST:
        case ENAMETOOLONG:
        case EINVAL: return access_denied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
        case EIO: return disk_write_error;
        case EROFS: return write_protected;
        default: return not_ready;
    }
}
}  // namespace io_error

DirectoryFiles::DirectoryFiles(std::string directory) : directory_(std::move(directory)) {}

std::string DirectoryFiles::path(const std::string& name) const {
    return directory_ == "." ? name : directory_ + "/" + name;
}

int DirectoryFiles::read_file(const std::string& name, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path(name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return io_error::from_errno(errno);
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            return io_error::from_errno(e);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (::close(fd) != 0) return io_error::from_errno(errno);
    return io_error::ok;
}

int DirectoryFiles::write_file(const std::string& name, std::string_view bytes) {
    const std::string target = path(name);
    struct stat existing {};
    // A read-only file keeps its contents: no write bit at all, or none for us.
    if (::lstat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        ((existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)) {
        return io_error::access_denied;
    }
    std::string temporary = path("." + name + ".XXXXXX");
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return io_error::from_errno(errno);
    int error = io_error::ok;
    std::size_t done = 0;
    while (done < bytes.size() && error == io_error::ok) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno != EINTR) error = io_error::from_errno(errno);
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    // mkstemp makes the file 0600; give it the usual mode under the umask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (error == io_error::ok && ::fchmod(fd, 0666 & ~mask) != 0) error = io_error::from_errno(errno);
    if (::close(fd) != 0 && error == io_error::ok) error = io_error::from_errno(errno);
    if (error == io_error::ok && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = io_error::from_errno(errno);
    if (error != io_error::ok) ::unlink(temporary.c_str());
    return error;
}

int DirectoryFiles::remove_file(const std::string& name) {
    if (::unlink(path(name).c_str()) != 0) return io_error::from_errno(errno);
    return io_error::ok;
}

bool DirectoryFiles::exists(const std::string& name) {
    struct stat st {};
    return ::lstat(path(name).c_str(), &st) == 0;
}

}  // namespace vellamor
