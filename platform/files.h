#pragma once
// The working files of the program, in one directory (the current directory
// in the real programs, a temporary one in tests). Names are plain file names
// without a directory part, as bytes in the encoding of the file system.
// Every operation returns 0 or an io_error code; none of them ends the run.

#include <string>
#include <string_view>

namespace vellamor {

class Files {
public:
    virtual ~Files() = default;
    // Reads the whole file into `bytes`.
    virtual int read_file(const std::string& name, std::string& bytes) = 0;
    // Creates the file or replaces it with `bytes`. The bytes go to a
    // temporary file beside it that is renamed into place, so a failure never
    // leaves a half-written file nor destroys the earlier one; a symbolic link
    // planted under the name is replaced, never followed; an existing file
    // that is read-only is not replaced (access denied).
    virtual int write_file(const std::string& name, std::string_view bytes) = 0;
    virtual int remove_file(const std::string& name) = 0;
    virtual bool exists(const std::string& name) = 0;
};

// Files in a directory of the real file system.
class DirectoryFiles : public Files {
public:
    explicit DirectoryFiles(std::string directory = ".");
    int read_file(const std::string& name, std::string& bytes) override;
    int write_file(const std::string& name, std::string_view bytes) override;
    int remove_file(const std::string& name) override;
    bool exists(const std::string& name) override;

private:
    std::string path(const std::string& name) const;
    std::string directory_;
};

}  // namespace vellamor
