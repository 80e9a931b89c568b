// The heaviest single draws of the graphics edition, headless: the
// character sheet, the glossary with a page and its definition, a flood
// fill of the whole raster, and one frame through the palette into ARGB.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// The sheet benchmark draws the tests' sample character: a multi-class
// priest and wizard, so every optional row is shown.
#include "graphics/glossary/browse_glossary.h"
#include "graphics/kit/start_graphics.h"
#include "graphics/sheet/character_sheet.h"
#include "platform/headless/headless_platform.h"
#include "rules/character.h"
#include "rules/records.h"
#include "tests/support/create_test_support.h"

namespace vellamor {
namespace {

// Reading the record file, re-entering the mode and drawing every row.
void BM_CharacterSheet(benchmark::State& state) {
    auto h = std::make_unique<HeadlessPlatform>();
    const CharacterRecord record = make_character_record(testing::sample_character());
    start_graphics(h->platform);
    for (auto _ : state) {
        state.PauseTiming();
        write_character_record(h->files, record);
        state.ResumeTiming();
        show_character_sheet(h->platform);
    }
}
BENCHMARK(BM_CharacterSheet)->Unit(benchmark::kMicrosecond);

// One visit: the frame, the side panel, the first page and its definition, then ESC.
void BM_GlossaryScreen(benchmark::State& state) {
    auto h = std::make_unique<HeadlessPlatform>();
    for (auto _ : state) {
        state.PauseTiming();
        h->input.key(key::escape);
        state.ResumeTiming();
        browse_glossary(h->platform);
    }
}
BENCHMARK(BM_GlossaryScreen)->Unit(benchmark::kMicrosecond);

// A page turn erases the old page and draws the new one with its first
// definition; a visit of many turns leaves the entry's cost negligible.
void BM_GlossaryPageTurn(benchmark::State& state) {
    constexpr int turns = 64;
    auto h = std::make_unique<HeadlessPlatform>();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < turns / 2; ++i)
            h->input.extended(i % 2 == 0 ? scan::page_down : scan::page_up);
        for (int i = 0; i < turns / 2; ++i)
            h->input.extended(i % 2 == 0 ? scan::page_down : scan::page_up);
        h->input.key(key::escape);
        state.ResumeTiming();
        browse_glossary(h->platform);
    }
    state.counters["turns"] = turns;
}
BENCHMARK(BM_GlossaryPageTurn)->Unit(benchmark::kMicrosecond);

// A region covering all 640 x 350 pixels, filled as the boxes are (solid)
// and as the title's background is (light slashes).
void flood_whole_raster(benchmark::State& state, int pattern) {
    HeadlessDisplay display;
    auto g = std::make_unique<GraphicsLayer>(display);
    g->open_graphics();
    g->set_fill_style(pattern, 8);
    for (auto _ : state) {
        g->flood_fill(0, 0, 1);
        benchmark::DoNotOptimize(g->pixel(639, 349));
    }
}
void BM_FloodFillSolid(benchmark::State& state) {
    flood_whole_raster(state, fill::solid);
}
void BM_FloodFillSlash(benchmark::State& state) {
    flood_whole_raster(state, fill::light_slash);
}
BENCHMARK(BM_FloodFillSolid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloodFillSlash)->Unit(benchmark::kMicrosecond);

// One frame as the window presents it.
void BM_ExpandToArgb(benchmark::State& state) {
    HeadlessDisplay display;
    auto g = std::make_unique<GraphicsLayer>(display);
    g->open_graphics();
    g->set_palette(0, 5);
    std::vector<std::uint32_t> frame(GraphicsLayer::width * GraphicsLayer::height);
    for (auto _ : state) {
        expand_to_argb(*g, frame.data());
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ExpandToArgb)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vellamor

BENCHMARK_MAIN();
