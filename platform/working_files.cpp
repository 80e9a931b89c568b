// The parts of the files service that every kind of files shares: bounded
// reads and sets of files over the four basic operations, and the working
// files kept in memory beside the disk.
#include "platform/files.h"
#include "platform/io_error.h"

namespace vellamor {

int Files::read_file_at_most(const std::string& name, std::string& bytes, std::size_t limit) {
    const int error = read_file(name, bytes);
    if (error == io_error::ok && bytes.size() > limit) {
        bytes.clear();
        return io_error::disk_read_error;
    }
    return error;
}

int Files::write_files_together(std::span<const FileToWrite> files) {
    note_failure({}, 0);
    for (const FileToWrite& f : files) {
        if (const int error = write_file(f.name, f.bytes); error != io_error::ok) {
            if (failed_name().empty()) note_failure(f.name, 0);
            return error;
        }
    }
    return io_error::ok;
}

int Files::write_working_file(const std::string& name, std::string_view bytes) {
    working_[name] = std::string(bytes);
    return write_file(name, bytes);
}

int Files::read_working_file(const std::string& name, std::string& bytes, std::size_t limit) {
    const auto kept = working_.find(name);
    const int error = read_file_at_most(name, bytes, limit);
    if (kept == working_.end()) return error;
    // Whatever the disk holds now, the run goes on with what it wrote.
    if (error != io_error::ok || bytes != kept->second) bytes = kept->second;
    return io_error::ok;
}

int Files::remove_working_file(const std::string& name) {
    const auto kept = working_.find(name);
    if (kept == working_.end()) return remove_file(name);
    remove_if_still_written(name, kept->second);
    working_.erase(kept);
    return io_error::ok;
}

void Files::remove_working_files() {
    for (const auto& [name, written] : working_) remove_if_still_written(name, written);
    working_.clear();
}

void Files::remove_if_still_written(const std::string& name, const std::string& written) {
    std::string on_disk;
    if (read_file_at_most(name, on_disk, written.size()) == io_error::ok && on_disk == written)
        remove_file(name);
}

}  // namespace vellamor
