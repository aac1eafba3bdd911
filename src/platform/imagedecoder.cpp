#include "platform/imagedecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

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

// A GIF's header gives the size of its first frame, but the picture read is its whole
// logical screen, whose size comes right after the signature.
std::optional<QSize> gifScreenSize(const QByteArray& bytes)
{
    if (bytes.size() < 10 || !(bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")))
        return std::nullopt;
    const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
    return QSize(qFromLittleEndian<quint16>(raw + 6), qFromLittleEndian<quint16>(raw + 8));
}

// What is wrong with the chunks of a PNG, if anything. The PNG reader sets aside the length a
// chunk declares before it reads the chunk, without a limit of its own, so a few bytes that
// claim a chunk of two gigabytes would cost that much memory before the data runs out.
std::optional<QString> pngChunkProblem(const QByteArray& bytes)
{
    constexpr QByteArrayView signature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.startsWith(signature))
        return std::nullopt;
    constexpr qint64 kChunkFrame = 12; // length, type and checksum
    const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
    qint64 position = signature.size();
    if (bytes.mid(position, 8) != QByteArray("\0\0\0\x0DIHDR", 8))
        return QStringLiteral("not an image");
    while (position + 8 <= bytes.size()) {
        const qint64 length = qFromBigEndian<quint32>(raw + position);
        if (length > bytes.size() - position - kChunkFrame)
            return QStringLiteral("damaged (a chunk is longer than the data)");
        if (bytes.mid(position + 4, 4) == "IEND")
            break;
        position += kChunkFrame + length;
    }
    return std::nullopt;
}
} // namespace

Expected<QImage> ImageDecoder::decode(const QByteArray& bytes, const Limits& limits)
{
    if (bytes.isEmpty())
        return Expected<QImage>::failure(QStringLiteral("empty"));
    if (const std::optional<QString> problem = pngChunkProblem(bytes))
        return Expected<QImage>::failure(*problem);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(limits.allocationLimitMb);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return Expected<QImage>::failure(QStringLiteral("not an image"));
    if (isOverLimits(size, limits))
        return Expected<QImage>::failure(tooLarge(size));
    if (const std::optional<QSize> screen = gifScreenSize(bytes);
        screen && isOverLimits(*screen, limits))
        return Expected<QImage>::failure(tooLarge(*screen));
    QImage image = reader.read();
    if (image.isNull())
        return Expected<QImage>::failure(QStringLiteral("not decodable"));
    // Whatever else a format may read beyond what its header says is not kept either.
    if (isOverLimits(image.size(), limits))
        return Expected<QImage>::failure(tooLarge(image.size()));
    return image;
}
