// Writing files in a directory as one. A single file goes to a temporary
// file renamed into place. A set goes through an intent record that names
// its files and the state of the save, so that whatever stops the save (an
// error, a kill, a power loss) the folder ends with every earlier file of
// the set or every new one:
//
//   preparing  the temporary files and the second names of the earlier
//              files are being made; the set itself is untouched.
//   replacing  every new file and every second name is on the disk; the
//              renames are under way. Undone by putting the earlier files
//              back under their names.
//   done       every new file is in place; what is left is only clearing.
//
// Each state is written to a temporary record, synced and renamed into
// place, and the folder synced, before the step it allows is taken. A set
// none of whose files existed has nothing to put back: its record says
// "replacing" from the start (undone by removing what was made) and goes
// once the renames are made, which spares a batch two of the three records.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/files.h"
#include "platform/io_error.h"

namespace vellamor {

namespace {

constexpr const char* intent_name = ".vellamor-save";
constexpr const char* intent_temporary_name = ".vellamor-save.new";
constexpr std::string_view intent_header = "vellamor save\n";

enum class SaveState : char { preparing = 'P', replacing = 'R', done = 'D' };

struct Destination {
    std::string name;
    std::string target;
    std::string temporary;  // the new bytes, until renamed into place
    std::string backup;     // a second name of the earlier file, to put it back
    mode_t mode = 0;
    bool existed = false;  // a plain file stood under the name
    bool written = false;
    bool backed_up = false;
    bool renamed = false;
};

std::string temporary_name(const std::string& name) {
    return "." + name + ".new";
}
std::string backup_name(const std::string& name) {
    return "." + name + ".old";
}

// A failure: the io_error code and the system's error number behind it.
struct Failed {
    int code = io_error::ok;
    int system_error = 0;
    std::string name;
    explicit operator bool() const { return code != io_error::ok; }
};

Failed failed(int code, int system_error, std::string name = {}) {
    return {code, system_error, std::move(name)};
}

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

// How long a save waits for another one into the same folder. A save holds
// the lock for milliseconds, so only a stuck or hostile holder makes it
// wait this long; the save then fails rather than hang.
constexpr int lock_wait_ms = 1000;
constexpr int lock_retry_ms = 10;

// The folder, held open for syncing it and locked so that two saves into it
// (two programs, or one and another's start) take turns. A folder that
// cannot be opened for reading is still written to, unlocked and unsynced.
class Folder {
  public:
    explicit Folder(const std::string& directory) {
        fd_ = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;
        for (int waited = 0; ::flock(fd_, LOCK_EX | LOCK_NB) != 0; waited += lock_retry_ms) {
            if (errno != EWOULDBLOCK && errno != EINTR) return;  // no locks here: go on
            if (waited >= lock_wait_ms) {
                busy_ = true;
                return;
            }
            ::poll(nullptr, 0, lock_retry_ms);
        }
    }
    // Another save held the folder all the while.
    bool busy() const { return busy_; }
    ~Folder() {
        if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    void sync(bool wanted) const {
        if (wanted && fd_ >= 0) ::fsync(fd_);
    }

  private:
    int fd_ = -1;
    bool busy_ = false;
};

Failed write_all(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failed(io_error::from_errno(errno), errno);
        }
        done += static_cast<std::size_t>(n);
    }
    return {};
}

// Writes a new file under `path` (which nothing else may hold), in two
// halves so that a save stopped in the middle of a file can be tested.
template <class Step>
Failed write_new_file(const std::string& path, std::string_view bytes, mode_t mode, bool sync,
                      Step halfway) {
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags, 0600);
    // The name is fixed, so a file left by a save that was killed is replaced here.
    if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0)
        fd = ::open(path.c_str(), flags, 0600);
    if (fd < 0) return failed(creation_error(errno), errno);
    Failed error = write_all(fd, bytes.substr(0, bytes.size() / 2));
    if (!error) {
        halfway();
        error = write_all(fd, bytes.substr(bytes.size() / 2));
    }
    // A file system without permission bits refuses this; the bytes matter more.
    if (!error) (void)::fchmod(fd, mode);
    if (!error && sync && ::fsync(fd) != 0 && errno != EINVAL)
        error = failed(io_error::from_errno(errno), errno);
    if (::close(fd) != 0 && !error) error = failed(io_error::from_errno(errno), errno);
    return error;
}

// Whether the destination may take a new file; notes the earlier file's mode.
Failed check_destination(Destination& d, mode_t new_file_mode) {
    d.mode = new_file_mode;
    struct stat st {};
    if (::lstat(d.target.c_str(), &st) != 0)
        return errno == ENOENT ? Failed{} : failed(creation_error(errno), errno);
    if (S_ISDIR(st.st_mode)) return failed(io_error::folder_in_the_way, EISDIR);
    // A link, pipe or other planted thing is replaced, never opened.
    if (!S_ISREG(st.st_mode)) return {};
    // The file's own mode bits decide, so a read-only file is kept for root too.
    if ((st.st_mode & 0222) == 0) return failed(io_error::access_denied, EACCES);
    if (::access(d.target.c_str(), W_OK) != 0)
        return failed(errno == EROFS ? io_error::write_protected : io_error::access_denied, errno);
    d.mode = st.st_mode & 07777;
    d.existed = true;
    return {};
}

// A second name for the earlier file: a hard link, or where the file system
// refuses links, a synced copy with the same mode.
Failed make_backup(Destination& d, bool sync, bool hard_links) {
    ::unlink(d.backup.c_str());
    if (hard_links && ::link(d.target.c_str(), d.backup.c_str()) == 0) {
        d.backed_up = true;
        return {};
    }
    const int link_error = hard_links ? errno : EPERM;
    if (link_error != EPERM && link_error != EXDEV && link_error != EMLINK &&
        link_error != EOPNOTSUPP && link_error != ENOSYS)
        return failed(creation_error(link_error), link_error);
    const int in = ::open(d.target.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) return failed(io_error::from_errno(errno), errno);
    std::string bytes;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(in);
            return failed(io_error::from_errno(e), e);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(in);
    // Marked before the write, so that a failed copy is cleared away.
    d.backed_up = true;
    return write_new_file(d.backup, bytes, d.mode, sync, [] {});
}

std::string intent_bytes(SaveState state, const std::vector<Destination>& set) {
    std::string bytes(intent_header);
    bytes += static_cast<char>(state);
    bytes += '\n';
    for (const Destination& d : set) {
        bytes += d.existed ? '1' : '0';
        bytes += d.name;
        bytes += '\0';
    }
    // The end: a record cut short in its writing is told by its lack.
    bytes += '\n';
    return bytes;
}

// Reads the record back; false when it is not one this program wrote.
bool parse_intent(const std::string& bytes, SaveState& state, std::vector<Destination>& set) {
    if (bytes.size() < intent_header.size() + 2 || !bytes.starts_with(intent_header)) return false;
    const char s = bytes[intent_header.size()];
    if (s != 'P' && s != 'R' && s != 'D') return false;
    if (bytes[intent_header.size() + 1] != '\n') return false;
    if (!bytes.ends_with(std::string_view("\0\n", 2))) return false;
    state = static_cast<SaveState>(s);
    std::size_t at = intent_header.size() + 2;
    while (at < bytes.size() - 1) {
        const std::size_t end = bytes.find('\0', at);
        if (end == std::string::npos || end < at + 2) return false;
        Destination d;
        if (bytes[at] != '0' && bytes[at] != '1') return false;
        d.existed = bytes[at] == '1';
        d.name = bytes.substr(at + 1, end - at - 1);
        // Only plain names of this folder, whatever the record says.
        if (d.name.find('/') != std::string::npos || d.name == "." || d.name == "..") return false;
        set.push_back(std::move(d));
        at = end + 1;
    }
    return !set.empty();
}

}  // namespace

int DirectoryFiles::write_single_file(const FileToWrite& file) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    Destination d;
    d.target = path(file.name);
    d.temporary = path(temporary_name(file.name));
    Failed error = check_destination(d, 0666 & ~mask);
    if (!error) error = write_new_file(d.temporary, file.bytes, d.mode, sync_to_disk, [] {});
    if (!error && ::rename(d.temporary.c_str(), d.target.c_str()) != 0)
        error = failed(rename_error(errno), errno);
    if (error) {
        ::unlink(d.temporary.c_str());
        note_failure(file.name, error.system_error);
        return error.code;
    }
    return io_error::ok;
}

int DirectoryFiles::write_files_together(std::span<const FileToWrite> files) {
    note_failure({}, 0);
    if (files.size() == 1) return write_single_file(files[0]);
    const Folder folder(directory_);
    if (folder.busy()) {
        note_failure({}, EWOULDBLOCK);
        return io_error::folder_busy;
    }
    if (const int error = recover_set(); error != io_error::ok) {
        note_failure({}, 0);
        return error;
    }
    folder.sync(sync_to_disk);

    // Writes the intent record: the state and the set, synced with the folder.
    // The first record is written in place: until it is whole and synced
    // nothing depends on it, and a record cut short is no record (recovery
    // passes over it). Each later state replaces it in one rename.
    bool first_record = true;
    const auto record_state = [&](SaveState state, const std::vector<Destination>& set) {
        step(state == SaveState::preparing   ? "intent preparing"
             : state == SaveState::replacing ? "intent replacing"
                                             : "intent done");
        const std::string written = path(first_record ? intent_name : intent_temporary_name);
        Failed error = write_new_file(written, intent_bytes(state, set), 0600, sync_to_disk,
                                      [&] { step("half of the intent record"); });
        if (!error && !first_record &&
            ::rename(path(intent_temporary_name).c_str(), path(intent_name).c_str()) != 0)
            error = failed(creation_error(errno), errno);
        if (error) ::unlink(written.c_str());
        first_record = false;
        folder.sync(sync_to_disk);
        return error;
    };

    const mode_t mask = ::umask(0);
    ::umask(mask);
    std::vector<Destination> set(files.size());
    Failed error;
    for (std::size_t i = 0; i < files.size() && !error; ++i) {
        set[i].name = files[i].name;
        set[i].target = path(files[i].name);
        set[i].temporary = path(temporary_name(files[i].name));
        set[i].backup = path(backup_name(files[i].name));
        error = check_destination(set[i], 0666 & ~mask);
        if (error) error.name = files[i].name;
    }
    bool any_existed = false;
    for (const Destination& d : set) any_existed = any_existed || d.existed;
    if (!error)
        error = record_state(any_existed ? SaveState::preparing : SaveState::replacing, set);
    for (std::size_t i = 0; i < files.size() && !error; ++i) {
        Destination& d = set[i];
        step("temporary " + d.name);
        d.written = true;
        error = write_new_file(d.temporary, files[i].bytes, d.mode, sync_to_disk,
                               [&] { step("half of " + d.name); });
        if (!error && d.existed) {
            step("backup " + d.name);
            error = make_backup(d, sync_to_disk, hard_links);
        }
        if (error) error.name = d.name;
    }
    if (!error && any_existed) {
        folder.sync(sync_to_disk);
        error = record_state(SaveState::replacing, set);
    }
    for (Destination& d : set) {
        if (error) break;
        step("rename " + d.name);
        if (::rename(d.temporary.c_str(), d.target.c_str()) != 0)
            error = failed(rename_error(errno), errno, d.name);
        else
            d.renamed = true;
    }
    if (!error) folder.sync(sync_to_disk);
    if (!error && any_existed) {
        // From here on the new set stands; what follows only clears away.
        if (record_state(SaveState::done, set)) {
            // The record could not be written: the set is whole, and the
            // old record (replacing) must not undo it at the next start.
            ::unlink(path(intent_name).c_str());
        }
    }
    bool keep_record = false;
    if (error) {
        // Put back what the renames changed: the earlier files under their names.
        for (Destination& d : set) {
            if (d.renamed && d.backed_up && ::rename(d.backup.c_str(), d.target.c_str()) != 0) {
                // The second name is the only copy left: it stays, with the
                // record, for the next start to put back.
                d.backed_up = false;
                keep_record = true;
            } else if (d.renamed && !d.existed) {
                ::unlink(d.target.c_str());
            }
        }
    }
    step("clear");
    for (Destination& d : set) {
        if (d.written && !d.renamed) ::unlink(d.temporary.c_str());
        if (d.backed_up) ::unlink(d.backup.c_str());
    }
    if (!keep_record) {
        folder.sync(sync_to_disk);
        step("intent removed");
        ::unlink(path(intent_name).c_str());
        folder.sync(sync_to_disk);
    }
    if (error) {
        note_failure(error.name, error.system_error);
        return error.code;
    }
    return io_error::ok;
}

int DirectoryFiles::recover_interrupted_save() {
    const Folder folder(directory_);
    // A save under way in another program clears up after itself.
    if (folder.busy()) return io_error::folder_busy;
    const int error = recover_set();
    folder.sync(sync_to_disk);
    return error;
}

int DirectoryFiles::recover_set() {
    // A record whose own write was cut short never took effect.
    ::unlink(path(intent_temporary_name).c_str());
    std::string bytes;
    struct stat st {};
    if (::lstat(path(intent_name).c_str(), &st) != 0) return io_error::ok;
    // Only a record this user wrote is acted on: in a folder shared with
    // others (a sticky one) a planted record must not make this program
    // remove or replace the user's own files.
    if (st.st_uid != ::geteuid()) return io_error::ok;
    const int read = read_file_at_most(intent_name, bytes, 64 * 1024);
    SaveState state = SaveState::preparing;
    std::vector<Destination> set;
    if (read != io_error::ok || !parse_intent(bytes, state, set)) {
        // Not a record of ours (or not a file): nothing to act on.
        ::unlink(path(intent_name).c_str());
        return io_error::ok;
    }
    int error = io_error::ok;
    for (Destination& d : set) {
        d.target = path(d.name);
        const std::string temporary = path(temporary_name(d.name));
        const std::string backup = path(backup_name(d.name));
        if (state == SaveState::replacing) {
            struct stat backup_st {};
            if (d.existed && ::lstat(backup.c_str(), &backup_st) == 0) {
                if (::rename(backup.c_str(), d.target.c_str()) != 0 && error == io_error::ok)
                    error = rename_error(errno);
            } else if (!d.existed && ::unlink(d.target.c_str()) != 0 && errno != ENOENT &&
                       errno != EISDIR && error == io_error::ok) {
                error = creation_error(errno);
            }
        }
        ::unlink(temporary.c_str());
        // Still there when the earlier file and its second name were one file.
        if (error == io_error::ok) ::unlink(backup.c_str());
    }
    if (error != io_error::ok) return error;
    // The record goes last: a recovery stopped before here is made again.
    if (sync_to_disk) {
        const int fd = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    ::unlink(path(intent_name).c_str());
    return io_error::ok;
}

}  // namespace vellamor
