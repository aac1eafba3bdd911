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

// About ten times what drawing the page of one of the app's largest exports takes (poppler
// reads the picture in a page as it draws). A file that asks for more ends the helper, since
// poppler aborts when an allocation is refused, and shows no page.
constexpr rlim_t kHelperMemoryBytes = rlim_t(256) * 1024 * 1024;
// Bounds a helper left behind by an app that ended while it ran.
constexpr rlim_t kHelperProcessorSeconds = 20;

int remainingMs(const QDeadlineTimer& deadline)
{
    return int(std::max<qint64>(0, deadline.remainingTime()));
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
// file's time; false when either runs out or the helper ends without its mark.
bool waitForHelper(QProcess& helper, std::chrono::milliseconds timeLimit)
{
    const QDeadlineTimer start(PdfThumbnailer::kStartLimit);
    if (!helper.waitForStarted(remainingMs(start)))
        return false;
    while (helper.bytesAvailable() < 1) {
        if (start.hasExpired() || !helper.waitForReadyRead(remainingMs(start)))
            return false;
    }
    const QDeadlineTimer deadline(timeLimit);
    return helper.waitForFinished(remainingMs(deadline));
}

// The page the helper wrote, read as any other outside picture: it comes from the file.
std::optional<QImage> pageFromHelper(const QByteArray& written, QSizeF bounds, qreal scale)
{
    if (!written.startsWith(kReadyMark))
        return std::nullopt;
    ImageDecoder::Limits limits;
    limits.maxSide = int(std::ceil(std::max(bounds.width(), bounds.height()) * scale)) + 1;
    limits.maxPixels = qint64(limits.maxSide) * limits.maxSide;
    const Expected<QImage> decoded = ImageDecoder::decode(written.mid(1), limits);
    if (!decoded)
        return std::nullopt;
    QImage page = *decoded;
    page.setDevicePixelRatio(scale);
    return page;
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

std::optional<QImage> PdfThumbnailer::renderFirstPage(
    const QString& path, QSizeF bounds, qreal scale, std::chrono::milliseconds timeLimit)
{
    if (timeLimit <= std::chrono::milliseconds::zero() || bounds.isEmpty() || !(scale > 0))
        return std::nullopt;
    QProcess helper;
    helper.setProgram(program());
    helper.setArguments({ path,
        QString::number(bounds.width()),
        QString::number(bounds.height()),
        QString::number(scale) });
    helper.setStandardInputFile(QProcess::nullDevice());
    // Poppler's complaints about a damaged file are of no use to anyone here.
    helper.setStandardErrorFile(QProcess::nullDevice());
    helper.start(QIODevice::ReadOnly);
    if (!waitForHelper(helper, timeLimit)) {
        helper.kill();
        helper.waitForFinished(-1); // a killed process ends at once
        return std::nullopt;
    }
    if (helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0)
        return std::nullopt;
    return pageFromHelper(helper.readAllStandardOutput(), bounds, scale);
}

int PdfThumbnailer::runHelper(const QStringList& arguments, QIODevice& output)
{
    limitHelperResources();
    if (arguments.size() != 4)
        return 2;
    bool widthRead = false;
    bool heightRead = false;
    bool scaleRead = false;
    const QSizeF bounds(
        arguments.at(1).toDouble(&widthRead), arguments.at(2).toDouble(&heightRead));
    const qreal scale = arguments.at(3).toDouble(&scaleRead);
    if (!widthRead || !heightRead || !scaleRead || output.write(&kReadyMark, 1) != 1)
        return 2;
    const std::optional<PdfDocument> document = PdfDocument::open(arguments.at(0));
    if (!document)
        return 1;
    const std::optional<QImage> page = document->renderFitted(0, bounds, scale);
    const std::optional<QByteArray> png = page ? fastPng(*page) : std::nullopt;
    if (!png)
        return 1;
    return output.write(*png) == png->size() ? 0 : 1;
}
