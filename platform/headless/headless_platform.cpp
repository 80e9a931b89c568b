/*
 * Gives a screen or program body in-memory services and a scratch directory, and turns the way it
 * ends into a return value. The bundle holds references to the object's own members, so it is
 * valid only while that object lives.
 */
#include "platform/headless/headless_platform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vellamor {

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vellamor-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so path_ is taken only after it succeeds.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

HeadlessPlatform::HeadlessPlatform()
    : platform{{.console = console,
                .keyboard = input,
                .clock = input,
                .random = random,
                .flashing = flashing,
                .printer = printer,
                .files = files},
               graphics} {}

std::optional<ProgramEnd> HeadlessPlatform::run(
    const std::function<void(GraphicsPlatform&)>& body) {
    try {
        body(platform);
    } catch (const ProgramEnd& end) {
        // Only ProgramEnd becomes a result; a ScriptExhausted from the input passes through to the
        // caller.
        return end;
    }
    return std::nullopt;
}

std::string HeadlessPlatform::file_bytes(const std::string& name) const {
    std::ifstream in(directory.file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool HeadlessPlatform::file_exists(const std::string& name) const {
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link still counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(directory.file(name), ignored));
}

}  // namespace vellamor
