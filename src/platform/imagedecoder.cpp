#include "platform/imagedecoder.h"

#include "platform/pictureheaders.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
bool isOverLimits(QSize size, const ImageDecoder::Limits& limits)
{
    return size.width() > limits.maxSide || size.height() > limits.maxSide
        || qint64(size.width()) * size.height() > limits.maxPixels;
}

bool isBeyondScaling(QSize size)
{
    return std::max(size.width(), size.height()) > ImageDecoder::kMaxScalableSide
        || qint64(size.width()) * size.height() > ImageDecoder::kMaxScalablePixels;
}

QString tooLarge(QSize size)
{
    return QStringLiteral("too large (%1x%2)").arg(size.width()).arg(size.height());
}

qint64 pixelsOf(QSize size)
{
    return qint64(size.width()) * size.height();
}

// What the picture's own chunks and markers show to be beyond the limits, before a decoder
// reads it.
std::optional<QString> declaredProblem(
    PictureHeaders::Format format, QIODevice& device, const ImageDecoder::Limits& limits)
{
    if (format == PictureHeaders::Format::Png)
        return PictureHeaders::pngProblem(device);
    if (format == PictureHeaders::Format::Jpeg
        && PictureHeaders::jpegScans(device, limits.maxScans) > limits.maxScans)
        return QStringLiteral("too many scans (over %1)").arg(limits.maxScans);
    return std::nullopt;
}

// The largest factor at which the size keeps within the limits.
qreal fittingFactor(QSize size, const ImageDecoder::Limits& limits)
{
    const qreal side = qreal(limits.maxSide) / std::max(size.width(), size.height());
    const qreal area = std::sqrt(qreal(limits.maxPixels) / qreal(pixelsOf(size)));
    return std::min({ qreal(1), side, area });
}

// The size scaled by the factor, rounded down; a side that the factor's own rounding carried
// past a limit comes back by a pixel.
QSize sizeFittingLimits(QSize size, qreal factor, const ImageDecoder::Limits& limits)
{
    constexpr qreal kRoundingSlack = 1e-6;
    QSize target(std::max(1, int(size.width() * factor + kRoundingSlack)),
        std::max(1, int(size.height() * factor + kRoundingSlack)));
    while (isOverLimits(target, limits) && (target.width() > 1 || target.height() > 1))
        target = QSize(std::max(1, target.width() - 1), std::max(1, target.height() - 1));
    return target;
}

// The size the picture is read at: its own, or smaller to fit the limits when that is allowed,
// or smaller still to just cover `cover`.
Expected<QSize> sizeToRead(QSize size, const ImageDecoder::Limits& limits, QSize cover)
{
    qreal factor = 1;
    QSize target = size;
    if (isOverLimits(size, limits)) {
        if (!limits.scaleDownToFit || isBeyondScaling(size))
            return Expected<QSize>::failure(tooLarge(size));
        factor = fittingFactor(size, limits);
        target = sizeFittingLimits(size, factor, limits);
    }
    if (!cover.isEmpty()) {
        const qreal covering =
            std::max(qreal(cover.width()) / size.width(), qreal(cover.height()) / size.height());
        if (covering < factor)
            target = (QSizeF(size) * covering).toSize().expandedTo(QSize(1, 1));
    }
    return target;
}

// libjpeg decodes straight to eighths of the picture: Qt's reader asks for the smallest that
// still covers the size wanted and scales the rest of the way itself.
QSize jpegDecodedSize(QSize size, QSize wanted)
{
    const qreal factor =
        std::min(qreal(size.width()) / wanted.width(), qreal(size.height()) / wanted.height());
    const qint64 eighths = std::clamp(int(std::ceil(8 / factor)), 1, 8);
    return QSize(int((size.width() * eighths + 7) / 8), int((size.height() * eighths + 7) / 8));
}

// The most the decode holds at once. The reader makes the picture at the size it decodes at
// and scales a copy from it; libjpeg lets go of its coefficients before that copy is made, and
// a copy turned as a photo's orientation tag says comes after.
qint64 bytesToDecode(
    PictureHeaders::Format format, const PictureHeaders::Declared& declared, QSize target)
{
    const QSize decoded = format == PictureHeaders::Format::Jpeg && target != declared.size
        ? jpegDecodedSize(declared.size, target)
        : declared.size;
    const qint64 picture = pixelsOf(decoded) * declared.bytesPerPixel;
    const qint64 copy = decoded == target ? 0 : pixelsOf(target) * declared.bytesPerPixel;
    const qint64 reading = picture + std::max(declared.bufferBytes, copy);
    if (format != PictureHeaders::Format::Jpeg)
        return reading;
    return std::max(reading, 2 * pixelsOf(target) * declared.bytesPerPixel);
}

constexpr qint64 kMegabyte = 1024 * 1024;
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
    const std::optional<PictureHeaders::Declared> declared =
        PictureHeaders::declared(*format, device);
    if (!declared)
        return Expected<QImage>::failure(QStringLiteral("damaged (its header gives no size)"));
    // The reader of the format the signature named, and no other: left to itself Qt would
    // also try every plugin on the bytes.
    QImageReader reader(&device, PictureHeaders::readerName(*format));
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(limits.allocationLimitMb);
    reader.setAutoTransform(true);
    // The reader scales the picture as stored and turns it afterwards: a picture turned on its
    // side is scaled to the room turned the same way.
    const QSize storedCover = reader.transformation() & QImageIOHandler::TransformationRotate90
        ? cover.transposed()
        : cover;
    const Expected<QSize> target = sizeToRead(declared->size, limits, storedCover);
    if (!target)
        return Expected<QImage>::failure(target.error());
    const qint64 needed = bytesToDecode(*format, *declared, *target);
    if (needed > limits.allocationLimitMb * kMegabyte) {
        return Expected<QImage>::failure(QStringLiteral("too large to decode (%1 MB)")
                                             .arg((needed + kMegabyte - 1) / kMegabyte));
    }
    if (*target != declared->size)
        reader.setScaledSize(*target);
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
    return { QStringLiteral("bmp"),
        QStringLiteral("gif"),
        QStringLiteral("jpeg"),
        QStringLiteral("jpg"),
        QStringLiteral("png"),
        QStringLiteral("webp") };
}
