// The PDF sheet that every save writes beside NAME.DAT and NAME.CHR, as a
// batch writes them (the stroked fonts' glyph programs are built once a run).

#include <benchmark/benchmark.h>

#include "formats/pdf_sheet.h"
#include "rules/character.h"
#include "tests/support/create_test_support.h"

namespace vellamor {
namespace {

void BM_PdfSheet(benchmark::State& state) {
    const CharacterRecord record = make_character_record(testing::sample_character());
    std::size_t bytes = 0;
    for (auto _ : state) bytes = character_sheet_pdf(record).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PdfSheet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vellamor
