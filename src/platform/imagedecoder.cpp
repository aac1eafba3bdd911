#include "platform/imagedecoder.h"

#include <QBuffer>
#include <QImageReader>

Expected<QImage> ImageDecoder::decode(const QByteArray& bytes, const Limits& limits)
{
    if (bytes.isEmpty())
        return Expected<QImage>::failure(QStringLiteral("empty"));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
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
    QImage image = reader.read();
    if (image.isNull())
        return Expected<QImage>::failure(QStringLiteral("not decodable"));
    return image;
}
