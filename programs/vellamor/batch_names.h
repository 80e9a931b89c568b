#pragma once
// How `vellamor roll` names its characters and their files: numbered names
// that keep to the name entry's 25 characters, file names in capital ASCII
// letters and digits, and a run that never writes over a file already there.

#include <optional>
#include <string>
#include <vector>

namespace vellamor::cli {

constexpr std::size_t name_limit = 25;  // what the name entry takes

// The names of a run of `count` characters: `given` (code page 437) alone
// for one named character, else `given` (NPC when none is given) numbered
// from 001. A numbered name is cut so that it and the widest number of the
// run fit the name entry; every name of a run keeps the same beginning.
class BatchNames {
  public:
    BatchNames(std::string given, bool named, long long count);

    std::string name(long long index) const;
    // The number of character `index` as its name ends with it ("007"), empty when unnumbered.
    std::string number(long long index) const;
    // The beginning every name of the run shares (the whole name when unnumbered).
    const std::string& stem_name() const { return prefix_; }
    bool numbered() const { return numbered_; }
    long long count() const { return count_; }
    // Whether the given name was cut to leave room for the numbers.
    bool shortened() const { return shortened_; }

  private:
    std::string prefix_;
    bool numbered_ = false;
    bool shortened_ = false;
    long long count_ = 1;
};

// The file name stem of a name (code page 437): its letters and digits in
// capitals, as the save prompt takes letters in capitals, accented and
// other letters of the code page by their plain Latin letters (Æ as AE,
// é as E, ß as SS, Σ as S). Spaces, punctuation and signs are left out, so
// a name never points a file elsewhere.
std::string file_stem(const std::string& name_cp437);

// The first of the files the run would write that is already in `folder`
// ("NPC001.DAT"), or nothing. `extensions` are those each character gets
// (".DAT", ".CHR", ...). The folder is read once, however long the run.
std::optional<std::string> first_file_in_the_way(const std::string& folder, const BatchNames& names,
                                                 const std::vector<std::string>& extensions);

}  // namespace vellamor::cli
