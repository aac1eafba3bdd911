// Saving a draft as the user does: the 30-layer template opened through the router (the
// realistic 2560 x 1440 canvas, shown at 1280 x 720 points), then the save-draft sheet's save
// (EditVC::saveDraft) until the draft is committed and the editor has left. Each row gives the
// warm figure of a process that has saved before beside the first save of a fresh process,
// measured in child processes of this program (first_*, the median of kFreshProcesses).
//   BM_SaveDraft       interface_ms, frames_ms, longest_ms and tap_ms (support/savemeter.h);
//   BM_SaveDraftTimer  late_ms: how late a 16 ms timer ran at worst meanwhile.
// The two are measured apart because the timer's own wake-ups cost the interface thread CPU.
// realpath_bench shows the first save beside the first export.
#include "store/datamanager.h"
#include "support/freshprocess.h"
#include "support/openededitor.h"
#include "support/savemeter.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {
constexpr int kLayers = 30;
constexpr int kFreshProcesses = 5;

void measureSaves(benchmark::State& state, bool ticking)
{
    if (bench::inFreshProcess())
        bench::reportFirstSave(kLayers, ticking);
    bench::timedApplication(); // which knows this program's path
    bench::FreshProcessFigures first;
    for (int run = 0; run < kFreshProcesses; ++run) {
        first.add(bench::freshProcessFigures(
            QString::fromLatin1(ticking ? "BM_SaveDraftTimer" : "BM_SaveDraft")));
    }
    bench::EditorWindow window(kLayers);
    // A save before the measured ones, so that each of them is a warm one.
    (void)bench::saveAndLeave(window.openTemplate(), false);
    bench::SaveFigures warm;
    for (auto _ : state) {
        state.PauseTiming();
        DataManager::shared().deleteAllDrafts();
        EditVC* editor = window.openTemplate();
        bench::EditorWindow::settle();
        state.ResumeTiming();
        const bench::SaveFigures figures = bench::saveAndLeave(editor, ticking);
        warm.interfaceMs += figures.interfaceMs;
        warm.framesMs += figures.framesMs;
        warm.tapMs += figures.tapMs;
        warm.longestMs = std::max(warm.longestMs, figures.longestMs);
        warm.lateMs = std::max(warm.lateMs, figures.lateMs);
    }
    const auto runs = double(state.iterations());
    if (ticking) {
        state.counters["late_ms"] = warm.lateMs;
        state.counters["first_late_ms"] = first.median("save_late_ms");
        return;
    }
    state.counters["interface_ms"] = warm.interfaceMs / runs;
    state.counters["frames_ms"] = warm.framesMs / runs;
    state.counters["longest_ms"] = warm.longestMs;
    state.counters["tap_ms"] = warm.tapMs / runs;
    state.counters["first_interface_ms"] = first.median("save_interface_ms");
    state.counters["first_frames_ms"] = first.median("save_frames_ms");
    state.counters["first_longest_ms"] = first.median("save_longest_ms");
    state.counters["first_tap_ms"] = first.median("save_tap_ms");
}

void BM_SaveDraft(benchmark::State& state)
{
    measureSaves(state, false);
}
void BM_SaveDraftTimer(benchmark::State& state)
{
    measureSaves(state, true);
}
BENCHMARK(BM_SaveDraft)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveDraftTimer)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
