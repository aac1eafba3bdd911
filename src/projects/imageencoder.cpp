#include "projects/imageencoder.h"

#include "platform/fastpng.h"
#include "platform/imageopacity.h"
#include "platform/view/renderbuffers.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

namespace ImageEncoder {
namespace {
    std::optional<QByteArray> write(const QImage& image, const char* format, int quality)
    {
        if (image.isNull())
            return std::nullopt;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        writer.setQuality(quality);
        if (!writer.write(image) || bytes.isEmpty())
            return std::nullopt;
        return bytes;
    }

    // JPEG has no alpha: without a backing, a see-through pixel would keep only its
    // premultiplied colour and come out dark. An opaque picture is the same on white: its
    // pixels are read as they are, without a copy (valid while `image` lives).
    QImage onWhite(const QImage& image)
    {
        if (!image.hasAlphaChannel())
            return image;
        const bool rgbPixels = image.format() == QImage::Format_ARGB32
            || image.format() == QImage::Format_ARGB32_Premultiplied;
        if (rgbPixels && isOpaque(image)) {
            QImage opaque(image.constBits(),
                image.width(),
                image.height(),
                image.bytesPerLine(),
                QImage::Format_RGB32);
            opaque.setDevicePixelRatio(image.devicePixelRatio());
            return opaque;
        }
        // In memory kept from an earlier picture: a fresh picture's first write costs many
        // times a later one.
        QImage flat = RenderBuffers::shared().image(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QImage source = image;
        source.setDevicePixelRatio(1);
        {
            QPainter painter(&flat);
            painter.drawImage(0, 0, source);
        }
        flat.setDevicePixelRatio(image.devicePixelRatio());
        return flat;
    }
} // namespace

std::optional<QByteArray> jpeg(const QImage& image, double quality)
{
    if (image.isNull())
        return std::nullopt;
    return write(onWhite(image), "jpeg", qBound(0, qRound(quality * 100), 100));
}

std::optional<QByteArray> png(const QImage& image)
{
    return fastPng(image);
}

std::optional<QByteArray> encode(const QImage& image, SaveFormats format, SaveQualities quality)
{
    switch (format) {
    case SaveFormats::jpeg:
        return jpeg(image, compressionQuality(quality));
    case SaveFormats::png:
        return png(image);
    case SaveFormats::pdf:
        return std::nullopt;
    }
    return std::nullopt;
}
} // namespace ImageEncoder
