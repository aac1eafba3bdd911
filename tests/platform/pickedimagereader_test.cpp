#include "platform/imagedecoder.h"
#include "platform/pickedimagereader.h"
#include "support/craftedpictures.h"
#include "support/imagebytes.h"
#include "support/logcapture.h"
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
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<quint8>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

// A tiny PNG whose header claims another size (the pixel data stays that of 1 x 1).
QByteArray pngClaiming(int width, int height, int bitDepth = 8)
{
    QImage pixel(1, 1, bitDepth == 16 ? QImage::Format_RGBA64 : QImage::Format_ARGB32);
    pixel.fill(Qt::red);
    QByteArray png = encoded(pixel, "PNG");
    const int ihdr = 8 + 4; // signature, chunk length
    const quint32 w = qToBigEndian<quint32>(static_cast<quint32>(width));
    const quint32 h = qToBigEndian<quint32>(static_cast<quint32>(height));
    png.replace(ihdr + 4, 4, QByteArray(reinterpret_cast<const char*>(&w), 4));
    png.replace(ihdr + 8, 4, QByteArray(reinterpret_cast<const char*>(&h), 4));
    const quint32 crc = qToBigEndian<quint32>(crc32(png.mid(ihdr, 4 + 13)));
    png.replace(ihdr + 4 + 13, 4, QByteArray(reinterpret_cast<const char*>(&crc), 4));
    return png;
}

TEST(PickedImageReaderTest, ReadsAPictureAndAppliesItsOrientation)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const std::optional<QImage> plain = PickedImageReader::read(
        writeTestFile(QStringLiteral("plain.png"), encoded(picture, "PNG")));
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->size(), QSize(40, 20));

    const std::optional<QImage> turned = PickedImageReader::read(
        writeTestFile(QStringLiteral("turned.jpg"), CraftedPictures::jpegTurnedRight(picture)));
    ASSERT_TRUE(turned.has_value());
    EXPECT_EQ(turned->size(), QSize(20, 40));
}

struct RefusedCase
{
    const char* name;
    const char* fileName;
    QByteArray bytes;
    const char* line;
};

class PickedImageReaderRefusalTest : public ::testing::TestWithParam<RefusedCase>
{ };

TEST_P(PickedImageReaderRefusalTest, GivesNothingWithOneClearLine)
{
    const RefusedCase row = GetParam();
    const QString path = writeTestFile(QString::fromLatin1(row.fileName), row.bytes);
    LogCapture log;
    EXPECT_FALSE(PickedImageReader::read(path).has_value());
    ASSERT_EQ(log.lines().size(), 1) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(log.lines().front().startsWith(QString::fromLatin1(row.line)))
        << log.lines().front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files,
    PickedImageReaderRefusalTest,
    ::testing::Values(RefusedCase { "notAPicture",
                          "notes.png",
                          QByteArray("just some words"),
                          "Failed to read image: notes.png: not an image" },
        RefusedCase { "iconNamedAsAPhoto",
            "photo.png",
            CraftedPictures::iconHolding(encoded(QImage(1, 1, QImage::Format_RGB32), "PNG")),
            "Failed to read image: photo.png: not an image" },
        // A photo over the size limits is read scaled down, up to what can be scaled at all.
        RefusedCase { "sideTooLongToScale",
            "wide.png",
            pngClaiming(ImageDecoder::kMaxScalableSide + 1, 10),
            "Failed to read image: wide.png: too large (48001x10)" },
        RefusedCase { "tooManyPixelsToScale",
            "huge.png",
            pngClaiming(15'000, 15'000),
            "Failed to read image: huge.png: too large (15000x15000)" },
        RefusedCase { "tooMuchMemoryToScale",
            "deep.png",
            pngClaiming(8'160, 6'120, 16),
            "Failed to read image: deep.png: too large to decode (748 MB)" },
        RefusedCase { "truncated",
            "cut.png",
            encoded(QImage(64, 64, QImage::Format_RGB32), "PNG").left(60),
            "Failed to read image: cut.png: " }),
    [](const auto& info) { return std::string(info.param.name); });

struct PhotoCase
{
    std::string title;
    QString fileName;
    std::function<QByteArray()> bytes; // made when the case runs: some are large
    QSize read;

    friend void PrintTo(const PhotoCase& row, std::ostream* out) { *out << row.title; }
};

class PickedPhotoTest : public ::testing::TestWithParam<PhotoCase>
{ };

// Photos as cameras, phones and the web save them, some larger than the decoder's limits:
// those are read scaled down to fit them, not refused.
TEST_P(PickedPhotoTest, IsReadWithinTheLimits)
{
    const QString path = writeTestFile(GetParam().fileName, GetParam().bytes());
    LogCapture log;
    const Expected<QImage, PickedImageReader::Refusal> photo = PickedImageReader::readPicture(path);
    ASSERT_TRUE(photo) << log.lines().join('\n').toStdString();
    EXPECT_EQ(photo->size(), GetParam().read);
    const QColor centre = photo->pixelColor(photo->width() / 2, photo->height() / 2);
    EXPECT_NEAR(centre.red(), 30, 8);
    EXPECT_NEAR(centre.green(), 160, 8);
    EXPECT_NEAR(centre.blue(), 120, 8);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
}

QByteArray photoBytes(QSize size, const char* format)
{
    return solidImageBytes(size, QColor(30, 160, 120), format);
}

INSTANTIATE_TEST_SUITE_P(Photos,
    PickedPhotoTest,
    ::testing::Values(PhotoCase { "fiftyMegapixelPhone",
                          QStringLiteral("phone.jpg"),
                          [] { return photoBytes(QSize(8'160, 6'120), "JPEG"); },
                          QSize(8'000, 6'000) },
        PhotoCase { "panorama",
            QStringLiteral("panorama.jpg"),
            [] { return photoBytes(QSize(16'000, 3'000), "JPEG"); },
            QSize(12'000, 2'250) },
        PhotoCase { "sixteenBitPng",
            QStringLiteral("scan.png"),
            [] {
                return CraftedPictures::sixteenBitPng(
                    QSize(8'000, 6'000), QColor(30, 160, 120).rgba64());
            },
            QSize(8'000, 6'000) },
        PhotoCase { "bmp",
            QStringLiteral("paint.bmp"),
            [] { return photoBytes(QSize(640, 480), "BMP"); },
            QSize(640, 480) },
        PhotoCase { "webp",
            QStringLiteral("saved.webp"),
            [] { return photoBytes(QSize(640, 480), "WEBP"); },
            QSize(640, 480) }),
    [](const auto& info) { return info.param.title; });

// What the user is told: a file of a format the app does not read at all is said to be so;
// anything else that gives no picture could not be loaded.
TEST(PickedImageReaderTest, SaysWhetherTheFormatIsNotSupported)
{
    using Refusal = PickedImageReader::Refusal;
    const struct
    {
        const char* fileName;
        QByteArray bytes;
        Refusal refusal;
    } cases[] = {
        { "notes.png", QByteArray("just some words"), Refusal::FormatNotSupported },
        { "drawing.svg", CraftedPictures::svgDrawing(), Refusal::FormatNotSupported },
        { "icon.ico",
            CraftedPictures::iconHolding(encoded(QImage(1, 1, QImage::Format_RGB32), "PNG")),
            Refusal::FormatNotSupported },
        { "empty.jpg", QByteArray(), Refusal::Unreadable },
        { "cut.png",
            encoded(QImage(64, 64, QImage::Format_RGB32), "PNG").left(60),
            Refusal::Unreadable },
        { "cut.webp", CraftedPictures::webpDeclaring(QSize(16, 16), "VP8L"), Refusal::Unreadable },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.fileName);
        const QString path = writeTestFile(QString::fromLatin1(row.fileName), row.bytes);
        LogCapture log;
        const Expected<QImage, Refusal> picture = PickedImageReader::readPicture(path);
        ASSERT_FALSE(picture);
        EXPECT_EQ(picture.error(), row.refusal);
        EXPECT_EQ(log.lines().size(), 1);
    }
}

TEST(PickedImageReaderTest, RefusesWhatIsNoRegularFile)
{
    LogCapture log;
    EXPECT_FALSE(PickedImageReader::read(testDataFolder()).has_value());
    EXPECT_FALSE(
        PickedImageReader::read(QDir(testDataFolder()).filePath(QStringLiteral("gone.png")))
            .has_value());
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(log.lines().at(0).endsWith(QStringLiteral(": not a regular file")));
    EXPECT_EQ(log.lines().at(1), QStringLiteral("Failed to read image: gone.png: no such file"));
}
} // namespace
