// Opening a stored template in the editor, as the user waits for it: the design file read and
// decoded, the editor's record of it, the editor screen opened by the router and its canvas
// built, every picture decoded from its file, and the first paint. Process CPU time, so the
// pooled threads that decode the pictures count too. The first opening of a fresh process,
// which loads the fonts and the image plug-ins as well, is measured in processes of its own:
// wall time (what the user waits for, `open_ms`) and process CPU time (`open_cpu_ms`), medians.
#include "support/freshprocess.h"
#include "support/measures.h"
#include "support/openededitor.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {
constexpr int kLayers = 30;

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
    ->Arg(kLayers)
    ->MinTime(1.0)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

[[noreturn]] void measureFirstOpen()
{
    bench::EditorWindow window(kLayers);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = bench::processCpuMilliseconds();
    EditVC* editor = window.openTemplate();
    const double cpuMs = bench::processCpuMilliseconds() - cpuStart;
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!editor || !bench::picturesShown(*editor))
        std::_Exit(1);
    bench::reportFreshFigures({ { "open_ms", wallMs },
        { "open_cpu_ms", cpuMs },
        { "paints", double(window.lastOpenPaints) } });
}

void BM_FirstOpenInAFreshProcess(benchmark::State& state)
{
    if (bench::inFreshProcess())
        measureFirstOpen();
    bench::ensureEditorApplication();
    bench::FreshProcessFigures fresh;
    for (auto _ : state) {
        const bench::Figures figures =
            bench::freshProcessFigures(QStringLiteral("BM_FirstOpenInAFreshProcess"));
        if (figures.empty()) {
            state.SkipWithError("a fresh process failed");
            break;
        }
        fresh.add(figures);
        state.SetIterationTime(figures.at("open_ms") / 1000.0);
    }
    for (const std::string& name : fresh.names())
        state.counters[name] = fresh.median(name);
}
BENCHMARK(BM_FirstOpenInAFreshProcess)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
} // namespace
