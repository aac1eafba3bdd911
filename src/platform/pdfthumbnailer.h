#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

class QIODevice;

// Draws the first page of a PDF in a helper program of its own. Poppler cannot be stopped
// while it opens a document, and a few hundred bytes that declare millions of objects keep it
// busy for seconds and take gigabytes before the first page is known. The helper runs under
// limits of memory and processor time and is killed once it overruns its time, so whatever a
// file holds, what it costs the app is bounded.
namespace PdfThumbnailer {
// The helper program: QUILLORY_PDF_THUMBNAILER when set, else "quillory-pdf-thumbnail" next to
// the running program.
[[nodiscard]] QString program();

// How long the helper may take to start, before it has seen the file: its start depends only on
// the machine, so it is not counted against the file's time.
inline constexpr std::chrono::milliseconds kStartLimit { 10'000 };

// The first page fitted into `bounds` at `scale` pixels per point (the image carries the scale
// as its device pixel ratio). Nothing when the file gives no drawable first page within
// `timeLimit`, which counts from when the helper is ready to open the file, or when the helper
// cannot run. Blocks the calling thread for at most the two limits: never call it on the
// interface thread.
[[nodiscard]] std::optional<QImage> renderFirstPage(
    const QString& path, QSizeF bounds, qreal scale, std::chrono::milliseconds timeLimit);

// The helper's side: takes its limits, says it is ready, then writes the page that `arguments`
// (path, bounds width, bounds height, scale) name to `output` as PNG. Gives the helper's exit
// code: 0 drawn, 1 no drawable first page, 2 unusable arguments.
[[nodiscard]] int runHelper(const QStringList& arguments, QIODevice& output);
} // namespace PdfThumbnailer
