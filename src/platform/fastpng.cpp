#include "platform/fastpng.h"

#include "platform/imageopacity.h"

#include <QBuffer>
#include <QImageWriter>

namespace {
// Qt's PNG writer takes the zlib level as a quality: level = (100 - quality) * 9 / 91.
constexpr int pngQualityForLevel(int level)
{
    return 100 - (level * 91 + 8) / 9;
}
static_assert((100 - pngQualityForLevel(kPngCompressionLevel)) * 9 / 91 == kPngCompressionLevel);

std::optional<QByteArray> written(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(pngQualityForLevel(kPngCompressionLevel));
    if (!writer.write(image) || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}
} // namespace

std::optional<QByteArray> fastPng(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    if (!image.hasAlphaChannel() || !isOpaque(image))
        return written(image);
    // Premultiplied and straight pixels with full alpha are RGB32 pixels already.
    if (image.format() == QImage::Format_ARGB32
        || image.format() == QImage::Format_ARGB32_Premultiplied) {
        QImage rgb = image;
        rgb.reinterpretAsFormat(QImage::Format_RGB32);
        return written(rgb);
    }
    return written(image.convertToFormat(QImage::Format_RGB32));
}
