#pragma once
// The working files of the program, in one directory (the current directory
// in the real programs, a temporary one in tests). Names are plain file names
// without a directory part, as bytes in the encoding of the file system.
// Every operation returns 0 or an io_error code; none of them ends the run,
// and none of them waits without end (a pipe or device planted under a name
// is refused, never opened for a read that could block).

#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace vellamor {

// One file of a set written together.
struct FileToWrite {
    std::string name;
    std::string_view bytes;
};

class Files {
  public:
    virtual ~Files() = default;
    // Reads the whole file into `bytes`; anything but a plain file is refused.
    virtual int read_file(const std::string& name, std::string& bytes) = 0;
    // Creates the file or replaces it with `bytes`. The bytes go to a
    // temporary file beside it that is renamed into place, so a failure never
    // leaves a half-written file nor destroys the earlier one; a symbolic link
    // planted under the name is replaced, never followed; an existing file
    // that is read-only is not replaced (access denied).
    virtual int write_file(const std::string& name, std::string_view bytes) = 0;
    virtual int remove_file(const std::string& name) = 0;
    virtual bool exists(const std::string& name) = 0;

    // Reads the file when it holds at most `limit` bytes; a longer one is
    // refused (disk_read_error) without being read whole.
    virtual int read_file_at_most(const std::string& name, std::string& bytes, std::size_t limit);
    // Writes the files as one: either every file holds its new bytes, or
    // every earlier file is left as it was and the first failure is returned.
    // The base writes them in turn with write_file.
    virtual int write_files_together(std::span<const FileToWrite> files);

    // The file whose failure the last write returned, and the system's
    // error number for it (0 where the refusal was the program's own and no
    // system error stands behind it). Cleared by every write that succeeds.
    const std::string& failed_name() const { return failed_name_; }
    int failed_errno() const { return failed_errno_; }

    // Working files: the files the program writes for itself and reads back
    // later in the same run (the interchange files). What was written is kept
    // in memory as well, so that a run never depends on the disk: a working
    // file that cannot be written, or that does not read back as written
    // (removed, replaced, garbled, too large, the folder gone), reads as the
    // bytes kept. Returns the disk's outcome, which the caller may pass over.
    int write_working_file(const std::string& name, std::string_view bytes);
    // The working file's bytes: those written in this run when there are any
    // (the result is then 0 whatever the disk did), else the disk's, with its
    // outcome. At most `limit` bytes are read from the disk.
    int read_working_file(const std::string& name, std::string& bytes,
                          std::size_t limit = std::numeric_limits<std::size_t>::max());
    // Deletes the working file and forgets its bytes. For a file written in
    // this run nothing can fail: it is deleted when the disk still holds what
    // was written, and left alone when it is gone or someone else's.
    int remove_working_file(const std::string& name);
    // Removes every working file that this run wrote and that still holds
    // what it wrote (a file put in its place by someone else is left alone).
    // Every way out of the programs calls it.
    void remove_working_files();

  protected:
    void note_failure(std::string name, int system_error) {
        failed_name_ = std::move(name);
        failed_errno_ = system_error;
    }

  private:
    std::string failed_name_;
    int failed_errno_ = 0;
    void remove_if_still_written(const std::string& name, const std::string& written);
    std::map<std::string, std::string> working_;
};

// Files in a directory of the real file system.
class DirectoryFiles : public Files {
  public:
    explicit DirectoryFiles(std::string directory = ".");
    int read_file(const std::string& name, std::string& bytes) override;
    int write_file(const std::string& name, std::string_view bytes) override;
    int remove_file(const std::string& name) override;
    bool exists(const std::string& name) override;
    int read_file_at_most(const std::string& name, std::string& bytes, std::size_t limit) override;
    // Checks every destination, writes every temporary file, and only then
    // renames them into place; an earlier file replaced before a later rename
    // failed is put back. An existing file keeps its permission bits, and a
    // temporary file left by a save that was killed is replaced.
    //
    // A set of two or more files survives a kill or a power loss at any
    // moment: an intent record in the folder (".vellamor-save") names the
    // set and its state, and is synced before each step that depends on
    // it, so that recover_interrupted_save() puts back every earlier file
    // (the renames had not all been made) or clears away what a finished
    // set left over. Each save first recovers what an earlier one left.
    // Saves in one folder take turns (a lock on the folder).
    int write_files_together(std::span<const FileToWrite> files) override;

    // Completes or rolls back a set whose save was interrupted, so that the
    // folder holds every earlier file of the set or every new one, and
    // nothing of the save besides. Every program calls it as it starts.
    // Returns 0 or the io_error code of the step that could not be made
    // (the record stays for the next try).
    int recover_interrupted_save();

    // Whether the files and the folder are synced to the disk, so that a
    // power loss keeps the set whole too. Bulk output that can be made again
    // turns this off: a kill still never leaves half a set.
    bool sync_to_disk = true;

    // Whether the earlier files get their second name as a hard link; off,
    // they are copied, as on a file system that refuses links (which is
    // found out and handled the same way by itself).
    bool hard_links = true;

    // Called with the name of each step of a save before it is taken (e.g.
    // "rename HERO.CHR"); tests stop a save there.
    std::function<void(const std::string& step)> save_step;

    const std::string& directory() const { return directory_; }

  private:
    std::string path(const std::string& name) const;
    int write_single_file(const FileToWrite& file);
    int recover_set();
    void step(const std::string& name) const {
        if (save_step) save_step(name);
    }
    std::string directory_;
};

}  // namespace vellamor
