#include "platform/imagedecoder.h"

#include "platform/pictureheaders.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <optional>

namespace {
bool isOverLimits(QSize size, const ImageDecoder::Limits& limits)
{
    return size.width() > limits.maxSide || size.height() > limits.maxSide
        || qint64(size.width()) * size.height() > limits.maxPixels;
}

QString tooLarge(QSize size)
{
    return QStringLiteral("too large (%1x%2)").arg(size.width()).arg(size.height());
}

// What the picture's own headers show to be beyond the limits, before a decoder reads it.
std::optional<QString> declaredProblem(
    PictureHeaders::Format format, QIODevice& device, const ImageDecoder::Limits& limits)
{
    switch (format) {
    case PictureHeaders::Format::Png:
        return PictureHeaders::pngProblem(device);
    case PictureHeaders::Format::Jpeg:
        if (PictureHeaders::jpegScans(device, limits.maxScans) > limits.maxScans)
            return QStringLiteral("too many scans (over %1)").arg(limits.maxScans);
        return std::nullopt;
    case PictureHeaders::Format::Gif: {
        // A GIF's header gives the size of its first frame, but the picture read is its whole
        // logical screen.
        const std::optional<QSize> screen = PictureHeaders::gifScreen(device);
        if (screen && isOverLimits(*screen, limits))
            return tooLarge(*screen);
        return std::nullopt;
    }
    }
    return std::nullopt;
}
} // namespace

Expected<QImage> ImageDecoder::decode(const QByteArray& bytes, const Limits& limits)
{
    if (bytes.isEmpty())
        return Expected<QImage>::failure(QStringLiteral("empty"));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decode(buffer, limits);
}

Expected<QImage> ImageDecoder::decodeFile(const QString& path, const Limits& limits, QSize cover)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Expected<QImage>::failure(file.errorString());
    return decode(file, limits, cover);
}

Expected<QImage> ImageDecoder::decode(QIODevice& device, const Limits& limits, QSize cover)
{
    // The headers are looked through before the reader starts, and the reader starts where
    // they began: that needs a device that can go back.
    if (device.isSequential())
        return Expected<QImage>::failure(QStringLiteral("not seekable"));
    const std::optional<PictureHeaders::Format> format = PictureHeaders::formatOf(device);
    if (!format)
        return Expected<QImage>::failure(QStringLiteral("not an image"));
    if (const std::optional<QString> problem = declaredProblem(*format, device, limits))
        return Expected<QImage>::failure(*problem);
    // The reader of the format the signature named, and no other: left to itself Qt would
    // also try every plugin on the bytes.
    QImageReader reader(&device, PictureHeaders::readerName(*format));
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(limits.allocationLimitMb);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return Expected<QImage>::failure(QStringLiteral("not an image"));
    if (isOverLimits(size, limits))
        return Expected<QImage>::failure(tooLarge(size));
    if (!cover.isEmpty()) {
        const qreal factor =
            std::max(qreal(cover.width()) / size.width(), qreal(cover.height()) / size.height());
        if (factor < 1)
            reader.setScaledSize((QSizeF(size) * factor).toSize().expandedTo(QSize(1, 1)));
    }
    QImage image = reader.read();
    if (image.isNull())
        return Expected<QImage>::failure(QStringLiteral("not decodable"));
    // Whatever else a format may read beyond what its header says is not kept either.
    if (isOverLimits(image.size(), limits))
        return Expected<QImage>::failure(tooLarge(image.size()));
    return image;
}

QStringList ImageDecoder::fileSuffixes()
{
    return {
        QStringLiteral("gif"), QStringLiteral("jpeg"), QStringLiteral("jpg"), QStringLiteral("png")
    };
}
