#include "platform/imagedecoder.h"
#include "support/imagebytes.h"
#include "support/paramname.h"

#include <QImage>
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
} // namespace
