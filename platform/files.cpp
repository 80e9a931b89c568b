/*
 * Turns system error numbers into the program's codes and carries out reading, removing and
 * testing for files in one directory. Reading checks the opened file before taking its bytes and
 * gives back either the whole file or an empty string with an error code. Writing is handed on to
 * write_files_together.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>

#include "platform/io_error.h"

namespace vellamor {

namespace io_error {
// A number not listed here, such as EBUSY, becomes not_ready.
int from_errno(int e) {
    switch (e) {
        case 0:
            return ok;
        case ENOENT:
            return file_missing;
        case ENOTDIR:
            return path_missing;
        case EACCES:
        case EPERM:
        case EISDIR:
        case ELOOP:
        case EEXIST:
        case ENAMETOOLONG:
        case EINVAL:
            return access_denied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return disk_write_error;
        case EIO:
            return disk_fault;
        case EROFS:
            return write_protected;
        default:
            return not_ready;
    }
}
}  // namespace io_error

DirectoryFiles::DirectoryFiles(std::string directory) : directory_(std::move(directory)) {}

std::string DirectoryFiles::path(const std::string& name) const {
    return directory_ == "." ? name : directory_ + "/" + name;
}

int DirectoryFiles::read_file(const std::string& name, std::string& bytes) {
    // The largest possible limit means that no size is refused.
    return read_file_at_most(name, bytes, std::numeric_limits<std::size_t>::max());
}

int DirectoryFiles::read_file_at_most(const std::string& name, std::string& bytes,
                                      std::size_t limit) {
    // Emptied first, so a failed open leaves no old bytes and the count against the limit starts
    // at 0.
    bytes.clear();
    // Without O_NONBLOCK the open of a pipe waits for a writer, for ever.
    const int fd =
        ::open(path(name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    // O_NOFOLLOW makes a symbolic link under the name fail with ELOOP, reported as access_denied.
    if (fd < 0) return io_error::from_errno(errno);
    struct stat st {};
    // The checks use the open descriptor, so they hold for the file that is read even if the name
    // is replaced meanwhile. A directory can be opened for reading and has to be refused here.
    int error = io_error::ok;
    if (::fstat(fd, &st) != 0)
        error = io_error::from_errno(errno);
    else if (S_ISDIR(st.st_mode))
        error = io_error::access_denied;
    else if (!S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > limit)
        error = io_error::disk_read_error;
    char buffer[4096];
    while (error == io_error::ok) {
        // An interrupted read is tried again; other errors end the loop through its condition.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno != EINTR) error = io_error::from_errno(errno);
            continue;
        }
        if (n == 0) break;
        // A file that grows while it is read is cut off at the limit too.
        if (static_cast<std::size_t>(n) > limit - bytes.size())
            error = io_error::disk_read_error;
        else
            bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (::close(fd) != 0 && error == io_error::ok) error = io_error::from_errno(errno);
    // Bytes read before a failure are dropped, so a partial file is not taken for a whole one.
    if (error != io_error::ok) bytes.clear();
    return error;
}

int DirectoryFiles::write_file(const std::string& name, std::string_view bytes) {
    // A set of one file takes the short way there: a temporary file and a rename, without lock or
    // intent record.
    const FileToWrite file{name, bytes};
    return write_files_together(std::span(&file, 1));
}

int DirectoryFiles::remove_file(const std::string& name) {
    if (::unlink(path(name).c_str()) != 0) return io_error::from_errno(errno);
    return io_error::ok;
}

bool DirectoryFiles::exists(const std::string& name) {
    struct stat st {};
    // lstat does not follow links, so a link whose target is gone still counts as existing.
    return ::lstat(path(name).c_str(), &st) == 0;
}

}  // namespace vellamor
