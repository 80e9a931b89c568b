// Writing a set of files in a directory as one: every destination is checked,
// every temporary file written, and only then is each renamed into place.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/files.h"
#include "platform/io_error.h"

namespace vellamor {

namespace {

struct Destination {
    std::string target;
    std::string temporary;  // the new bytes, until renamed into place
    std::string backup;     // a second name of the earlier file, to put it back
    mode_t mode = 0;
    bool existed = false;  // a plain file stood under the name
    bool written = false;
    bool backed_up = false;
    bool renamed = false;
};

// Why a new file cannot be made in the folder.
int creation_error(int e) {
    switch (e) {
        case EACCES:
        case EPERM:
            return io_error::folder_read_only;
        case ENOENT:
        case ENOTDIR:
            return io_error::path_missing;
        case EISDIR:
            return io_error::folder_in_the_way;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            return io_error::name_refused;
        default:
            return io_error::from_errno(e);
    }
}

// Whether the destination may take a new file; notes the earlier file's mode.
int check_destination(Destination& d, mode_t new_file_mode) {
    d.mode = new_file_mode;
    struct stat st {};
    if (::lstat(d.target.c_str(), &st) != 0)
        return errno == ENOENT ? io_error::ok : creation_error(errno);
    if (S_ISDIR(st.st_mode)) return io_error::folder_in_the_way;
    // A link, pipe or other planted thing is replaced, never opened.
    if (!S_ISREG(st.st_mode)) return io_error::ok;
    // The file's own mode bits decide, so a read-only file is kept for root too.
    if ((st.st_mode & 0222) == 0) return io_error::access_denied;
    if (::access(d.target.c_str(), W_OK) != 0)
        return errno == EROFS ? io_error::write_protected : io_error::access_denied;
    d.mode = st.st_mode & 07777;
    d.existed = true;
    return io_error::ok;
}

int write_all(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return io_error::from_errno(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    return io_error::ok;
}

int write_temporary(Destination& d, std::string_view bytes) {
    // The name is fixed, so a file left by a save that was killed is replaced here.
    ::unlink(d.temporary.c_str());
    const int fd =
        ::open(d.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return creation_error(errno);
    d.written = true;
    int error = write_all(fd, bytes);
    // A file system without permission bits refuses this; the bytes matter more.
    if (error == io_error::ok) (void)::fchmod(fd, d.mode);
    if (::close(fd) != 0 && error == io_error::ok) error = io_error::from_errno(errno);
    return error;
}

int rename_error(int e) {
    switch (e) {
        case EISDIR:
        case ENOTEMPTY:
        case EEXIST:
            return io_error::folder_in_the_way;
        case EACCES:
        case EPERM:
            return io_error::access_denied;
        default:
            return creation_error(e);
    }
}

// Puts back what the renames changed and removes what is left over.
void undo(std::vector<Destination>& set) {
    for (Destination& d : set) {
        if (d.renamed) {
            if (d.backed_up)
                ::rename(d.backup.c_str(), d.target.c_str());
            else if (!d.existed)
                ::unlink(d.target.c_str());
        } else if (d.written) {
            ::unlink(d.temporary.c_str());
        }
        if (d.backed_up && !d.renamed) ::unlink(d.backup.c_str());
    }
}

}  // namespace

int DirectoryFiles::write_files_together(std::span<const FileToWrite> files) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    std::vector<Destination> set(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        set[i].target = path(files[i].name);
        set[i].temporary = path("." + files[i].name + ".new");
        set[i].backup = path("." + files[i].name + ".old");
        if (const int error = check_destination(set[i], 0666 & ~mask); error != io_error::ok)
            return error;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (const int error = write_temporary(set[i], files[i].bytes); error != io_error::ok) {
            undo(set);
            return error;
        }
    }
    // A second name for each earlier file lets a failed rename put it back;
    // where the file system has no hard links the renames go on without one.
    for (Destination& d : set) {
        if (!d.existed) continue;
        ::unlink(d.backup.c_str());
        d.backed_up = ::link(d.target.c_str(), d.backup.c_str()) == 0;
    }
    for (Destination& d : set) {
        if (::rename(d.temporary.c_str(), d.target.c_str()) != 0) {
            const int error = rename_error(errno);
            undo(set);
            return error;
        }
        d.renamed = true;
    }
    for (const Destination& d : set)
        if (d.backed_up) ::unlink(d.backup.c_str());
    return io_error::ok;
}

}  // namespace vellamor
