// Whole runs of both editions through the headless platform: title, main
// menu, a character created, printed and saved, exit screen. The figure is
// the CPU time per key a user presses; the virtual clock makes every pause
// and flashing wait free, so what is left is the work the keys cause.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/creation_keys.h"
#include "graphics/shell/shell_screens.h"
#include "platform/headless/headless_platform.h"
#include "text/text_screens.h"

namespace vellamor {
namespace {

void run_whole_creation(benchmark::State& state, bool graphics,
                        bench::RunEnd run_end = bench::RunEnd::save) {
    const bool saving = run_end == bench::RunEnd::save;
    int keys = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto h = std::make_unique<HeadlessPlatform>();
        keys = bench::queue_creation_run(h->input, graphics, run_end);
        state.ResumeTiming();

        const auto end = h->run([graphics](GraphicsPlatform& p) {
            if (graphics)
                run_program(p);
            else
                text::run_program(p);
        });

        state.PauseTiming();
        const bool saved = h->file_exists("HERO.DAT") && h->file_exists("HERO.CHR");
        const bool as_asked = saving ? saved : !h->file_exists("HERO.DAT");
        const bool printed = !h->printer.bytes.empty();
        h.reset();
        state.ResumeTiming();
        if (!end || end->status != 0 || !as_asked || !printed) {
            state.SkipWithError(
                "the run did not end on the exit screen with a printed character, saved or "
                "abandoned as asked");
            break;
        }
    }
    state.counters["keys"] = keys;
}

void BM_CreationRunGraphics(benchmark::State& state) {
    run_whole_creation(state, true);
}
void BM_CreationRunText(benchmark::State& state) {
    run_whole_creation(state, false);
}

// The same runs with the character abandoned instead of saved: the screens'
// work alone, without the three files of a save (the PDF sheet costs most).
void BM_CreationRunGraphicsAbandoned(benchmark::State& state) {
    run_whole_creation(state, true, bench::RunEnd::abandon);
}
void BM_CreationRunTextAbandoned(benchmark::State& state) {
    run_whole_creation(state, false, bench::RunEnd::abandon);
}

BENCHMARK(BM_CreationRunGraphics)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreationRunText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreationRunGraphicsAbandoned)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreationRunTextAbandoned)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vellamor
