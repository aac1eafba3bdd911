// The editor's canvas at work: repainting while an element is dragged and exporting, on the
// realistic 2560 x 1440 canvas. Process CPU time, so the app's worker counts too. An export is
// drawn and encoded with the app's JPEG by the app's worker (support/appexport.h); the
// yardstick is Qt's bare JPEG of the same pixels. The first export of a fresh process is
// measured by realpath_bench.
#include "editor/stickerview.h"
#include "platform/view/renderbuffers.h"
#include "platform/view/viewpainter.h"
#include "platform/widgets/viewhost.h"
#include "support/appexport.h"
#include "support/editorelements.h"
#include "support/measures.h"
#include "support/realisticcanvas.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {
constexpr QSize kWindow(1280, 720); // the canvas area of a desktop window: half the canvas

using bench::ensureWidgetApplication;
using bench::stickerWrap;

// The canvas shown at half size in a host, as the editor shows it, painted once.
struct ShownCanvas
{
    bench::Canvas canvas;
    std::shared_ptr<View> root = std::make_shared<View>();
    ViewHost host;

    explicit ShownCanvas(int layers)
        : canvas(bench::realisticCanvas(layers, stickerWrap))
    {
        canvas.canvas->setTransform(QTransform::fromScale(0.5, 0.5));
        canvas.canvas->setCenter(QPointF(kWindow.width() / 2.0, kWindow.height() / 2.0));
        root->addSubview(canvas.canvas);
        host.resize(kWindow);
        host.setRootView(root);
        host.show();
        host.repaint();
        QCoreApplication::processEvents();
    }
};

void BM_RepaintWhileOneElementMoves(benchmark::State& state)
{
    ensureWidgetApplication();
    ShownCanvas shown(int(state.range(0)));
    auto moving = std::static_pointer_cast<StickerView>(
        shown.canvas.elements[shown.canvas.elements.size() / 2]);
    moving->setShowEditingHandlers(true); // the dragged element shows its handles
    QCoreApplication::processEvents();
    bench::PaintCounter counter;
    shown.host.installEventFilter(&counter);
    int step = 0;
    for (auto _ : state) {
        const double dx = (step++ % 20 < 10) ? 6.0 : -6.0; // back and forth, as a drag
        moving->setCenter(moving->center() + QPointF(dx, dx / 2));
        QCoreApplication::processEvents(); // the host paints the changed boxes
    }
    state.counters["paintsPerMove"] = double(counter.paints) / double(state.iterations());
}
BENCHMARK(BM_RepaintWhileOneElementMoves)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// For comparison: the whole window painted after each move (layers kept).
void BM_FullRepaintAfterAMove(benchmark::State& state)
{
    ensureWidgetApplication();
    ShownCanvas shown(int(state.range(0)));
    const auto& moving = shown.canvas.elements[shown.canvas.elements.size() / 2];
    int step = 0;
    for (auto _ : state) {
        const double dx = (step++ % 20 < 10) ? 6.0 : -6.0;
        moving->setCenter(moving->center() + QPointF(dx, dx / 2));
        shown.host.repaint();
    }
}
BENCHMARK(BM_FullRepaintAfterAMove)
    ->Arg(30)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// For comparison: the window's picture drawn with nothing kept, as every paint did before.
void BM_FullRepaintNothingKept(benchmark::State& state)
{
    ensureWidgetApplication();
    const bench::Canvas canvas = bench::realisticCanvas(int(state.range(0)), stickerWrap);
    const ViewPainter painter(ViewPainter::Transient::Include, ViewPainter::Caching::Off);
    for (auto _ : state) {
        QImage image = painter.render(*canvas.canvas, kWindow);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FullRepaintNothingKept)
    ->Arg(30)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

QImage exportImage(const View& canvas)
{
    QImage result;
    QObject context;
    ViewPainter(ViewPainter::Transient::Exclude)
        .renderAsync(canvas, bench::kCanvasSize.toSize(), &context, [&](const QImage& image) {
            result = image;
        });
    while (result.isNull())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return result;
}

// The canvas's pixels in bytes: what the export's memory is measured in.
constexpr double kCanvasBytes = 2560.0 * 1440.0 * 4.0;

// An export's process CPU time (render and the app's JPEG) beside the bare JPEG of the same
// pixels.
struct ExportTimes
{
    double exportMs = 0;
    double bareMs = 0;

    void report(benchmark::State& state) const
    {
        const auto runs = double(state.iterations());
        state.counters["export_ms"] = exportMs / runs;
        state.counters["bare_ms"] = bareMs / runs;
        state.counters["ratio"] = bareMs > 0 ? exportMs / bareMs : 0;
    }
};

// The app's JPEG at a quality of 0 to 100, made by the app's worker.
QByteArray appJpeg(const QImage& image, int quality)
{
    return bench::appJpeg(image, quality / 100.0);
}

// Renders and encodes at `quality` as the app does, then (untimed) encodes the same pixels bare.
void exportAndEncode(benchmark::State& state, const View& canvas, int quality, ExportTimes& times)
{
    const double start = bench::processCpuMilliseconds();
    const QImage pixels = exportImage(canvas);
    QByteArray bytes = appJpeg(pixels, quality);
    times.exportMs += bench::processCpuMilliseconds() - start;
    benchmark::DoNotOptimize(bytes.data());
    state.PauseTiming();
    const double bareStart = bench::processCpuMilliseconds();
    bytes = bench::jpegOf(pixels, quality);
    times.bareMs += bench::processCpuMilliseconds() - bareStart;
    benchmark::DoNotOptimize(bytes.data());
    state.ResumeTiming();
}

// The export every user makes: the first one after opening a canvas (shown once at half size,
// as the editor shows it), at the sheet's qualities. Besides the times it reports the export's
// peak resident memory above the opened canvas and the drawings the views keep afterwards
// (beyond those of the screen), both in canvas pixels (2560 x 1440 x 4 bytes).
void BM_FirstExportAfterOpen(benchmark::State& state)
{
    ensureWidgetApplication();
    const int layers = int(state.range(0));
    const int quality = int(state.range(1));
    ExportTimes times;
    double peak = 0;
    double kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownCanvas>(layers);
        const View& canvas = *shown->canvas.canvas;
        const qint64 keptBefore = bench::keptDrawingBytes(canvas);
        const qint64 resident = bench::statusBytes("VmRSS");
        bench::resetPeakResident();
        state.ResumeTiming();
        exportAndEncode(state, canvas, quality, times);
        state.PauseTiming();
        peak += double(bench::statusBytes("VmHWM") - resident) / kCanvasBytes;
        kept += double(bench::keptDrawingBytes(canvas) - keptBefore) / kCanvasBytes;
        shown.reset();
        state.ResumeTiming();
    }
    times.report(state);
    state.counters["peak_x_canvas"] = peak / double(state.iterations());
    state.counters["kept_x_canvas"] = kept / double(state.iterations());
}
BENCHMARK(BM_FirstExportAfterOpen)
    ->ArgsProduct({ { 30 }, { 50, 70, 100 } })
    ->ArgsProduct({ { 10, 100, 300 }, { 70 } })
    ->ArgNames({ "layers", "q" })
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// A later export after the user moved one element: it draws again only the boxes that changed.
// Besides the times it reports the drawings the tree keeps afterwards (its last image and the
// layers kept for the next export) in canvas pixels.
void BM_ExportAfterAMove(benchmark::State& state)
{
    ensureWidgetApplication();
    const bench::Canvas canvas = bench::realisticCanvas(int(state.range(0)), stickerWrap);
    const int quality = int(state.range(1));
    benchmark::DoNotOptimize(exportImage(*canvas.canvas).constBits()); // the first export
    const auto& moving = canvas.elements[canvas.elements.size() / 2];
    ExportTimes times;
    int step = 0;
    for (auto _ : state) {
        const double dx = (step++ % 2 == 0) ? 37.3 : -37.3;
        moving->setCenter(moving->center() + QPointF(dx, dx / 3));
        exportAndEncode(state, *canvas.canvas, quality, times);
    }
    times.report(state);
    state.counters["kept_x_canvas"] =
        double(bench::keptDrawingBytes(*canvas.canvas)) / kCanvasBytes;
}
BENCHMARK(BM_ExportAfterAMove)
    ->ArgsProduct({ { 30 }, { 50, 70, 100 } })
    ->ArgNames({ "layers", "q" })
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// Exporting again with nothing changed.
void BM_ExportUnchanged(benchmark::State& state)
{
    ensureWidgetApplication();
    const bench::Canvas canvas = bench::realisticCanvas(int(state.range(0)), stickerWrap);
    benchmark::DoNotOptimize(exportImage(*canvas.canvas).constBits());
    ExportTimes times;
    for (auto _ : state)
        exportAndEncode(state, *canvas.canvas, 70, times);
    times.report(state);
}
BENCHMARK(BM_ExportUnchanged)->Arg(30)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The same with every element changed before each export: nothing can be reused.
void BM_ExportAfterEveryElementChanged(benchmark::State& state)
{
    ensureWidgetApplication();
    const bench::Canvas canvas = bench::realisticCanvas(int(state.range(0)), stickerWrap);
    ExportTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& element : canvas.canvas->subviews()) {
            element->setNeedsDisplay();
            for (const auto& content : element->subviews())
                content->setNeedsDisplay();
        }
        state.ResumeTiming();
        exportAndEncode(state, *canvas.canvas, 70, times);
    }
    times.report(state);
}
BENCHMARK(BM_ExportAfterEveryElementChanged)
    ->Arg(30)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The bare encode of the same pixels at the sheet's qualities.
void BM_BareJpegOfTheExport(benchmark::State& state)
{
    ensureWidgetApplication();
    const bench::Canvas canvas = bench::realisticCanvas(int(state.range(0)), stickerWrap);
    const QImage pixels = exportImage(*canvas.canvas);
    for (auto _ : state) {
        QByteArray bytes = bench::jpegOf(pixels, int(state.range(1)));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_BareJpegOfTheExport)
    ->ArgsProduct({ { 30 }, { 50, 70, 100 } })
    ->ArgNames({ "layers", "q" })
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

namespace {
// The first export's peak memory above the opened canvas, read from the resident high-water
// mark. Large blocks are given back to the system as soon as they are freed here, and the
// render buffers kept from the export before are too, so that the mark shows what the export
// holds rather than what was kept from earlier work (it changes the timing of what follows, so
// this runs last and reports memory only). Also what the render buffers keep once the export
// and its canvas are gone: what stays resident between jobs.
void BM_FirstExportPeakMemory(benchmark::State& state)
{
    ensureWidgetApplication();
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024);
    double peak = 0;
    double kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownCanvas>(int(state.range(0)));
        RenderBuffers::shared().clear();
        malloc_trim(0);
        const qint64 resident = bench::statusBytes("VmRSS");
        bench::resetPeakResident();
        state.ResumeTiming();
        QImage pixels = exportImage(*shown->canvas.canvas);
        QByteArray bytes = appJpeg(pixels, 70);
        benchmark::DoNotOptimize(bytes.data());
        state.PauseTiming();
        peak += double(bench::statusBytes("VmHWM") - resident) / kCanvasBytes;
        pixels = QImage();
        shown.reset();
        kept += double(RenderBuffers::shared().keptBytes()) / kCanvasBytes;
        state.ResumeTiming();
    }
    state.counters["peak_x_canvas"] = peak / double(state.iterations());
    state.counters["kept_between_x_canvas"] = kept / double(state.iterations());
}
BENCHMARK(BM_FirstExportPeakMemory)
    ->Arg(30)
    ->Arg(300)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
} // namespace
