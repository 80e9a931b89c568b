// The graphics edition in a web browser: the page's canvas and keys, the
// browser's storage for saved characters and its print dialog for the
// printer, handed to the program's shell. The page's address may fix the
// rules' seed (?seed=N) and choose the rule set (?rules=book), as
// VELLAMOR_SEED and VELLAMOR_RULES do for the desktop programs.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "backends/web/web_backend.h"
#include "backends/web/web_files.h"
#include "backends/web/web_printer.h"
#include "graphics/shell/shell_screens.h"
#include "platform/platform.h"
#include "programs/settings/settings.h"
#include "rules/records.h"

namespace {
// clang-format off
// The ?seed= parameter of the page's address, "" when there is none.
EM_JS(char*, page_seed_setting, (), { return allocateUTF8(Module.page.seedSetting()); });
// The ?rules= parameter, "" when there is none.
EM_JS(char*, page_rules_setting, (), { return allocateUTF8(Module.page.rulesSetting()); });
// clang-format on

// A setting from the page's address: ?seed= for VELLAMOR_SEED and ?rules=
// for VELLAMOR_RULES; the browser has no other.
vellamor::SettingValue page_setting(std::string_view name) {
    using namespace vellamor;
    char* (*read)() = nullptr;
    std::string label;
    if (name == setting::seed) {
        read = page_seed_setting;
        label = "?seed=";
    } else if (name == setting::rules) {
        read = page_rules_setting;
        label = "?rules=";
    } else {
        return {std::nullopt, std::string(name)};
    }
    char* text = read();
    std::string value = text == nullptr ? "" : text;
    std::free(text);
    if (value.empty()) return {std::nullopt, label};
    return {value, label};
}
}  // namespace

int main() {
    using namespace vellamor;
    WebBackend backend;
    GraphicsLayer graphics{backend};
    backend.attach(graphics);
    Console console;
    console.set_sink(&backend);
    WebPrinter printer;
    WebFiles files{{details_file_name, record_file_name}};

    // The page's address holds the settings; a value it cannot take is said
    // on the browser's console and the default kept.
    const SettingsRead read = read_settings(page_setting);
    for (const std::string& refusal : read.refusals)
        std::fprintf(stderr, "Vellamor: %s; ignored\n", refusal.c_str());
    Random rules = rules_random(read.settings);
    Random flashing = flashing_random();
    GraphicsPlatform platform{{.console = console,
                               .keyboard = backend,
                               .clock = backend,
                               .random = rules,
                               .flashing = flashing,
                               .printer = printer,
                               .files = files},
                              graphics};

    ProgramEnd end;
    try {
        run_program(platform, read.settings.rules);
    } catch (const ProgramEnd& e) {
        end = e;
    }
    backend.program_ended(end);
    return end.status;
}
