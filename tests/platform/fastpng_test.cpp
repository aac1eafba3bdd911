#include "platform/fastpng.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {
// A picture with a colour in every pixel, and what a PNG keeps of it besides its pixels.
QImage picture(QImage::Format format, int alpha)
{
    QImage image(61, 37, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 4, y * 6, (x + y) * 2, alpha));
    image.setDotsPerMeterX(5669);
    image.setDotsPerMeterY(2835);
    image.setText(QStringLiteral("Title"), QStringLiteral("Cover"));
    image.setColorSpace(QColorSpace::SRgb);
    return image;
}

QImage read(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    return reader.read();
}
} // namespace

// An opaque picture is written as RGB whatever its 32-bit format, and keeps its pixels, its
// resolution, its texts and its colour space; a see-through one keeps its alpha.
TEST(FastPngTest, WritesOpaquePicturesAsRgbAndKeepsWhatThePictureCarries)
{
    struct Case
    {
        const char* name;
        QImage::Format format;
        int alpha;
        bool opaque;
    };
    for (const Case& c : { Case { "rgb32", QImage::Format_RGB32, 255, true },
             Case { "argb32", QImage::Format_ARGB32, 255, true },
             Case { "premultiplied", QImage::Format_ARGB32_Premultiplied, 255, true },
             Case { "rgba8888", QImage::Format_RGBA8888, 255, true },
             Case { "seeThrough", QImage::Format_ARGB32_Premultiplied, 128, false } }) {
        SCOPED_TRACE(c.name);
        const QImage image = picture(c.format, c.alpha);
        const std::optional<QByteArray> png = fastPng(image);
        ASSERT_TRUE(png.has_value());
        const QImage back = read(*png);
        ASSERT_FALSE(back.isNull());
        EXPECT_EQ(back.hasAlphaChannel(), !c.opaque);
        EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32),
            image.convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(back.dotsPerMeterX(), image.dotsPerMeterX());
        EXPECT_EQ(back.dotsPerMeterY(), image.dotsPerMeterY());
        EXPECT_EQ(back.text(QStringLiteral("Title")), QStringLiteral("Cover"));
        EXPECT_TRUE(back.colorSpace().isValid());
    }
}

// Reading the pixels in place writes the bytes that a copy converted to RGB would.
TEST(FastPngTest, AnOpaquePictureGivesTheBytesOfItsRgbCopy)
{
    const QImage image = picture(QImage::Format_ARGB32_Premultiplied, 255);
    EXPECT_EQ(fastPng(image), fastPng(image.convertToFormat(QImage::Format_RGB32)));
    EXPECT_FALSE(fastPng(QImage()).has_value());
}
