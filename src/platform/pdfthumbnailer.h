#pragma once

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

class QIODevice;

// Opens and draws PDF pages in a helper program of its own. Poppler cannot be stopped while it
// opens a document, and a few hundred bytes that declare millions of objects keep it busy for
// seconds and take gigabytes before the first page is known. The helper runs under limits of
// memory and processor time and is killed once it overruns its time, or as soon as its caller
// gives up, so whatever a file holds, what it costs the app is bounded.
namespace PdfThumbnailer {
// The helper program: QUILLORY_PDF_THUMBNAILER when set, else "quillory-pdf-thumbnail" next to
// the running program.
[[nodiscard]] QString program();

// How long the helper may take to start, before it has seen the file: its start depends only on
// the machine, so it is not counted against the file's time.
inline constexpr std::chrono::milliseconds kStartLimit { 10'000 };

// Asked now and then while the helper runs; true kills it at once and gives nothing.
using Cancelled = std::function<bool()>;

// A page that can be drawn: its number in the document (0 for the first) and its size in
// points.
struct Page
{
    int index = 0;
    QSizeF size;

    friend bool operator==(const Page&, const Page&) = default;
};

// Page `index` fitted into `bounds` at `scale` pixels per point (the image carries the scale as
// its device pixel ratio). Nothing when the file gives no such drawable page within
// `timeLimit`, which counts from when the helper is ready to open the file, when the helper
// cannot run, or when `cancelled` says so first. Blocks the calling thread for at most the two
// limits: never call it on the interface thread.
[[nodiscard]] std::optional<QImage> renderPage(const QString& path,
    int index,
    QSizeF bounds,
    qreal scale,
    std::chrono::milliseconds timeLimit,
    const Cancelled& cancelled = {});
[[nodiscard]] inline std::optional<QImage> renderFirstPage(
    const QString& path, QSizeF bounds, qreal scale, std::chrono::milliseconds timeLimit)
{
    return renderPage(path, 0, bounds, scale, timeLimit);
}

// The drawable pages among the first `maxPages` of the document, in order (an empty list when
// it has none). Nothing when it does not open within the time, as above.
[[nodiscard]] std::optional<QList<Page>> pages(const QString& path,
    int maxPages,
    std::chrono::milliseconds timeLimit,
    const Cancelled& cancelled = {});

// The helper's side: takes its limits, says it is ready, then does what `arguments` ask and
// writes the answer to `output`:
//   page <file> <index> <bounds width> <bounds height> <scale>   the page as PNG
//   pages <file> <most>                                         "index width height" lines
// Gives the helper's exit code: 0 done, 1 no such drawable page or no document, 2 unusable
// arguments.
[[nodiscard]] int runHelper(const QStringList& arguments, QIODevice& output);
} // namespace PdfThumbnailer
