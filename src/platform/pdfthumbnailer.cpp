#include "platform/pdfthumbnailer.h"

#include "platform/fastpng.h"
#include "platform/imagedecoder.h"
#include "platform/pdfdocument.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QIODevice>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <sys/resource.h>

namespace {
// Written by the helper once it runs, before it reads the file.
constexpr char kReadyMark = 'R';
constexpr QLatin1String kPageVerb("page");
constexpr QLatin1String kPagesVerb("pages");

// About ten times what drawing the page of one of the app's largest exports takes (poppler
// reads the picture in a page as it draws). A file that asks for more ends the helper, since
// poppler aborts when an allocation is refused, and shows no page.
constexpr rlim_t kHelperMemoryBytes = rlim_t(256) * 1024 * 1024;
// Bounds a helper left behind by an app that ended while it ran.
constexpr rlim_t kHelperProcessorSeconds = 20;
// How long a wait goes before it asks again whether its caller has given up.
constexpr int kTurnMs = 50;

int remainingMs(const QDeadlineTimer& deadline)
{
    return int(std::max<qint64>(0, deadline.remainingTime()));
}

int turnMs(const QDeadlineTimer& deadline)
{
    return std::min(remainingMs(deadline), kTurnMs);
}

bool isCancelled(const PdfThumbnailer::Cancelled& cancelled)
{
    return cancelled && cancelled();
}

bool hasArea(QSizeF size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0
        && size.height() > 0;
}

void limitHelperResources()
{
    const rlimit memory { kHelperMemoryBytes, kHelperMemoryBytes };
    setrlimit(RLIMIT_DATA, &memory);
    const rlimit processor { kHelperProcessorSeconds, kHelperProcessorSeconds };
    setrlimit(RLIMIT_CPU, &processor);
    // A helper that runs out of memory aborts: it leaves no core file behind.
    const rlimit core { 0, 0 };
    setrlimit(RLIMIT_CORE, &core);
}

// Waits for the helper's ready mark within the start limit, then for its end within the
// file's time, in short turns so that a caller who gives up is heard soon; false when either
// runs out, the caller gives up or the helper ends without its mark.
bool waitForHelper(QProcess& helper,
    std::chrono::milliseconds timeLimit,
    const PdfThumbnailer::Cancelled& cancelled)
{
    const QDeadlineTimer start(PdfThumbnailer::kStartLimit);
    while (helper.bytesAvailable() < 1) {
        if (helper.state() == QProcess::NotRunning || start.hasExpired() || isCancelled(cancelled))
            return false;
        helper.waitForReadyRead(turnMs(start));
    }
    const QDeadlineTimer deadline(timeLimit);
    while (helper.state() != QProcess::NotRunning) {
        if (deadline.hasExpired() || isCancelled(cancelled))
            return false;
        helper.waitForFinished(turnMs(deadline));
    }
    return true;
}

// What the helper wrote after its ready mark, when it ended well within its limits.
std::optional<QByteArray> askHelper(const QStringList& arguments,
    std::chrono::milliseconds timeLimit,
    const PdfThumbnailer::Cancelled& cancelled)
{
    if (timeLimit <= std::chrono::milliseconds::zero() || isCancelled(cancelled))
        return std::nullopt;
    QProcess helper;
    helper.setProgram(PdfThumbnailer::program());
    helper.setArguments(arguments);
    helper.setStandardInputFile(QProcess::nullDevice());
    // Poppler's complaints about a damaged file are of no use to anyone here.
    helper.setStandardErrorFile(QProcess::nullDevice());
    helper.start(QIODevice::ReadOnly);
    if (!waitForHelper(helper, timeLimit, cancelled)) {
        helper.kill();
        helper.waitForFinished(-1); // a killed process ends at once
        return std::nullopt;
    }
    if (helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0)
        return std::nullopt;
    const QByteArray written = helper.readAllStandardOutput();
    if (!written.startsWith(kReadyMark))
        return std::nullopt;
    return written.mid(1);
}

// The page the helper wrote, read as any other outside picture: it comes from the file.
std::optional<QImage> pageFromHelper(const QByteArray& png, QSizeF bounds, qreal scale)
{
    ImageDecoder::Limits limits;
    limits.maxSide = int(std::ceil(std::max(bounds.width(), bounds.height()) * scale)) + 1;
    limits.maxPixels = qint64(limits.maxSide) * limits.maxSide;
    const Expected<QImage> decoded = ImageDecoder::decode(png, limits);
    if (!decoded)
        return std::nullopt;
    QImage page = *decoded;
    page.setDevicePixelRatio(scale);
    return page;
}

// The "index width height" lines the helper wrote: nothing unless every one is a drawable page
// within the first `maxPages`, in order.
std::optional<QList<PdfThumbnailer::Page>> pagesFromHelper(const QByteArray& lines, int maxPages)
{
    QList<PdfThumbnailer::Page> pages;
    for (const QByteArray& line : lines.split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(' ');
        bool indexRead = false;
        bool widthRead = false;
        bool heightRead = false;
        const PdfThumbnailer::Page page { fields.value(0).toInt(&indexRead),
            QSizeF(fields.value(1).toDouble(&widthRead), fields.value(2).toDouble(&heightRead)) };
        const int after = pages.isEmpty() ? -1 : pages.last().index;
        if (fields.size() != 3 || !indexRead || !widthRead || !heightRead || page.index <= after
            || page.index >= maxPages || !hasArea(page.size))
            return std::nullopt;
        pages << page;
    }
    return pages;
}

// page <file> <index> <bounds width> <bounds height> <scale>
int writePage(const QStringList& arguments, QIODevice& output)
{
    bool indexRead = false;
    bool widthRead = false;
    bool heightRead = false;
    bool scaleRead = false;
    const int index = arguments.value(2).toInt(&indexRead);
    const QSizeF bounds(
        arguments.value(3).toDouble(&widthRead), arguments.value(4).toDouble(&heightRead));
    const qreal scale = arguments.value(5).toDouble(&scaleRead);
    if (arguments.size() != 6 || !indexRead || index < 0 || !widthRead || !heightRead || !scaleRead
        || output.write(&kReadyMark, 1) != 1)
        return 2;
    const std::optional<PdfDocument> document = PdfDocument::open(arguments.at(1));
    if (!document)
        return 1;
    const std::optional<QImage> page = document->renderFitted(index, bounds, scale);
    const std::optional<QByteArray> png = page ? fastPng(*page) : std::nullopt;
    if (!png)
        return 1;
    return output.write(*png) == png->size() ? 0 : 1;
}

// pages <file> <most>
int writePages(const QStringList& arguments, QIODevice& output)
{
    bool mostRead = false;
    const int most = arguments.value(2).toInt(&mostRead);
    if (arguments.size() != 3 || !mostRead || most < 1 || output.write(&kReadyMark, 1) != 1)
        return 2;
    const std::optional<PdfDocument> document = PdfDocument::open(arguments.at(1));
    if (!document)
        return 1;
    QByteArray lines;
    for (int index = 0; index < std::min(most, document->pageCount()); ++index) {
        if (const std::optional<QSizeF> size = document->pageSize(index))
            lines += QByteArray::number(index) + ' ' + QByteArray::number(size->width(), 'g', 12)
                + ' ' + QByteArray::number(size->height(), 'g', 12) + '\n';
    }
    return output.write(lines) == lines.size() ? 0 : 1;
}
} // namespace

QString PdfThumbnailer::program()
{
    const QString chosen = qEnvironmentVariable("QUILLORY_PDF_THUMBNAILER");
    if (!chosen.isEmpty())
        return chosen;
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("quillory-pdf-thumbnail"));
}

std::optional<QImage> PdfThumbnailer::renderPage(const QString& path,
    int index,
    QSizeF bounds,
    qreal scale,
    std::chrono::milliseconds timeLimit,
    const Cancelled& cancelled)
{
    if (index < 0 || bounds.isEmpty() || !(scale > 0))
        return std::nullopt;
    const std::optional<QByteArray> png = askHelper({ QString(kPageVerb),
                                                        path,
                                                        QString::number(index),
                                                        QString::number(bounds.width()),
                                                        QString::number(bounds.height()),
                                                        QString::number(scale) },
        timeLimit,
        cancelled);
    if (!png)
        return std::nullopt;
    return pageFromHelper(*png, bounds, scale);
}

std::optional<QList<PdfThumbnailer::Page>> PdfThumbnailer::pages(const QString& path,
    int maxPages,
    std::chrono::milliseconds timeLimit,
    const Cancelled& cancelled)
{
    if (maxPages < 1)
        return std::nullopt;
    const std::optional<QByteArray> lines =
        askHelper({ QString(kPagesVerb), path, QString::number(maxPages) }, timeLimit, cancelled);
    if (!lines)
        return std::nullopt;
    return pagesFromHelper(*lines, maxPages);
}

int PdfThumbnailer::runHelper(const QStringList& arguments, QIODevice& output)
{
    limitHelperResources();
    const QString verb = arguments.value(0);
    if (verb == kPageVerb)
        return writePage(arguments, output);
    if (verb == kPagesVerb)
        return writePages(arguments, output);
    return 2;
}
