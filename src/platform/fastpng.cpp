#include "platform/fastpng.h"

#include "platform/imageopacity.h"

#include <QBuffer>
#include <QColorSpace>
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
// The opaque 32-bit pixels of `image` read as RGB32, without a copy, with what the PNG keeps
// of the image besides its pixels. Valid while `image` is.
QImage rgbView(const QImage& image)
{
    QImage rgb(image.constBits(),
        image.width(),
        image.height(),
        image.bytesPerLine(),
        QImage::Format_RGB32);
    rgb.setDotsPerMeterX(image.dotsPerMeterX());
    rgb.setDotsPerMeterY(image.dotsPerMeterY());
    rgb.setColorSpace(image.colorSpace());
    for (const QString& key : image.textKeys())
        rgb.setText(key, image.text(key));
    return rgb;
}
} // namespace

std::optional<QByteArray> fastPng(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    if (!image.hasAlphaChannel() || !isOpaque(image))
        return written(image);
    // Premultiplied and straight pixels with full alpha are RGB32 pixels already: they are read
    // in place, as reinterpreting the format of a shared image would first copy all of it.
    if (image.format() == QImage::Format_ARGB32
        || image.format() == QImage::Format_ARGB32_Premultiplied)
        return written(rgbView(image));
    return written(image.convertToFormat(QImage::Format_RGB32));
}
