// The graphics edition in a web browser: the page's canvas and keys, the
// browser's storage for saved characters and its print dialog for the
// printer, handed to the program's shell. The page's address may fix the
// rules' seed (?seed=N) and choose the rule set (?rules=book), as
// VELLAMOR_SEED and VELLAMOR_RULES do for the desktop programs.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "backends/web/web_backend.h"
#include "backends/web/web_files.h"
#include "backends/web/web_printer.h"
#include "graphics/shell/shell_screens.h"
#include "platform/platform.h"
#include "rules/records.h"
#include "rules/rule_set.h"

namespace {
// clang-format off
// The ?seed= parameter of the page's address, "" when there is none.
EM_JS(char*, page_seed_setting, (), { return allocateUTF8(Module.page.seedSetting()); });
// The ?rules= parameter, "" when there is none.
EM_JS(char*, page_rules_setting, (), { return allocateUTF8(Module.page.rulesSetting()); });
// clang-format on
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

    char* seed_text = page_seed_setting();
    const SeedSetting seed = parse_seed_setting(seed_text);
    std::free(seed_text);
    Random rules;
    if (seed.seed) rules.fix_seed(*seed.seed);
    if (!seed.valid)
        std::fprintf(stderr, "Vellamor: the seed must be a whole number from 0 to %llu; ignored\n",
                     static_cast<unsigned long long>(UINT64_MAX));
    // An unknown rule set is said on the console and the program's own rules kept.
    char* rules_text = page_rules_setting();
    std::optional<RuleSet> rule_set = parse_rule_set(rules_text);
    if (!rule_set) {
        std::fprintf(stderr, "Vellamor: rules: %s; the classic rules are used\n",
                     unknown_rule_set(rules_text).c_str());
        rule_set = RuleSet::classic;
    }
    std::free(rules_text);
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    Random flashing{static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u +
                    static_cast<std::uint64_t>(now.tv_nsec)};
    GraphicsPlatform platform{{console, backend, backend, rules, flashing, printer, files},
                              graphics};

    ProgramEnd end;
    try {
        run_program(platform, *rule_set);
    } catch (const ProgramEnd& e) {
        end = e;
    }
    backend.program_ended(end);
    return end.status;
}
