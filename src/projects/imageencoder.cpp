#include "projects/imageencoder.h"

#include "platform/fastpng.h"
#include "platform/imageopacity.h"
#include "platform/view/renderbuffers.h"

#include <QPainter>
#include <QtEndian>

#include <memory>
#include <turbojpeg.h>

namespace ImageEncoder {
namespace {
    struct TurboJpegDeleter
    {
        void operator()(void* compressor) const { tjDestroy(compressor); }
        void operator()(unsigned char* buffer) const { tjFree(buffer); }
    };

    // libjpeg-turbo writes a JFIF header without units right after the start of image; the
    // file states the picture's density in dots per inch instead, as Qt's writer does.
    void writeDensity(QByteArray& jpeg, const QImage& image)
    {
        constexpr qsizetype kUnits = 13; // the header's units byte, then x and y density
        if (jpeg.size() < kUnits + 5 || jpeg.mid(2, 2) != QByteArray("\xff\xe0", 2)
            || jpeg.mid(6, 5) != QByteArray("JFIF\0", 5))
            return;
        const auto dotsPerInch = [](int dotsPerMeter) {
            return static_cast<quint16>(qBound(1, qRound(dotsPerMeter * 0.0254), 0xffff));
        };
        jpeg[kUnits] = 1;
        qToBigEndian(dotsPerInch(image.dotsPerMeterX()), jpeg.data() + kUnits + 1);
        qToBigEndian(dotsPerInch(image.dotsPerMeterY()), jpeg.data() + kUnits + 3);
    }

    // Qt's JPEG writer always halves the colour resolution (4:2:0 chroma subsampling), which
    // blurs the edges of thin coloured text: libjpeg-turbo's own interface lets the full quality
    // keep every colour sample (4:4:4), and it reads the pixels where they lie, where Qt's writer
    // copies each row first. With the accurate DCT, the one Qt's writer uses, the lower
    // qualities give the pixels they always did.
    std::optional<QByteArray> compress(const QImage& opaque, int quality)
    {
        const QImage pixels = opaque.format() == QImage::Format_RGB32
            ? opaque
            : opaque.convertToFormat(QImage::Format_RGB32);
        const int subsampling = quality >= 100 ? TJSAMP_444 : TJSAMP_420;
        // The 0xffRRGGBB words as their bytes lie in memory.
        const int pixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRX : TJPF_XRGB;
        const std::unique_ptr<void, TurboJpegDeleter> compressor(tjInitCompress());
        if (!compressor)
            return std::nullopt;
        // The encoder grows a buffer of its own as it writes: one for the largest file the
        // pixels could make (six bytes a pixel at 4:4:4) costs more in fresh memory than a copy.
        unsigned char* out = nullptr;
        unsigned long size = 0;
        const int failed = tjCompress2(compressor.get(),
            pixels.constBits(),
            pixels.width(),
            static_cast<int>(pixels.bytesPerLine()),
            pixels.height(),
            pixelFormat,
            &out,
            &size,
            subsampling,
            quality,
            TJFLAG_ACCURATEDCT);
        const std::unique_ptr<unsigned char, TurboJpegDeleter> written(out);
        if (failed != 0 || !written)
            return std::nullopt;
        QByteArray bytes(
            reinterpret_cast<const char*>(written.get()), static_cast<qsizetype>(size));
        writeDensity(bytes, pixels);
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
    return compress(onWhite(image), qBound(1, qRound(quality * 100), 100));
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
