// Exporting a stored template as the user does: the template opened through the router, then
// the editor's download button's drawing of the canvas and the app's JPEG of it, which is what
// the user waits for until the file can be written. Every figure is wall time on the interface
// thread, beside Qt's bare JPEG of the same pixels (`bare_ms`, the yardstick; `ratio` is the
// export's time over it); `cpu_ms` is the export's process CPU time, which other programs on
// the machine disturb less.
//
// The export's drawing and its encode run on one long-lived thread, as the app's worker runs
// them (support/exportthread.h).
//
// BM_ExportInAFreshProcess runs this program again per measurement and reports the medians of
// what each fresh process measured once: its first open (`open_ms`), its first export, the first
// export again after that (the sheet closed and the canvas unchanged: `reexport_*`), the first
// export's peak resident memory above the opened canvas, what stays resident once both exports
// are done and their picture is let go (the canvas keeps its last export for the next one) and
// what of that the render buffers keep for later pictures, in canvas pixels (2560 x 1440 x 4
// bytes).
// BM_WarmExport is an export of a template opened anew in a process that has exported before.
#include "platform/mainqueue.h"
#include "platform/view/renderbuffers.h"
#include "projects/imageencoder.h"
#include "support/exportthread.h"
#include "support/freshprocess.h"
#include "support/measures.h"
#include "support/openededitor.h"

#include <QSemaphore>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <iterator>

namespace {
constexpr double kCanvasBytes = 2560.0 * 1440.0 * 4.0;
constexpr int kLayers = 30;

double nowMilliseconds()
{
    return std::chrono::duration<double, std::milli>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The export button's drawing of the canvas, waited for.
QImage renderExport(EditVC& editor)
{
    QImage result;
    bool done = false;
    editor.renderExportImage([&](const QImage& image) {
        result = image;
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return result;
}

// The app's JPEG, on the thread that drew the picture.
QByteArray appJpeg(const QImage& image, double quality)
{
    QByteArray bytes;
    QSemaphore encoded;
    MainQueue::background([&] {
        bytes = ImageEncoder::jpeg(image, quality).value_or(QByteArray());
        encoded.release();
    });
    encoded.acquire();
    return bytes;
}

// The bare encode's time, the median of three (the first loads Qt's JPEG plug-in).
double bareMilliseconds(const QImage& pixels, int quality)
{
    double times[3];
    for (double& time : times) {
        const double start = nowMilliseconds();
        benchmark::DoNotOptimize(bench::jpegOf(pixels, quality).data());
        time = nowMilliseconds() - start;
    }
    std::sort(std::begin(times), std::end(times));
    return times[1];
}

struct ExportFigures
{
    double renderMs = 0;
    double encodeMs = 0;
    double bareMs = 0;
    double cpuMs = 0; // the export's process CPU time, less at the mercy of other programs
    QImage pixels;
};

ExportFigures exportCanvas(EditVC& editor, int quality)
{
    ExportFigures figures;
    const double cpuStart = bench::processCpuMilliseconds();
    const double start = nowMilliseconds();
    figures.pixels = renderExport(editor);
    const double rendered = nowMilliseconds();
    benchmark::DoNotOptimize(appJpeg(figures.pixels, quality / 100.0).data());
    figures.encodeMs = nowMilliseconds() - rendered;
    figures.renderMs = rendered - start;
    figures.cpuMs = bench::processCpuMilliseconds() - cpuStart;
    figures.bareMs = bareMilliseconds(figures.pixels, quality);
    return figures;
}

void addExport(bench::Figures& out, const std::string& prefix, const ExportFigures& figures)
{
    out[prefix + "render_ms"] = figures.renderMs;
    out[prefix + "encode_ms"] = figures.encodeMs;
    out[prefix + "bare_ms"] = figures.bareMs;
    out[prefix + "cpu_ms"] = figures.cpuMs;
    out[prefix + "ratio"] = (figures.renderMs + figures.encodeMs) / figures.bareMs;
}

// One fresh process: the first open, the first export and the first export after it.
[[noreturn]] void measureFreshProcess(int quality)
{
    bench::Figures figures;
    bench::EditorWindow window(kLayers);
    const double openStart = nowMilliseconds();
    EditVC* editor = window.openTemplate();
    figures["open_ms"] = nowMilliseconds() - openStart;
    if (!editor)
        std::_Exit(1);
    bench::drawOnOneLongLivedThread();
    const qint64 opened = bench::statusBytes("VmRSS");
    bench::resetPeakResident();
    ExportFigures first = exportCanvas(*editor, quality);
    figures["peak_x_canvas"] = double(bench::statusBytes("VmHWM") - opened) / kCanvasBytes;
    addExport(figures, "", first);
    first.pixels = QImage(); // the sheet is closed
    ExportFigures again = exportCanvas(*editor, quality);
    addExport(figures, "reexport_", again);
    again.pixels = QImage();
    figures["idle_x_canvas"] = double(bench::statusBytes("VmRSS") - opened) / kCanvasBytes;
    figures["kept_x_canvas"] = double(RenderBuffers::shared().keptBytes()) / kCanvasBytes;
    bench::reportFreshFigures(figures);
}

void BM_ExportInAFreshProcess(benchmark::State& state)
{
    const int quality = int(state.range(0));
    if (bench::inFreshProcess())
        measureFreshProcess(quality);
    bench::ensureEditorApplication();
    bench::FreshProcessFigures fresh;
    for (auto _ : state) {
        const bench::Figures figures =
            bench::freshProcessFigures(QStringLiteral("BM_ExportInAFreshProcess/%1").arg(quality));
        if (figures.empty()) {
            state.SkipWithError("a fresh process failed");
            break;
        }
        fresh.add(figures);
        state.SetIterationTime(
            (figures.at("render_ms") + figures.at("encode_ms")) / 1000.0); // the first export
    }
    for (const std::string& name : fresh.names())
        state.counters[name] = fresh.median(name);
}
BENCHMARK(BM_ExportInAFreshProcess)
    ->Arg(50)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_WarmExport(benchmark::State& state)
{
    const int quality = int(state.range(0));
    bench::EditorWindow window(kLayers);
    EditVC* editor = window.openTemplate();
    bench::drawOnOneLongLivedThread();
    benchmark::DoNotOptimize(exportCanvas(*editor, quality).pixels.constBits());
    window.closeEditor();
    double renderMs = 0;
    double encodeMs = 0;
    double bareMs = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        editor = window.openTemplate();
        const ExportFigures figures = exportCanvas(*editor, quality);
        renderMs += figures.renderMs;
        encodeMs += figures.encodeMs;
        bareMs += figures.bareMs;
        cpuMs += figures.cpuMs;
        state.SetIterationTime((figures.renderMs + figures.encodeMs) / 1000.0);
        window.closeEditor();
    }
    const auto runs = double(state.iterations());
    state.counters["render_ms"] = renderMs / runs;
    state.counters["encode_ms"] = encodeMs / runs;
    state.counters["bare_ms"] = bareMs / runs;
    state.counters["cpu_ms"] = cpuMs / runs;
    state.counters["ratio"] = (renderMs + encodeMs) / bareMs;
}
BENCHMARK(BM_WarmExport)->Arg(50)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
