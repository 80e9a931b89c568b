// The rules and screens reach the machine only through the platform layer:
// no file of theirs includes SDL or curses, or leaves the program or touches
// files on its own. This keeps every screen runnable headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(Boundary, RulesAndScreensUseOnlyThePlatformLayer) {
    const std::regex forbidden(
        R"(#\s*include\s*[<"](SDL|SDL2/|curses|ncurses|unistd|fcntl|sys/)|\b(std::)?(exit|_exit|abort|fopen|system|popen)\s*\(|std::(ofstream|ifstream|fstream)\b)");
    int checked = 0;
    for (const char* folder : {"creation", "sheet", "output", "glossary", "shell", "text"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(VELLAMOR_SOURCE_DIR) / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            std::smatch match;
            EXPECT_FALSE(std::regex_search(source, match, forbidden))
                << entry.path() << " uses " << match.str();
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
