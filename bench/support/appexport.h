#pragma once

// An export as the app makes it, each step waited for on the interface thread: the editor's
// download button's drawing of the canvas, which the app's worker draws (JobQueue), and the
// app's JPEG of the picture in a job of that same worker, as the export sheet asks for it,
// answered on the interface thread. Beside it the yardstick: Qt's bare JPEG of the same pixels.

#include "editor/editvc.h"
#include "platform/jobqueue.h"
#include "projects/imageencoder.h"
#include "support/measures.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <iterator>
#include <optional>

namespace bench {

inline double nowMilliseconds()
{
    return std::chrono::duration<double, std::milli>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The export button's drawing of the canvas.
inline QImage renderExport(EditVC& editor)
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

// The app's JPEG at `quality` (0 to 1), made on the app's worker.
inline QByteArray appJpeg(const QImage& image, double quality)
{
    std::optional<QByteArray> bytes;
    JobQueue::shared().run<QByteArray>(
        [image, quality] { return ImageEncoder::jpeg(image, quality).value_or(QByteArray()); },
        nullptr,
        [&bytes](QByteArray encoded) { bytes = std::move(encoded); });
    while (!bytes)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return *bytes;
}

// The bare encode's time at a quality of 0 to 100, the median of three (the first loads Qt's
// JPEG plug-in where nothing did before).
inline double bareJpegMilliseconds(const QImage& pixels, int quality)
{
    double times[3];
    for (double& time : times) {
        const double start = nowMilliseconds();
        benchmark::DoNotOptimize(jpegOf(pixels, quality).data());
        time = nowMilliseconds() - start;
    }
    std::sort(std::begin(times), std::end(times));
    return times[1];
}

// One export of the opened editor: what the user waits for and its yardstick.
struct ExportFigures
{
    double renderMs = 0;
    double encodeMs = 0;
    double bareMs = 0;
    double cpuMs = 0; // the export's process CPU time, less at the mercy of other programs
    QImage pixels;

    [[nodiscard]] double ratio() const { return (renderMs + encodeMs) / bareMs; }
};

inline ExportFigures exportCanvas(EditVC& editor, int quality)
{
    ExportFigures figures;
    const double cpuStart = processCpuMilliseconds();
    const double start = nowMilliseconds();
    figures.pixels = renderExport(editor);
    const double rendered = nowMilliseconds();
    benchmark::DoNotOptimize(appJpeg(figures.pixels, quality / 100.0).data());
    figures.encodeMs = nowMilliseconds() - rendered;
    figures.renderMs = rendered - start;
    figures.cpuMs = processCpuMilliseconds() - cpuStart;
    figures.bareMs = bareJpegMilliseconds(figures.pixels, quality);
    return figures;
}

} // namespace bench
