// Painting the realistic 2560 x 1440 canvas into an image: the path of every export and draft
// preview, with nothing kept and with the layers kept from the drawing before. Process CPU
// time: Qt's pool threads blend too.
#include "platform/view/viewpainter.h"
#include "support/realisticcanvas.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

namespace {
// The export's way: drawn on a pooled thread, delivered on this one.
QImage renderedAsTheExportDoes(const ViewPainter& painter, const View& view, QSize pixels)
{
    QImage result;
    QObject context;
    painter.renderAsync(view, pixels, &context, [&](const QImage& image) { result = image; });
    while (result.isNull())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return result;
}

void paintCanvas(benchmark::State& state, ViewPainter::Caching caching, double scale)
{
    bench::ensureApplication();
    const bench::Canvas canvas = bench::realisticCanvas(int(state.range(0)));
    const ViewPainter painter(ViewPainter::Transient::Exclude, caching);
    benchmark::DoNotOptimize(painter.render(*canvas.canvas, scale).constBits());
    for (auto _ : state) {
        QImage image = painter.render(*canvas.canvas, scale);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PaintCanvasNothingKept(benchmark::State& state)
{
    bench::ensureApplication();
    const bench::Canvas canvas = bench::realisticCanvas(int(state.range(0)));
    const ViewPainter painter(ViewPainter::Transient::Exclude, ViewPainter::Caching::Off);
    for (auto _ : state) {
        QImage image =
            renderedAsTheExportDoes(painter, *canvas.canvas, bench::kCanvasSize.toSize());
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintCanvasNothingKept)
    ->Arg(30)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void BM_PaintCanvasLayersKept(benchmark::State& state)
{
    paintCanvas(state, ViewPainter::Caching::On, 1.0);
}
BENCHMARK(BM_PaintCanvasLayersKept)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void BM_PaintCanvasAtWindowSizeNothingKept(benchmark::State& state)
{
    paintCanvas(state, ViewPainter::Caching::Off, 0.5);
}
BENCHMARK(BM_PaintCanvasAtWindowSizeNothingKept)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
} // namespace
