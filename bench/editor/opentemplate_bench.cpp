// Opening a stored template in the editor, as the user waits for it: the design file read and
// decoded, the editor's record of it, the editor screen opened by the router and its canvas
// built, every picture decoded from its file, and the first paint. Process CPU time, so the
// pooled threads that decode the pictures count too.
#include "support/openededitor.h"

#include <benchmark/benchmark.h>

namespace {
void BM_OpenTemplate(benchmark::State& state)
{
    bench::EditorWindow window(int(state.range(0)));
    int opened = 0;
    int paints = 0;
    for (auto _ : state) {
        EditVC* editor = window.openTemplate();
        benchmark::DoNotOptimize(editor);
        state.PauseTiming();
        opened += editor && bench::picturesShown(*editor);
        paints += window.lastOpenPaints;
        window.closeEditor();
        state.ResumeTiming();
    }
    state.counters["opened"] = double(opened) / double(state.iterations());
    state.counters["paints"] = double(paints) / double(state.iterations());
}
BENCHMARK(BM_OpenTemplate)
    ->Arg(30)
    ->MinTime(1.0)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
} // namespace
