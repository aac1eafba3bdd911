// What the user waits for on the app's real path, measured side by side in one run, the
// exports as ratios against Qt's bare JPEG of the same pixels (`bare_ms`, the yardstick):
//   first_*     the first export of a fresh process: a 30-layer 2560 x 1440 template opened
//               through the router, then the editor's download button's drawing of the canvas
//               and the app's JPEG of it at quality 50, both made by the app's worker
//               (support/appexport.h); `open_ms` is that process's first opening;
//   reexport_*  the first export again after it (the sheet closed, the canvas unchanged);
//   warm_*      an export of the template opened anew in this process, which has exported
//               before;
//   peak_x_canvas  the first export's peak resident memory above the opened canvas, in canvas
//               pixels (2560 x 1440 x 4 bytes), the memory the worker was readied with when the
//               canvas opened counted as the export's; idle_x_canvas what of it stays resident
//               once both exports are done and their picture is let go (the canvas keeps its
//               last export for the next one), kept_x_canvas what the render buffers keep of
//               that for later pictures;
//   save_*      the first draft save of a fresh process, on the interface thread
//               (support/savemeter.h): the save's own work, its longest event, and how late a
//               16 ms timer ran meanwhile (measured in a process of its own).
// Each round makes one fresh process of each kind and one warm export in this process, so that
// every row meets the machine as the others do. The rows are the medians of the rounds, given
// as counters and, once the run ends, as a table with their targets and the machine's load.
#include "platform/view/renderbuffers.h"
#include "support/appexport.h"
#include "support/freshprocess.h"
#include "support/measures.h"
#include "support/openededitor.h"
#include "support/savemeter.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
constexpr double kCanvasBytes = 2560.0 * 1440.0 * 4.0;
constexpr int kLayers = 30;
constexpr int kQuality = 50;
// The benchmark's name, and what it has its fresh processes measure.
constexpr char kBenchmark[] = "BM_WhatTheUserWaitsFor";
constexpr char kExports[] = "exports";
constexpr char kSave[] = "save";
constexpr char kTimedSave[] = "timed save";

bench::Figures freshFigures(const char* measurement)
{
    return bench::freshProcessFigures(
        QString::fromLatin1(kBenchmark), QString::fromLatin1(measurement));
}

void addExport(bench::Figures& out, const std::string& prefix, const bench::ExportFigures& made)
{
    out[prefix + "render_ms"] = made.renderMs;
    out[prefix + "encode_ms"] = made.encodeMs;
    out[prefix + "bare_ms"] = made.bareMs;
    out[prefix + "cpu_ms"] = made.cpuMs;
    out[prefix + "ratio"] = made.ratio();
}

// One fresh process: its first opening, its first export and the first export after it.
[[noreturn]] void reportFirstExports()
{
    bench::timedApplication();
    bench::Figures figures;
    bench::EditorWindow window(kLayers);
    const double openStart = bench::nowMilliseconds();
    EditVC* editor = window.openTemplate();
    figures["open_ms"] = bench::nowMilliseconds() - openStart;
    if (!editor)
        std::_Exit(1);
    // The canvas as opened, without the memory the worker holds for the export.
    const qint64 opened = bench::statusBytes("VmRSS") - RenderBuffers::shared().heldBytes();
    bench::resetPeakResident();
    bench::ExportFigures first = bench::exportCanvas(*editor, kQuality);
    figures["peak_x_canvas"] = double(bench::statusBytes("VmHWM") - opened) / kCanvasBytes;
    addExport(figures, "first_", first);
    first.pixels = QImage(); // the sheet is closed
    bench::ExportFigures again = bench::exportCanvas(*editor, kQuality);
    addExport(figures, "reexport_", again);
    again.pixels = QImage();
    figures["idle_x_canvas"] = double(bench::statusBytes("VmRSS") - opened) / kCanvasBytes;
    figures["kept_x_canvas"] = double(RenderBuffers::shared().keptBytes()) / kCanvasBytes;
    bench::reportFreshFigures(figures);
}

// The machine's load averages over 1, 5 and 15 minutes.
QString loadAverage()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    if (!load.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    const QList<QByteArray> fields = load.readAll().split(' ');
    return fields.size() >= 3 ? QString::fromLatin1(fields[0] + ' ' + fields[1] + ' ' + fields[2])
                              : QStringLiteral("unknown");
}

void printTable(const bench::FreshProcessFigures& rows, const QString& loadBefore)
{
    const auto m = [&rows](const char* name) {
        return rows.median(name);
    };
    std::printf("\nWhat the user waits for: medians of %d rounds, each figure beside the others "
                "(load average %s before, %s after)\n",
        rows.runs(),
        qPrintable(loadBefore),
        qPrintable(loadAverage()));
    std::printf("%-48s %14s %10s\n", "case", "measured", "target");
    std::printf("%-48s %11.2fx   %10s  render %.1f ms + app JPEG %.1f ms, bare %.1f ms\n",
        "first export in a fresh process",
        m("first_ratio"),
        "<= 5x",
        m("first_render_ms"),
        m("first_encode_ms"),
        m("first_bare_ms"));
    std::printf("%-48s %11.2fx   %10s  render %.1f ms + app JPEG %.1f ms, bare %.1f ms\n",
        "first re-export after the first export",
        m("reexport_ratio"),
        "<= 1.5x",
        m("reexport_render_ms"),
        m("reexport_encode_ms"),
        m("reexport_bare_ms"));
    std::printf("%-48s %11.2fx   %10s  render %.1f ms + app JPEG %.1f ms, bare %.1f ms\n",
        "a warm export",
        m("warm_ratio"),
        "<= 4x",
        m("warm_render_ms"),
        m("warm_encode_ms"),
        m("warm_bare_ms"));
    std::printf("%-48s %11.2fx   %10s  of the canvas's pixels\n",
        "export peak memory above the opened canvas",
        m("peak_x_canvas"),
        "<= 1.5x");
    std::printf("%-48s %11.1f ms %10s  longest event %.1f ms; a 16 ms timer %.1f ms late\n",
        "first draft save of a process, interface thread",
        m("save_interface_ms"),
        "<= 16 ms",
        m("save_longest_ms"),
        m("save_late_ms"));
    std::fflush(stdout);
}

void BM_WhatTheUserWaitsFor(benchmark::State& state)
{
    if (bench::inFreshProcess()) {
        const QString measurement = bench::freshMeasurement();
        if (measurement == QLatin1String(kExports))
            reportFirstExports();
        bench::reportFirstSave(kLayers, measurement == QLatin1String(kTimedSave));
    }
    const QString loadBefore = loadAverage();
    bench::timedApplication();
    bench::EditorWindow window(kLayers);
    // This process's first export, so that the measured ones are warm.
    EditVC* editor = window.openTemplate();
    if (!editor) {
        state.SkipWithError("the template did not open");
        return;
    }
    benchmark::DoNotOptimize(bench::exportCanvas(*editor, kQuality).pixels.constBits());
    window.closeEditor();
    bench::FreshProcessFigures rows;
    for (auto _ : state) {
        const bench::Figures exports = freshFigures(kExports);
        const bench::Figures save = freshFigures(kSave);
        const bench::Figures timedSave = freshFigures(kTimedSave);
        editor = window.openTemplate();
        if (exports.empty() || save.empty() || timedSave.empty() || !editor) {
            state.SkipWithError("a fresh process failed");
            return;
        }
        bench::Figures warm;
        addExport(warm, "warm_", bench::exportCanvas(*editor, kQuality));
        window.closeEditor();
        for (const bench::Figures& figures : { exports, save, timedSave, warm })
            rows.add(figures);
        state.SetIterationTime(
            (exports.at("first_render_ms") + exports.at("first_encode_ms")) / 1000.0);
    }
    for (const std::string& name : rows.names())
        state.counters[name] = rows.median(name);
    printTable(rows, loadBefore);
}
BENCHMARK(BM_WhatTheUserWaitsFor)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
