#include "platform/imagedecoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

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

// A GIF's header gives the size of its first frame, but the picture read is its whole
// logical screen, whose size comes right after the signature.
std::optional<QSize> gifScreenSize(QIODevice& device)
{
    const QByteArray head = device.peek(10);
    if (head.size() < 10 || !(head.startsWith("GIF87a") || head.startsWith("GIF89a")))
        return std::nullopt;
    const auto* raw = reinterpret_cast<const uchar*>(head.constData());
    return QSize(qFromLittleEndian<quint16>(raw + 6), qFromLittleEndian<quint16>(raw + 8));
}

// What is wrong with the chunks of a PNG, if anything. The PNG reader sets aside the length a
// chunk declares before it reads the chunk, without a limit of its own, so a few bytes that
// claim a chunk of two gigabytes would cost that much memory before the data runs out. Only
// the chunk headers are read; the device is left where it was.
std::optional<QString> pngChunkProblem(QIODevice& device)
{
    constexpr QByteArrayView signature("\x89PNG\r\n\x1a\n", 8);
    if (!device.peek(signature.size()).startsWith(signature) || device.isSequential())
        return std::nullopt;
    constexpr qint64 kChunkFrame = 12; // length, type and checksum
    const qint64 start = device.pos();
    const qint64 end = device.size();
    qint64 position = start + signature.size();
    std::optional<QString> problem;
    for (bool first = true; position + 8 <= end; first = false) {
        device.seek(position);
        const QByteArray header = device.read(8);
        if (header.size() < 8)
            break;
        if (first && header != QByteArray("\0\0\0\x0DIHDR", 8)) {
            problem = QStringLiteral("not an image");
            break;
        }
        const qint64 length =
            qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(header.constData()));
        if (length > end - position - kChunkFrame) {
            problem = QStringLiteral("damaged (a chunk is longer than the data)");
            break;
        }
        if (header.mid(4, 4) == "IEND")
            break;
        position += kChunkFrame + length;
    }
    device.seek(start);
    return problem;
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
    if (const std::optional<QString> problem = pngChunkProblem(device))
        return Expected<QImage>::failure(*problem);
    const std::optional<QSize> gifScreen = gifScreenSize(device);
    QImageReader reader(&device);
    reader.setAllocationLimit(limits.allocationLimitMb);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return Expected<QImage>::failure(QStringLiteral("not an image"));
    if (isOverLimits(size, limits))
        return Expected<QImage>::failure(tooLarge(size));
    if (gifScreen && isOverLimits(*gifScreen, limits))
        return Expected<QImage>::failure(tooLarge(*gifScreen));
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
