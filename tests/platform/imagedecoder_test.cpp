#include "platform/imagedecoder.h"
#include "support/imagebytes.h"
#include "support/paramname.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {
QByteArray littleEndian16(int value)
{
    const quint16 raw = qToLittleEndian<quint16>(static_cast<quint16>(value));
    return QByteArray(reinterpret_cast<const char*>(&raw), 2);
}

QByteArray bigEndian32(quint32 value)
{
    const quint32 raw = qToBigEndian<quint32>(value);
    return QByteArray(reinterpret_cast<const char*>(&raw), 4);
}

// A GIF with a logical screen of its own size and one frame of another size at its top left,
// painted in the first of its two colours.
QByteArray gif(QSize screen, QSize frame)
{
    QByteArray bytes("GIF89a");
    bytes += littleEndian16(screen.width()) + littleEndian16(screen.height());
    bytes += QByteArray("\x80\x00\x00", 3); // a global table of two colours
    bytes += QByteArray("\x00\x00\x00\xFF\xFF\xFF", 6);
    bytes += QByteArray("\x2C\x00\x00\x00\x00", 5); // the frame at 0, 0
    bytes += littleEndian16(frame.width()) + littleEndian16(frame.height());
    bytes += QByteArray("\x00", 1);
    // Code size 2: clear, colour 0, end of information, in one sub-block.
    bytes += QByteArray("\x02\x02\x44\x01\x00", 5);
    bytes += ';';
    return bytes;
}

// A 1 x 1 PNG cut after its header or its pixels and ended by a text chunk that declares
// `declared` bytes but carries only a few: the file ends long before the chunk would.
QByteArray pngWithOverlongChunk(quint32 declared, bool beforePixels = false)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    QByteArray bytes = imageBytes(pixel);
    if (beforePixels)
        bytes.truncate(8 + 25); // the signature and the header chunk
    else
        bytes.chop(12); // the end chunk
    return bytes + bigEndian32(declared) + "tEXtComment";
}

struct RefusedPicture
{
    std::string title;
    QByteArray bytes;
    QString error;

    friend void PrintTo(const RefusedPicture& picture, std::ostream* out) { *out << picture.title; }
};

class ImageDecoderRefusalTest : public ::testing::TestWithParam<RefusedPicture>
{ };

TEST_P(ImageDecoderRefusalTest, IsRefusedBeforeItsPixelsAreDecoded)
{
    const Expected<QImage> decoded = ImageDecoder::decode(GetParam().bytes, {});
    ASSERT_FALSE(decoded) << "decoded to " << decoded->width() << "x" << decoded->height();
    EXPECT_EQ(decoded.error().toStdString(), GetParam().error.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Pictures,
    ImageDecoderRefusalTest,
    ::testing::Values(RefusedPicture { "a GIF screen past the side limit",
                          gif(QSize(12'001, 16), QSize(16, 16)),
                          QStringLiteral("too large (12001x16)") },
        RefusedPicture { "a GIF screen past the pixel limit",
            gif(QSize(8000, 8000), QSize(16, 16)),
            QStringLiteral("too large (8000x8000)") },
        RefusedPicture { "a PNG chunk of two gigabytes after the pixels",
            pngWithOverlongChunk(0x7FFF'FFF0u),
            QStringLiteral("damaged (a chunk is longer than the data)") },
        RefusedPicture { "a PNG chunk of two gigabytes before the pixels",
            pngWithOverlongChunk(0x7FFF'FFF0u, true),
            QStringLiteral("damaged (a chunk is longer than the data)") },
        RefusedPicture { "a PNG chunk one byte too long",
            pngWithOverlongChunk(8),
            QStringLiteral("damaged (a chunk is longer than the data)") },
        RefusedPicture { "a PNG chunk longer than the format allows",
            pngWithOverlongChunk(0x8000'0000u),
            QStringLiteral("damaged (a chunk is longer than the data)") }),
    TitleName());

TEST(ImageDecoderTest, PicturesWithinTheLimitsDecode)
{
    const Expected<QImage> frameFillsScreen = ImageDecoder::decode(gif({ 16, 16 }, { 16, 16 }), {});
    ASSERT_TRUE(frameFillsScreen) << frameFillsScreen.error().toStdString();
    EXPECT_EQ(frameFillsScreen->size(), QSize(16, 16));

    const Expected<QImage> smallFrame = ImageDecoder::decode(gif({ 40, 30 }, { 16, 16 }), {});
    ASSERT_TRUE(smallFrame) << smallFrame.error().toStdString();
    EXPECT_EQ(smallFrame->size(), QSize(40, 30));

    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const Expected<QImage> plain = ImageDecoder::decode(imageBytes(picture), {});
    ASSERT_TRUE(plain) << plain.error().toStdString();
    EXPECT_EQ(plain->size(), QSize(3, 2));
    EXPECT_EQ(plain->pixelColor(2, 1), QColor(Qt::blue));
}

// A picture whose every pixel differs from its neighbours, as a photo's do, so that a decode
// that differs anywhere shows.
QImage photoLike(QImage::Format format)
{
    QImage image(37, 23, QImage::Format_RGB32); // not a whole number of JPEG blocks
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, ((x + y) * 29) % 256));
    }
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(2835);
    return image.convertToFormat(format);
}

QByteArray jpeg(const QImage& image, int quality = 90, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

QByteArray jpegWithComment()
{
    QImage image = photoLike(QImage::Format_RGB32);
    image.setText(QStringLiteral("Description"), QStringLiteral("a cover"));
    return jpeg(image);
}

struct JpegCase
{
    std::string title;
    QByteArray bytes;

    friend void PrintTo(const JpegCase& picture, std::ostream* out) { *out << picture.title; }
};

class ImageDecoderJpegTest : public ::testing::TestWithParam<JpegCase>
{ };

// Every JPEG decodes to what Qt's reader makes of it: the same pixels, format, density and
// texts.
TEST_P(ImageDecoderJpegTest, DecodesAsQtsReaderDoes)
{
    QBuffer buffer;
    buffer.setData(GetParam().bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QImage expected = reader.read();
    ASSERT_FALSE(expected.isNull());

    const Expected<QImage> decoded = ImageDecoder::decode(GetParam().bytes, {});
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    EXPECT_EQ(decoded->format(), expected.format());
    EXPECT_EQ(decoded->size(), expected.size());
    EXPECT_TRUE(*decoded == expected) << "the pixels differ";
    EXPECT_EQ(decoded->dotsPerMeterX(), expected.dotsPerMeterX());
    EXPECT_EQ(decoded->dotsPerMeterY(), expected.dotsPerMeterY());
    EXPECT_EQ(decoded->textKeys(), expected.textKeys());
}

INSTANTIATE_TEST_SUITE_P(Pictures,
    ImageDecoderJpegTest,
    ::testing::Values(JpegCase { "a colour photo", jpeg(photoLike(QImage::Format_RGB32)) },
        JpegCase { "a colour photo at full quality", jpeg(photoLike(QImage::Format_RGB32), 100) },
        JpegCase { "a colour photo at low quality", jpeg(photoLike(QImage::Format_RGB32), 30) },
        JpegCase { "a progressive colour photo", jpeg(photoLike(QImage::Format_RGB32), 90, true) },
        JpegCase { "a grey photo", jpeg(photoLike(QImage::Format_Grayscale8)) },
        JpegCase { "a photo with a comment", jpegWithComment() },
        JpegCase { "a photo cut short", jpeg(photoLike(QImage::Format_RGB32)).chopped(200) }),
    TitleName());

TEST(ImageDecoderTest, AJpegOverTheLimitsIsRefused)
{
    ImageDecoder::Limits limits;
    limits.maxPixels = 100;
    const Expected<QImage> decoded =
        ImageDecoder::decode(jpeg(photoLike(QImage::Format_RGB32)), limits);
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.error().toStdString(), "too large (37x23)");
}
} // namespace
