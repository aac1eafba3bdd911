#include "platform/imagedecoder.h"
#include "platform/pickedimagereader.h"
#include "support/craftedpictures.h"
#include "support/logcapture.h"
#include "support/testenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A JPEG whose orientation tag says "rotate 90 degrees clockwise to show".
QByteArray jpegTurnedRight(const QImage& image)
{
    QByteArray jpeg = encoded(image, "JPG");
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("MM\0*\0\0\0\x08", 8); // big-endian TIFF header, first IFD at 8
    exif += QByteArray("\0\x01", 2); // one entry
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12); // orientation = 6
    exif += QByteArray("\0\0\0\0", 4); // no next IFD
    QByteArray segment("\xFF\xE1", 2);
    const quint16 length = qToBigEndian<quint16>(static_cast<quint16>(exif.size() + 2));
    segment += QByteArray(reinterpret_cast<const char*>(&length), 2) + exif;
    return jpeg.left(2) + segment + jpeg.mid(2);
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
QByteArray pngClaiming(int width, int height)
{
    QByteArray png = encoded(QImage(1, 1, QImage::Format_ARGB32), "PNG");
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
        writeTestFile(QStringLiteral("turned.jpg"), jpegTurnedRight(picture)));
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
        RefusedCase { "sideTooLong",
            "wide.png",
            pngClaiming(ImageDecoder::Limits {}.maxSide + 1, 10),
            "Failed to read image: wide.png: too large (12001x10)" },
        RefusedCase { "tooManyPixels",
            "huge.png",
            pngClaiming(7000, 7000),
            "Failed to read image: huge.png: " },
        RefusedCase { "truncated",
            "cut.png",
            encoded(QImage(64, 64, QImage::Format_RGB32), "PNG").left(60),
            "Failed to read image: cut.png: " }),
    [](const auto& info) { return std::string(info.param.name); });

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
