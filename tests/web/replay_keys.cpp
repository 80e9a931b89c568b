// The native twin of a browser run, for the web edition's end-to-end test:
// plays the key events the page received (one "code<TAB>key" line each,
// mapped to PC codes as the browser backend maps them) through the graphics
// edition on the headless platform with the player's fixed seed, and leaves
// in OUT_DIR what the desktop program shows and writes for the same keys:
// frame.rgba (the shown 640 x 350 page as R, G, B, A bytes, as a canvas
// holds it), texts.json (the shown texts, as the page is told of them) and
// every file the run left.
//
//   vellamor_web_replay [--seed N] [--full-storage] KEY_EVENTS OUT_DIR
//
// --full-storage: every file but the creation chain's hand-over files
// fails to be written as on a full disk.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backends/web/screen_texts.h"
#include "backends/web/web_keys.h"
#include "graphics/shell/shell_screens.h"
#include "platform/headless/headless_platform.h"
#include "platform/io_error.h"
#include "rules/records.h"

namespace {

using namespace vellamor;

class FullStorage : public Files {
  public:
    explicit FullStorage(Files& files) : files_(files) {}
    int read_file(const std::string& name, std::string& bytes) override {
        return files_.read_file(name, bytes);
    }
    int write_file(const std::string& name, std::string_view bytes) override {
        if (name != details_file_name && name != record_file_name)
            return io_error::disk_write_error;
        return files_.write_file(name, bytes);
    }
    int remove_file(const std::string& name) override { return files_.remove_file(name); }
    bool exists(const std::string& name) override { return files_.exists(name); }

  private:
    Files& files_;
};

int usage() {
    std::fprintf(stderr,
                 "usage: vellamor_web_replay [--seed N] [--full-storage] KEY_EVENTS OUT_DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    SeedSetting seed;
    bool full_storage = false;
    while (!args.empty() && args.front().rfind("--", 0) == 0) {
        if (args.front() == "--seed" && args.size() > 1) {
            seed = parse_seed_setting(args[1].c_str());
            if (!seed.valid) return usage();
            args.erase(args.begin(), args.begin() + 2);
        } else if (args.front() == "--full-storage") {
            full_storage = true;
            args.erase(args.begin());
        } else {
            return usage();
        }
    }
    if (args.size() != 2) return usage();

    HeadlessPlatform h;
    if (seed.seed) h.random.fix_seed(*seed.seed);
    std::ifstream events(args[0]);
    if (!events) {
        std::fprintf(stderr, "vellamor_web_replay: cannot read %s\n", args[0].c_str());
        return 1;
    }
    for (std::string line; std::getline(events, line);) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const PcKeyCodes codes =
            pc_key_codes(line.substr(0, tab), line.substr(tab + 1), false, false, false);
        for (int i = 0; i < codes.count; ++i) h.input.key(codes.codes[static_cast<std::size_t>(i)]);
    }

    ScreenTexts texts{h.graphics};
    h.graphics.watch_texts(&texts);
    FullStorage full(h.files);
    GraphicsPlatform& p = h.platform;
    GraphicsPlatform refusing{{.console = p.console,
                               .keyboard = p.keyboard,
                               .clock = p.clock,
                               .random = p.random,
                               .flashing = p.flashing,
                               .printer = p.printer,
                               .files = full},
                              p.graphics};
    try {
        h.run([&](GraphicsPlatform&) { run_program(full_storage ? refusing : p); });
    } catch (const ScriptExhausted&) {
        // The run waits for a key after the last one: what it shows now is the frame.
    }

    const std::filesystem::path out = args[1];
    std::filesystem::create_directories(out);
    std::vector<std::uint32_t> argb(GraphicsLayer::width * GraphicsLayer::height);
    expand_to_argb(h.graphics, argb.data());
    std::string rgba;
    rgba.reserve(argb.size() * 4);
    for (const std::uint32_t pixel : argb) {
        rgba += static_cast<char>((pixel >> 16) & 0xFF);
        rgba += static_cast<char>((pixel >> 8) & 0xFF);
        rgba += static_cast<char>(pixel & 0xFF);
        rgba += static_cast<char>(0xFF);
    }
    std::ofstream(out / "frame.rgba", std::ios::binary) << rgba;
    std::ofstream(out / "texts.json", std::ios::binary) << shown_screen_json(texts.shown());
    for (const auto& entry : std::filesystem::directory_iterator(h.directory.path()))
        std::filesystem::copy_file(entry.path(), out / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    return 0;
}
