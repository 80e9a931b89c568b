#pragma once
// Everything a screen needs, headless: scripted keys on a virtual clock, an
// in-memory raster and console, random numbers from a fixed state, a
// captured printer and a temporary directory for the files. `run` runs a
// screen or a whole program and reports how it ended.

#include <functional>
#include <optional>
#include <string>

#include "platform/headless/scripted_input.h"
#include "platform/platform.h"

namespace vellamor {

// A fresh directory under the system's temporary directory, removed with its contents.
class TemporaryDirectory {
  public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::string& path() const { return path_; }
    // The path of a file in it.
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

class HeadlessPlatform {
  public:
    // The bundle is the graphics edition's, for either edition: the text
    // edition's screens take the Platform without the raster, so they
    // cannot reach it.
    HeadlessPlatform();

    // Runs `body` (a screen of either edition); returns the ProgramEnd it
    // ended with, or nothing when it returned.
    std::optional<ProgramEnd> run(const std::function<void(GraphicsPlatform&)>& body);

    // Reads a file of the temporary directory ("" when missing).
    std::string file_bytes(const std::string& name) const;
    bool file_exists(const std::string& name) const;

    TemporaryDirectory directory;
    HeadlessDisplay display;
    GraphicsLayer graphics{display};
    Console console;
    ScriptedInput input;
    Random random;
    Random flashing{7};
    CapturedPrinter printer;
    DirectoryFiles files{directory.path()};
    GraphicsPlatform platform;
};

}  // namespace vellamor
