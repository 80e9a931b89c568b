#pragma once
// The working files in a web browser. Files named at construction (the
// creation chain's hand-over files) live in memory for the run; every other
// file, the saved NAME.DAT and NAME.CHR, is kept in the browser's storage
// (IndexedDB) across visits, and the page offers each one stored as a
// download. A storage that is full or refused reports the io_error code the
// desktop gives for a full or read-only disk, and nothing is lost.

#include <map>
#include <string>
#include <vector>

#include "platform/files.h"

namespace vellamor {

class WebFiles : public Files {
  public:
    explicit WebFiles(std::vector<std::string> in_memory);
    int read_file(const std::string& name, std::string& bytes) override;
    int write_file(const std::string& name, std::string_view bytes) override;
    int remove_file(const std::string& name) override;
    bool exists(const std::string& name) override;

  private:
    bool kept_in_memory(const std::string& name) const;

    std::vector<std::string> in_memory_names_;
    std::map<std::string, std::string> memory_;
};

}  // namespace vellamor
