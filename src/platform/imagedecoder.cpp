#include "platform/imagedecoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>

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
    QImageReader reader(&device);
    reader.setAllocationLimit(limits.allocationLimitMb);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return Expected<QImage>::failure(QStringLiteral("not an image"));
    if (size.width() > limits.maxSide || size.height() > limits.maxSide
        || qint64(size.width()) * size.height() > limits.maxPixels) {
        return Expected<QImage>::failure(
            QStringLiteral("too large (%1x%2)").arg(size.width()).arg(size.height()));
    }
    if (!cover.isEmpty()) {
        const qreal factor =
            std::max(qreal(cover.width()) / size.width(), qreal(cover.height()) / size.height());
        if (factor < 1)
            reader.setScaledSize((QSizeF(size) * factor).toSize().expandedTo(QSize(1, 1)));
    }
    QImage image = reader.read();
    if (image.isNull())
        return Expected<QImage>::failure(QStringLiteral("not decodable"));
    return image;
}
