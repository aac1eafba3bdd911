/*
 * Tests the export formats end to end below the user interface. It covers the raw names,
 * extensions and compression levels of the formats and qualities, ImageEncoder's JPEG and PNG
 * bytes, and PdfImageWriter's one-page PDFs. JPEG output is checked against a reference made by
 * drawing the picture on white, and against the colour a rendered PDF shows. PDFs are opened again
 * through PdfDocument to check page size and pixels. Helpers build the test canvases, compare
 * colours, measure the RMS error and read the JPEG sampling factors from the frame header.
 */
#include "platform/imageopacity.h"
#include "platform/localizer.h"
#include "platform/pdfdocument.h"
#include "platform/pdfimagewriter.h"
#include "projects/imageencoder.h"
#include "projects/projectsfixture.h"
#include "projects/saveformats.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>
#include <gtest/gtest.h>

namespace {
// One format per row. name becomes the test instance name, rawValue is the text form, and
// extension is the file suffix without a dot.
struct FormatRow
{
    const char* name;
    SaveFormats format;
    const char* rawValue;
    const char* extension;
};

class SaveFormatsTable : public ::testing::TestWithParam<FormatRow>
{ };

// The raw value must map both ways, and each bundled language must translate it to a non-empty
// string.
TEST_P(SaveFormatsTable, NamesAndExtensions)
{
    const FormatRow& row = GetParam();
    EXPECT_EQ(rawValue(row.format), QString::fromUtf8(row.rawValue));
    EXPECT_EQ(fromRawValue<SaveFormats>(QString::fromUtf8(row.rawValue)), row.format);
    EXPECT_EQ(fileExtension(row.format), QString::fromUtf8(row.extension));
    // The pill's title is the raw value's text in every language.
    for (const QString& code : Localizer::bundledLanguages())
        EXPECT_FALSE(Localizer::string(rawValue(row.format), code).isEmpty()) << code.toStdString();
}

// The lambda names each instance after its row's name field.
INSTANTIATE_TEST_SUITE_P(Formats,
    SaveFormatsTable,
    ::testing::Values(FormatRow { "jpeg", SaveFormats::jpeg, "JPEG", "jpg" },
        FormatRow { "png", SaveFormats::png, "PNG", "png" },
        FormatRow { "pdf", SaveFormats::pdf, "PDF", "pdf" }),
    [](const auto& info) { return std::string(info.param.name); });

// allCases lists the qualities in the order regular, medium, max. fromRawValue matches case
// exactly, so "Max" gives nullopt.
TEST(SaveQualitiesTest, RawValuesAndCompression)
{
    EXPECT_EQ(allCases<SaveQualities>(),
        (QList<SaveQualities> {
            SaveQualities::regular, SaveQualities::medium, SaveQualities::max }));
    EXPECT_EQ(rawValue(SaveQualities::regular), QStringLiteral("regular"));
    EXPECT_EQ(rawValue(SaveQualities::medium), QStringLiteral("medium"));
    EXPECT_EQ(rawValue(SaveQualities::max), QStringLiteral("max"));
    EXPECT_DOUBLE_EQ(compressionQuality(SaveQualities::regular), 0.5);
    EXPECT_DOUBLE_EQ(compressionQuality(SaveQualities::medium), 0.7);
    EXPECT_DOUBLE_EQ(compressionQuality(SaveQualities::max), 1.0);
    EXPECT_EQ(fromRawValue<SaveQualities>(QStringLiteral("Max")), std::nullopt);
}

// The byte sizes must rise strictly with the quality, and the regular JPEG must still decode at
// the canvas's full size.
TEST(ImageEncoderTest, JpegShrinksWithTheQuality)
{
    const QImage canvas = sampleCanvas(QSize(640, 360));
    const auto regular = ImageEncoder::encode(canvas, SaveFormats::jpeg, SaveQualities::regular);
    const auto medium = ImageEncoder::encode(canvas, SaveFormats::jpeg, SaveQualities::medium);
    const auto max = ImageEncoder::encode(canvas, SaveFormats::jpeg, SaveQualities::max);
    ASSERT_TRUE(regular && medium && max);
    EXPECT_LT(regular->size(), medium->size());
    EXPECT_LT(medium->size(), max->size());
    EXPECT_EQ(QImage::fromData(*regular, "JPEG").size(), canvas.size());
}

// PNG bytes must be identical for every quality. Encoding to PDF through this call gives nullopt.
TEST(ImageEncoderTest, PngIgnoresTheQuality)
{
    const QImage canvas = sampleCanvas();
    const auto regular = ImageEncoder::encode(canvas, SaveFormats::png, SaveQualities::regular);
    ASSERT_TRUE(regular);
    for (SaveQualities quality : allCases<SaveQualities>())
        EXPECT_EQ(ImageEncoder::encode(canvas, SaveFormats::png, quality), regular);
    EXPECT_EQ(ImageEncoder::encode(canvas, SaveFormats::pdf, SaveQualities::max), std::nullopt);
}

TEST(ImageEncoderTest, PngKeepsAlphaOnlyWhereThereIsTransparency)
{
    // The third argument of sampleCanvas chooses whether some pixels are see-through.
    const QImage opaque = sampleCanvas(QSize(200, 120), false);
    const QImage seeThrough = sampleCanvas(QSize(200, 120), true);
    ASSERT_TRUE(opaque.hasAlphaChannel()); // the format has alpha, no pixel uses it
    EXPECT_TRUE(isOpaque(opaque));
    EXPECT_FALSE(isOpaque(seeThrough));

    // An opaque picture in an alpha format comes back from PNG without an alpha channel. A
    // see-through one keeps its alpha and round-trips exactly in premultiplied form.
    const QImage opaqueBack = QImage::fromData(*ImageEncoder::png(opaque), "PNG");
    const QImage seeThroughBack = QImage::fromData(*ImageEncoder::png(seeThrough), "PNG");
    EXPECT_FALSE(opaqueBack.hasAlphaChannel());
    EXPECT_TRUE(seeThroughBack.hasAlphaChannel());
    EXPECT_EQ(opaqueBack.convertToFormat(QImage::Format_RGB32),
        opaque.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(seeThroughBack.convertToFormat(QImage::Format_ARGB32_Premultiplied), seeThrough);
    // An empty image gives nullopt, not empty bytes.
    EXPECT_EQ(ImageEncoder::png(QImage()), std::nullopt);
}

// A canvas whose background is at 38 % opacity: a light texture over nothing.
QImage seeThroughCanvas()
{
    QImage image(96, 64, QImage::Format_ARGB32_Premultiplied);
    // The alpha is qRound(96.9) = 97 of 255.
    image.fill(QColor(155, 179, 200, qRound(0.38 * 255)));
    return image;
}

QColor centreOf(const QImage& image)
{
    // The middle pixel by integer halving, e.g. (48, 32) for the 96 by 64 canvas.
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Compares red, green and blue only; alpha is ignored.
void expectNear(const QColor& actual, const QColor& expected, int tolerance)
{
    EXPECT_NEAR(actual.red(), expected.red(), tolerance);
    EXPECT_NEAR(actual.green(), expected.green(), tolerance);
    EXPECT_NEAR(actual.blue(), expected.blue(), tolerance);
}

TEST(ImageEncoderTest, JpegShowsSeeThroughAreasOnWhiteLikeThePdf)
{
    const QImage canvas = seeThroughCanvas();
    QTemporaryDir folder;
    const QString pdfPath = folder.filePath(QStringLiteral("canvas.pdf"));
    ASSERT_TRUE(PdfImageWriter::writeFile(canvas, pdfPath));
    const std::optional<PdfDocument> pdf = PdfDocument::open(pdfPath);
    ASSERT_TRUE(pdf);
    const std::optional<QImage> page = pdf->render(0, canvas.deviceIndependentSize(), 1);
    ASSERT_TRUE(page);
    // Worked out as the colour at 38 % over white at 62 %: 155 × 0.38 + 255 × 0.62 ≈ 217, 179 ×
    // 0.38 + 158.1 ≈ 226, and 200 × 0.38 + 158.1 ≈ 234.
    const QColor onWhite(217, 226, 234);
    expectNear(centreOf(*page), onWhite, 2);

    // At every quality the JPEG's centre must sit within 3 levels per channel of what the PDF
    // shows.
    for (SaveQualities quality : allCases<SaveQualities>()) {
        SCOPED_TRACE(rawValue(quality).toStdString());
        const auto jpeg = ImageEncoder::encode(canvas, SaveFormats::jpeg, quality);
        ASSERT_TRUE(jpeg);
        expectNear(centreOf(QImage::fromData(*jpeg, "JPEG")), centreOf(*page), 3);
    }
    // PNG keeps the picture see-through.
    const QImage png = QImage::fromData(*ImageEncoder::png(canvas), "PNG");
    // PNG keeps the 97 of 255 alpha set by seeThroughCanvas.
    EXPECT_EQ(centreOf(png).alpha(), qRound(0.38 * 255));
}

// The JPEG of a picture as it is drawn on white in a picture of its own: written by Qt below
// the full quality, by the encoder itself from that opaque picture at the full quality, which
// Qt's writer cannot make.
QByteArray jpegDrawnOnWhite(const QImage& image, double compression)
{
    // Composites onto an RGB32 white picture of the same pixel size.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QImage source = image;
    // With ratio 1, drawImage places the source pixel for pixel; a ratio of 2 would make QPainter
    // draw it at half size.
    source.setDevicePixelRatio(1);
    QPainter(&flat).drawImage(0, 0, source);
    // Full quality goes through the encoder itself, from the flattened opaque picture. Lower ones
    // use Qt's writer at qRound(compression × 100), e.g. 0.5 gives 50 and 0.7 gives 70.
    if (compression >= 1.0)
        return ImageEncoder::jpeg(flat, compression).value_or(QByteArray());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(qRound(compression * 100));
    writer.write(flat);
    return bytes;
}

QImage withRatio(QImage image, qreal ratio)
{
    // Takes the image by value, so the caller's copy keeps its ratio.
    image.setDevicePixelRatio(ratio);
    return image;
}

// However the encoder reads a picture (opaque ones as they are, see-through ones from memory
// it keeps between pictures), the file is the one of the picture drawn on white.
TEST(ImageEncoderTest, JpegIsThePictureDrawnOnWhiteWhateverItsAlpha)
{
    // The rows vary opacity, pixel format and density. They also repeat a see-through picture of
    // the same size, so the encoder's kept memory is reused with different pixels.
    const struct
    {
        const char* name;
        QImage image;
    } rows[] = {
        { "opaque, premultiplied", sampleCanvas(QSize(320, 180), false) },
        { "see-through, premultiplied", sampleCanvas(QSize(320, 180), true) },
        { "see-through again, the same size", sampleCanvas(QSize(320, 180), true).mirrored() },
        { "opaque, straight alpha",
            sampleCanvas(QSize(200, 90), false).convertToFormat(QImage::Format_ARGB32) },
        { "see-through, straight alpha",
            sampleCanvas(QSize(200, 90), true).convertToFormat(QImage::Format_ARGB32) },
        { "opaque, without alpha",
            sampleCanvas(QSize(160, 90), false).convertToFormat(QImage::Format_RGB32) },
        { "opaque, another pixel format",
            sampleCanvas(QSize(160, 90), false).convertToFormat(QImage::Format_RGBA8888) },
        { "see-through, another pixel format",
            sampleCanvas(QSize(160, 90), true).convertToFormat(QImage::Format_RGBA8888) },
        { "opaque, at twice the density", withRatio(sampleCanvas(QSize(320, 180), false), 2) },
        { "see-through, at twice the density", withRatio(sampleCanvas(QSize(320, 180), true), 2) },
        { "one pixel see-through",
            [] {
                QImage image = sampleCanvas(QSize(64, 48), false);
                // Clearing only the bottom-right corner makes an otherwise opaque picture
                // see-through.
                image.setPixel(63, 47, qRgba(0, 0, 0, 0));
                return image;
            }() },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (SaveQualities quality : allCases<SaveQualities>()) {
            const double compression = compressionQuality(quality);
            const std::optional<QByteArray> jpeg = ImageEncoder::jpeg(row.image, compression);
            ASSERT_TRUE(jpeg);
            // The encoder's bytes must equal the reference exactly, byte for byte.
            EXPECT_EQ(*jpeg, jpegDrawnOnWhite(row.image, compression));
        }
    }
    // An empty image gives nullopt.
    EXPECT_EQ(ImageEncoder::jpeg(QImage(), 0.5), std::nullopt);
}

// Thin coloured text and hairlines on white and on a dark band: the edges that halved colour
// blurs.
QImage colouredTextCanvas()
{
    QImage image(480, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 120, 480, 80), QColor(0x1F, 0x1F, 0x29));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    painter.setFont(font);
    const QColor colours[] = { Qt::red,
        Qt::blue,
        QColor(0x00, 0xA0, 0x40),
        Qt::magenta,
        QColor(0xFF, 0x8A, 0x5B),
        Qt::cyan,
        Qt::yellow };
    int line = 0;
    for (const QColor& colour : colours) {
        painter.setPen(colour);
        painter.drawText(8, 16 + line * 26, QStringLiteral("Thin coloured title text 0123456789"));
        painter.drawLine(300, 8 + line * 26, 470, 20 + line * 26);
        ++line;
    }
    return image;
}

// The root mean square of the channel differences, in percent of the full scale.
double rmsePercent(const QImage& a, const QImage& b)
{
    // Converting to RGB32 gives one known layout and drops alpha from the comparison.
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(left.size(), right.size());
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            // Shifts of 16, 8 and 0 pick the red, green and blue bytes of each QRgb.
            for (const int shift : { 16, 8, 0 }) {
                const double difference = int((l[x] >> shift) & 0xff) - int((r[x] >> shift) & 0xff);
                sum += difference * difference;
            }
        }
    }
    // Divides by the 3 × width × height channel samples. If every channel differs by 255 the
    // result is 100.
    return 100.0 * std::sqrt(sum / (3.0 * left.width() * left.height())) / 255.0;
}

TEST(ImageEncoderTest, MaxJpegIsAsCloseToThePngAsFullColourResolutionAllows)
{
    const QImage canvas = colouredTextCanvas();
    const QImage png = QImage::fromData(*ImageEncoder::png(canvas), "PNG");
    const auto max = ImageEncoder::encode(canvas, SaveFormats::jpeg, SaveQualities::max);
    // The 0.5 % bound below lies between the two figures in the comment that follows, so it holds
    // only if colour keeps its full resolution.
    ASSERT_TRUE(max);
    // With the colour resolution halved this canvas differs by about 5 %, at the full
    // resolution by about 0.1 %.
    EXPECT_LT(rmsePercent(QImage::fromData(*max, "JPEG"), png), 0.5);
}

// The sampling factors (horizontal x 16 + vertical) of the components, from the frame header.
QList<int> samplingFactors(const QByteArray& jpeg)
{
    // Bytes past the end read as 0, so a truncated file ends the loop instead of reading out of
    // range.
    const auto byteAt = [&jpeg](qsizetype at) {
        return at < jpeg.size() ? uchar(jpeg[at]) : 0;
    };
    qsizetype at = 2; // after the start of image
    while (byteAt(at) == 0xFF) {
        const int marker = byteAt(at + 1);
        // In the JPEG standard, markers C0 to CF are frame headers except C4, C8 and CC, which
        // stand for other segments.
        const bool frameHeader =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            QList<int> factors;
            // The component count is at offset 9: 2 bytes of marker, 2 of length, 1 of precision,
            // 2 of height and 2 of width. Each component then takes 3 bytes (id, sampling, table),
            // so its sampling byte is at 11 + 3 × index.
            for (int component = 0; component < byteAt(at + 9); ++component)
                factors.append(byteAt(at + 11 + 3 * component));
            return factors;
        }
        // Skips the 2-byte marker plus the segment length, which counts its own two bytes.
        at += 2 + (byteAt(at + 2) << 8 | byteAt(at + 3));
    }
    // Returns empty when the scan leaves the marker chain without finding a frame header.
    return {};
}

TEST(ImageEncoderTest, OnlyMaxKeepsTheColourAtFullResolution)
{
    const QImage canvas = colouredTextCanvas();
    const struct
    {
        SaveQualities quality;
        // 0x22 is 2 by 2 for luma, and with 0x11 for both colour components this halves the colour
        // resolution both ways. All 0x11 keeps full colour resolution.
        QList<int> factors; // luma, then the two colour components
    } rows[] = {
        { SaveQualities::regular, { 0x22, 0x11, 0x11 } },
        { SaveQualities::medium, { 0x22, 0x11, 0x11 } },
        { SaveQualities::max, { 0x11, 0x11, 0x11 } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(rawValue(row.quality).toStdString());
        const auto jpeg = ImageEncoder::encode(canvas, SaveFormats::jpeg, row.quality);
        ASSERT_TRUE(jpeg);
        // SCOPED_TRACE names the quality of any row that fails.
        EXPECT_EQ(samplingFactors(*jpeg), row.factors);
    }
}

// pixels is the image size, and points is the expected page size after dividing by
// devicePixelRatio.
struct PdfRow
{
    const char* name;
    QSize pixels;
    qreal devicePixelRatio;
    QSizeF points;
};

class PdfPageTable : public ::testing::TestWithParam<PdfRow>
{ };

// A pattern of single pixels that a lossy encoding would smear.
QImage finePattern(QSize size)
{
    // A checkerboard in which every pixel differs from its four neighbours.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, ((x + y) % 2) ? qRgb(255, 255, 255) : qRgb(20, 20, 60));
    return image;
}

TEST_P(PdfPageTable, OnePageOfTheImagesSizeAtFullResolution)
{
    const PdfRow& row = GetParam();
    QTemporaryDir folder;
    QImage image = finePattern(row.pixels);
    // A ratio of 2 halves the page in points: 320 by 180 pixels become a 160 by 90 page.
    image.setDevicePixelRatio(row.devicePixelRatio);
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    ASSERT_TRUE(PdfImageWriter::writeFile(image, path));

    std::optional<PdfDocument> document = PdfDocument::open(path);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->pageCount(), 1);
    const std::optional<QSizeF> size = document->pageSize(0);
    ASSERT_TRUE(size);
    EXPECT_NEAR(size->width(), row.points.width(), 0.01);
    EXPECT_NEAR(size->height(), row.points.height(), 0.01);

    // The picture inside is the image's own pixels, stored without a lossy encoding.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    // The raw PDF must give the embedded image its full pixel size.
    EXPECT_TRUE(pdf.contains(QByteArray("/Width ") + QByteArray::number(row.pixels.width())));
    EXPECT_TRUE(pdf.contains(QByteArray("/Height ") + QByteArray::number(row.pixels.height())));
    // DCTDecode is the PDF filter for JPEG data, so it must not be there.
    EXPECT_FALSE(pdf.contains("/DCTDecode"));
    // Rendering the page at its size and the image's ratio gives the pixel size back, e.g. 160 × 2
    // by 90 × 2 = 320 by 180.
    EXPECT_EQ(document->render(0, *size, row.devicePixelRatio)->size(), row.pixels);
}

INSTANTIATE_TEST_SUITE_P(Pages,
    PdfPageTable,
    ::testing::Values(PdfRow { "landscape", QSize(320, 180), 1.0, QSizeF(320, 180) },
        PdfRow { "portrait", QSize(90, 160), 1.0, QSizeF(90, 160) },
        PdfRow { "retina", QSize(320, 180), 2.0, QSizeF(160, 90) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PdfImageWriterTest, AnEmptyImageWritesNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("empty.pdf"));
    // An empty image makes writeFile return false and leaves no file behind.
    EXPECT_FALSE(PdfImageWriter::writeFile(QImage(), path));
    EXPECT_FALSE(QFile::exists(path));
}
} // namespace
