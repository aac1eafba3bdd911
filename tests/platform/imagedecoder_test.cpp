#include "platform/imagedecoder.h"
#include "support/craftedfiles.h"
#include "support/craftedpictures.h"
#include "support/imagebytes.h"
#include "support/paramname.h"
#include "support/testenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {
using namespace CraftedPictures;

QByteArray redPixelPng()
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    return imageBytes(pixel);
}

struct RefusedPicture
{
    std::string title;
    std::function<QByteArray()> bytes; // made when the case runs, not when the suite starts
    std::string error;

    friend void PrintTo(const RefusedPicture& picture, std::ostream* out) { *out << picture.title; }
};

class ImageDecoderRefusalTest : public ::testing::TestWithParam<RefusedPicture>
{ };

TEST_P(ImageDecoderRefusalTest, IsRefusedBeforeItsPixelsAreDecoded)
{
    const Expected<QImage> decoded = ImageDecoder::decode(GetParam().bytes(), {});
    ASSERT_FALSE(decoded) << "decoded to " << decoded->width() << "x" << decoded->height();
    EXPECT_EQ(decoded.error().toStdString(), GetParam().error);
}

constexpr const char* kOverlongChunk = "damaged (a chunk is longer than the data)";
constexpr const char* kNotRead = "not an image";
constexpr const char* kTooManyScans = "too many scans (over 100)";
constexpr const char* kNoSize = "damaged (its header gives no size)";

INSTANTIATE_TEST_SUITE_P(Pictures,
    ImageDecoderRefusalTest,
    ::testing::Values(RefusedPicture { "a GIF screen past the side limit",
                          [] { return gif(QSize(12'001, 16), QSize(16, 16)); },
                          "too large (12001x16)" },
        RefusedPicture { "a GIF screen past the pixel limit",
            [] { return gif(QSize(8000, 8000), QSize(16, 16)); },
            "too large (8000x8000)" },
        RefusedPicture { "a GIF screen without a height, as tall as its first frame",
            [] { return gif(QSize(65'535, 0), QSize(1, 4'000)); },
            "too large (65535x4000)" },
        RefusedPicture { "a PNG chunk of two gigabytes after the pixels",
            [] { return pngWithOverlongChunk(0x7FFF'FFF0u); },
            kOverlongChunk },
        RefusedPicture { "a PNG chunk of two gigabytes before the pixels",
            [] { return pngWithOverlongChunk(0x7FFF'FFF0u, true); },
            kOverlongChunk },
        RefusedPicture { "a PNG chunk one byte too long",
            [] { return pngWithOverlongChunk(8); },
            kOverlongChunk },
        RefusedPicture { "a PNG chunk longer than the format allows",
            [] { return pngWithOverlongChunk(0x8000'0000u); },
            kOverlongChunk },
        // Formats that are no photo and no catalogue picture are not read at all: an icon
        // file holds other pictures whose checks the decoder would have to repeat, and a
        // drawing's cost lies in what it draws, or inflates to, not in a size it declares.
        RefusedPicture {
            "an icon holding a PNG", [] { return iconHolding(redPixelPng()); }, kNotRead },
        RefusedPicture { "an icon holding a PNG whose chunk declares two gigabytes",
            [] { return iconHolding(pngWithOverlongChunk(0x7FFF'FFF0u)); },
            kNotRead },
        RefusedPicture { "an SVG drawing", [] { return svgDrawing(); }, kNotRead },
        RefusedPicture {
            "a compressed SVG drawing", [] { return gzipped(svgDrawing()); }, kNotRead },
        RefusedPicture { "a compressed SVG that inflates to 64 MB",
            [] { return svgzInflatingTo(64 * 1024 * 1024); },
            kNotRead },
        // Every scan makes the reader go over the whole picture again.
        RefusedPicture { "a progressive JPEG of 3000 scans",
            [] { return progressiveJpeg(QSize(16, 16), 3000); },
            kTooManyScans },
        RefusedPicture { "a progressive JPEG of 3000 scans with stray bytes between them",
            [] { return progressiveJpeg(QSize(16, 16), 3000, QByteArrayLiteral("stray\xFF")); },
            kTooManyScans },
        RefusedPicture { "a progressive JPEG of one scan too many",
            [] { return progressiveJpeg(QSize(16, 16), ImageDecoder::kMaxScans + 1); },
            kTooManyScans },
        // Within the size limits, but libjpeg keeps the coefficients of all four components
        // for the whole picture besides the picture itself.
        RefusedPicture { "a four-component progressive JPEG at the size limits",
            [] { return CraftedFiles::progressiveJpegOfScans(QSize(12'000, 4'000), 9, 4); },
            "too large to decode (550 MB)" },
        RefusedPicture { "a BMP past the pixel limit",
            [] { return bmpDeclaring(100'000, 100'000); },
            "too large (100000x100000)" },
        RefusedPicture { "a BMP stored top down past the side limit",
            [] { return bmpDeclaring(16, -12'001); },
            "too large (16x12001)" },
        RefusedPicture { "a BMP without a width", [] { return bmpDeclaring(0, 16); }, kNoSize },
        RefusedPicture { "a BMP whose header is cut short",
            [] { return bmpDeclaring(16, 16).left(22); },
            kNoSize },
        RefusedPicture { "a lossy WebP past the side limit",
            [] { return webpDeclaring(QSize(16'383, 16'383), "VP8 "); },
            "too large (16383x16383)" },
        RefusedPicture { "a lossless WebP past the pixel limit",
            [] { return webpDeclaring(QSize(8'000, 8'000), "VP8L"); },
            "too large (8000x8000)" },
        RefusedPicture { "an extended WebP of the largest canvas",
            [] { return webpDeclaring(QSize(1 << 24, 1 << 24), "VP8X"); },
            "too large (16777216x16777216)" },
        RefusedPicture { "a WebP whose header is cut short",
            [] { return webpDeclaring(QSize(16, 16), "VP8X").left(26); },
            kNoSize }),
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

    const Expected<QImage> photo = ImageDecoder::decode(imageBytes(picture, "JPEG"), {});
    ASSERT_TRUE(photo) << photo.error().toStdString();
    EXPECT_EQ(photo->size(), QSize(3, 2));
}

struct FormatCase
{
    const char* format;
    int tolerance; // how far a lossy format's colours may stray

    friend void PrintTo(const FormatCase& row, std::ostream* out) { *out << row.format; }
};

// Qt writes no GIF: the GIFs are made by hand above.
class ImageDecoderFormatTest : public ::testing::TestWithParam<FormatCase>
{
protected:
    static QImage picture(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(200, 40, 90));
        return image;
    }
    static QByteArray encoded(QSize size) { return imageBytes(picture(size), GetParam().format); }
};

TEST_P(ImageDecoderFormatTest, DecodesWithItsColours)
{
    const Expected<QImage> decoded = ImageDecoder::decode(encoded(QSize(30, 20)), {});
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    EXPECT_EQ(decoded->size(), QSize(30, 20));
    const QColor centre = decoded->pixelColor(15, 10);
    const int tolerance = GetParam().tolerance;
    EXPECT_NEAR(centre.red(), 200, tolerance);
    EXPECT_NEAR(centre.green(), 40, tolerance);
    EXPECT_NEAR(centre.blue(), 90, tolerance);
}

// A picture over the limits is refused, unless the caller asks for it to be scaled down; the
// size then fits both the side and the pixel limits, and the shape stays.
TEST_P(ImageDecoderFormatTest, IsScaledDownToFitTheLimitsWhenAsked)
{
    ImageDecoder::Limits limits;
    limits.maxSide = 100;
    limits.maxPixels = 4'000;
    const QByteArray bytes = encoded(QSize(300, 60));
    const Expected<QImage> refused = ImageDecoder::decode(bytes, limits);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().toStdString(), "too large (300x60)");

    limits.scaleDownToFit = true;
    const Expected<QImage> fitted = ImageDecoder::decode(bytes, limits);
    ASSERT_TRUE(fitted) << fitted.error().toStdString();
    EXPECT_EQ(fitted->size(), QSize(100, 20));

    limits.maxSide = 1'000;
    const Expected<QImage> byArea = ImageDecoder::decode(bytes, limits);
    ASSERT_TRUE(byArea) << byArea.error().toStdString();
    EXPECT_EQ(byArea->size(), QSize(141, 28)); // the square root of 4000 / 18000 of each side
}

// A list of covers asks for a few pixels of each picture, whatever size it has.
TEST_P(ImageDecoderFormatTest, ACoverIsReadAtTheSizeAsked)
{
    QBuffer buffer;
    buffer.setData(encoded(QSize(640, 480)));
    buffer.open(QIODevice::ReadOnly);
    const Expected<QImage> cover = ImageDecoder::decode(buffer, {}, QSize(64, 32));
    ASSERT_TRUE(cover) << cover.error().toStdString();
    EXPECT_EQ(cover->size(), QSize(64, 48));
}

INSTANTIATE_TEST_SUITE_P(Formats,
    ImageDecoderFormatTest,
    ::testing::Values(FormatCase { "PNG", 0 },
        FormatCase { "JPEG", 8 },
        FormatCase { "BMP", 0 },
        FormatCase { "WEBP", 8 }),
    [](const auto& info) { return std::string(info.param.format); });

// The memory a decode needs is counted from the frame header: a JPEG in several scans needs
// its coefficients, two bytes for each sample of each component, besides the picture.
TEST(ImageDecoderTest, TheMemoryBoundCountsEveryComponentOfAJpegInScans)
{
    ImageDecoder::Limits limits;
    limits.allocationLimitMb = 2;
    const struct
    {
        const char* title;
        QByteArray jpeg;
        const char* error; // none when it decodes
    } cases[] = {
        { "grey in scans", CraftedFiles::progressiveJpegOfScans(QSize(512, 512), 2, 1), nullptr },
        { "colour in one scan",
            imageBytes(QImage(512, 512, QImage::Format_RGB32), "JPEG"),
            nullptr },
        { "colour in scans",
            CraftedFiles::progressiveJpegOfScans(QSize(512, 512), 3, 3),
            "too large to decode (3 MB)" },
        { "CMYK in scans",
            CraftedFiles::progressiveJpegOfScans(QSize(512, 512), 4, 4),
            "too large to decode (3 MB)" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.title);
        const Expected<QImage> decoded = ImageDecoder::decode(row.jpeg, limits);
        if (!row.error) {
            ASSERT_TRUE(decoded) << decoded.error().toStdString();
            EXPECT_EQ(decoded->size(), QSize(512, 512));
        } else {
            ASSERT_FALSE(decoded);
            EXPECT_EQ(decoded.error().toStdString(), row.error);
        }
    }
}

// A photo whose orientation tag turns it on its side covers the room as it is shown, not as it
// is stored.
TEST(ImageDecoderTest, ACoverOfAPhotoTurnedOnItsSideCoversTheRoomAsShown)
{
    QImage stored(160, 120, QImage::Format_RGB32);
    stored.fill(Qt::darkGreen);
    QBuffer buffer;
    buffer.setData(CraftedPictures::jpegTurnedRight(stored));
    buffer.open(QIODevice::ReadOnly);
    const Expected<QImage> cover = ImageDecoder::decode(buffer, {}, QSize(40, 30));
    ASSERT_TRUE(cover) << cover.error().toStdString();
    EXPECT_EQ(cover->size(), QSize(40, 53));
}

// The picture a GIF makes is its logical screen; its first frame may be a few pixels.
TEST(ImageDecoderTest, AGifCoverIsNeverLargerThanAsked)
{
    QBuffer buffer;
    buffer.setData(gif(QSize(12'000, 4'000), QSize(16, 16)));
    buffer.open(QIODevice::ReadOnly);
    const Expected<QImage> cover = ImageDecoder::decode(buffer, {}, QSize(120, 40));
    ASSERT_TRUE(cover) << cover.error().toStdString();
    EXPECT_EQ(cover->size(), QSize(120, 40));
}

// Without a screen size, a GIF is as large as its first frame reaches.
TEST(ImageDecoderTest, AGifWithoutAScreenSizeIsReadAtItsFirstFrame)
{
    const Expected<QImage> decoded = ImageDecoder::decode(gif(QSize(0, 0), QSize(16, 12)), {});
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    EXPECT_EQ(decoded->size(), QSize(16, 12));

    const Expected<QImage> large = ImageDecoder::decode(gif(QSize(0, 0), QSize(12'001, 4)), {});
    ASSERT_FALSE(large);
    EXPECT_EQ(large.error().toStdString(), "too large (12001x4)");
}

// A GIF may leave out one side of its screen: that side is where its first frame ends, the
// other stays the screen's. The cover is worked out from that size.
struct GifWithoutASide
{
    std::string title;
    QSize screen;
    QPoint frameAt;
    QSize cover;
    QSize read;

    friend void PrintTo(const GifWithoutASide& gif, std::ostream* out) { *out << gif.title; }
};

class ImageDecoderGifSideTest : public ::testing::TestWithParam<GifWithoutASide>
{ };

TEST_P(ImageDecoderGifSideTest, IsReadAtTheScreenSideItHasAndItsFirstFramesEnd)
{
    const GifWithoutASide& side = GetParam();
    QBuffer buffer;
    buffer.setData(gif(side.screen, QSize(16, 16), side.frameAt));
    buffer.open(QIODevice::ReadOnly);
    const Expected<QImage> decoded = ImageDecoder::decode(buffer, {}, side.cover);
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    EXPECT_EQ(decoded->size(), side.read);
}

INSTANTIATE_TEST_SUITE_P(Gifs,
    ImageDecoderGifSideTest,
    ::testing::Values(
        GifWithoutASide { "no height", QSize(3'000, 0), {}, QSize(300, 2), QSize(375, 2) },
        GifWithoutASide {
            "no width", QSize(0, 3'000), QPoint(10, 0), QSize(2, 300), QSize(3, 300) },
        GifWithoutASide { "no height, whole", QSize(40, 0), QPoint(0, 4), {}, QSize(40, 20) }),
    TitleName());

TEST(ImageDecoderTest, ProgressiveJpegsDecodeUpToTheMostScans)
{
    for (const int scans : { 10, ImageDecoder::kMaxScans }) {
        SCOPED_TRACE(scans);
        const Expected<QImage> decoded =
            ImageDecoder::decode(progressiveJpeg(QSize(24, 16), scans), {});
        ASSERT_TRUE(decoded) << decoded.error().toStdString();
        EXPECT_EQ(decoded->size(), QSize(24, 16));
        EXPECT_GT(decoded->pixelColor(12, 8).green(), 200);
    }
}

// Saved files and cached downloads are read from their files: their names choose nothing.
TEST(ImageDecoderTest, AFileIsReadByWhatItHoldsNotByItsName)
{
    const auto write = [](const QString& name, const QByteArray& bytes) {
        const QString path = QDir(testDataFolder()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    const QSize cover(8, 8);
    const Expected<QImage> icon = ImageDecoder::decodeFile(
        write(QStringLiteral("icon.png"), iconHolding(redPixelPng())), {}, cover);
    ASSERT_FALSE(icon);
    EXPECT_EQ(icon.error().toStdString(), kNotRead);

    const Expected<QImage> scans = ImageDecoder::decodeFile(
        write(QStringLiteral("scans.jpg"), progressiveJpeg(QSize(16, 16), 3000)), {}, cover);
    ASSERT_FALSE(scans);
    EXPECT_EQ(scans.error().toStdString(), kTooManyScans);

    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const Expected<QImage> named = ImageDecoder::decodeFile(
        write(QStringLiteral("photo.gif"), imageBytes(picture, "JPEG")), {}, cover);
    ASSERT_TRUE(named) << named.error().toStdString();
    EXPECT_EQ(named->size(), QSize(16, 8));
}
} // namespace
