// Exporting a finished cover. The editor draws the canvas once (BM_RenderCanvas, the view
// painter) and hands the picture to the export sheet; the export is what the image saver then
// does with it (encode, write the file atomically), against the bare encode of the same pixels
// (QImage straight to JPEG or PNG with Qt's defaults, nothing written). Each benchmark reports
// the export's and the bare encode's milliseconds per run, their ratio and the sizes. Run with
// --benchmark_repetitions=5 --benchmark_report_aggregates_only for medians.
#include "platform/fastpng.h"
#include "platform/view/imageview.h"
#include "platform/view/label.h"
#include "platform/view/view.h"
#include "platform/view/viewpainter.h"
#include "projects/imageencoder.h"
#include "projects/imagesaver.h"
#include "projects/saveformats.h"
#include "support/realisticcanvas.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {
constexpr QSize kCanvas { 2560, 1440 };

QImage gradientPicture(QSize size, const QColor& from, const QColor& to, bool ellipse)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    if (ellipse)
        painter.drawEllipse(QRect(QPoint(), size));
    else
        painter.drawRect(QRect(QPoint(), size));
    return image;
}

// A photograph stands in as the background: a gradient with fine grain, which compresses the
// way camera pictures do (a smooth gradient alone would flatter every encoder).
QImage photoLikeBackground(QSize size)
{
    QImage image = gradientPicture(size, QColor(0x1B, 0x1F, 0x5E), QColor(0x30, 0xC8, 0xD0), false);
    QRandomGenerator grain(42);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int noise = static_cast<int>(grain.bounded(24)) - 12;
            const QRgb pixel = line[x];
            line[x] = qRgb(qBound(0, qRed(pixel) + noise, 255),
                qBound(0, qGreen(pixel) + noise, 255),
                qBound(0, qBlue(pixel) + noise, 255));
        }
    }
    return image;
}

// A 2560 x 1440 canvas with 30 layers: the background picture, 15 rotated pictures in bordered
// wrappers and 14 labels. `transparent` leaves the background out, as the export of a
// see-through canvas does.
std::shared_ptr<View> canvasTree(bool transparent)
{
    auto canvas = std::make_shared<View>(QRectF(QPointF(), QSizeF(kCanvas)));
    auto background = std::make_shared<ImageView>(QRectF(QPointF(), QSizeF(kCanvas)));
    background->setImage(photoLikeBackground(kCanvas));
    background->setHidden(transparent);
    canvas->addSubview(background);
    const QImage sticker = gradientPicture(QSize(512, 512), Qt::yellow, Qt::red, true);
    for (int i = 0; i < 15; ++i) {
        auto wrapper = std::make_shared<View>(
            QRectF(80 + (i % 8) * 300, 120 + (i / 8) * 420 + (i % 3) * 60, 320, 320));
        wrapper->setBorderWidth(4);
        wrapper->setBorderColor(Qt::darkGray);
        wrapper->setTransform(QTransform().rotate(i * 17.0));
        auto picture = std::make_shared<ImageView>(QRectF(12, 12, 296, 296));
        picture->setImage(sticker);
        picture->setContentMode(ContentMode::ScaleAspectFit);
        wrapper->addSubview(picture);
        canvas->addSubview(wrapper);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(72);
    font.setBold(true);
    for (int i = 0; i < 14; ++i) {
        auto label =
            std::make_shared<Label>(QRectF(120 + (i % 7) * 340, 1000 + (i / 7) * 200, 560, 180));
        label->setFont(font);
        label->setNumberOfLines(0);
        label->setAlignment(i % 2 ? TextAlignment::Center : TextAlignment::Justified);
        label->setTextColor(Qt::white);
        label->setBackgroundColor(QColor(0, 0, 0, 90));
        label->setText(QStringLiteral("Cover title %1").arg(i + 1));
        label->setTransform(QTransform().rotate(i * 3.0 - 10.0));
        canvas->addSubview(label);
    }
    return canvas;
}

// The encode with Qt's defaults, straight from the image: the yardstick.
QByteArray bareEncode(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void report(
    benchmark::State& state, double exportMs, double bareMs, qint64 exportBytes, qint64 bareBytes)
{
    const auto runs = static_cast<double>(state.iterations());
    state.counters["export_ms"] = exportMs / runs;
    state.counters["bare_ms"] = bareMs / runs;
    state.counters["ratio"] = bareMs > 0 ? exportMs / bareMs : 0;
    state.counters["export_MB"] = exportBytes / 1.0e6;
    state.counters["bare_MB"] = bareBytes / 1.0e6;
}

// The canvas as the editor draws it for the export sheet.
QImage renderedCanvas(bool transparent)
{
    bench::ensureApplication();
    const auto canvas = canvasTree(transparent);
    return ViewPainter(ViewPainter::Transient::Exclude).render(*canvas);
}

// What an export of the pixels costs each run (written to `fileName` in a temporary folder)
// against the bare encode of the same pixels as `bareFormat` at `bareQuality`.
void measureExport(benchmark::State& state,
    const QImage& pixels,
    SaveFormats format,
    SaveQualities quality,
    const QString& fileName,
    const char* bareFormat,
    int bareQuality)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    double exportMs = 0;
    double bareMs = 0;
    qint64 exportBytes = 0;
    qint64 bareBytes = 0;
    for (auto _ : state) {
        exportMs +=
            millisecondsOf([&] { (void)ImageSaver::writeExport(pixels, format, quality, path); });
        exportBytes = QFileInfo(path).size();
        bareMs +=
            millisecondsOf([&] { bareBytes = bareEncode(pixels, bareFormat, bareQuality).size(); });
    }
    report(state, exportMs, bareMs, exportBytes, bareBytes);
}

// JPEG at the quality of the argument (0 regular, 1 medium, 2 max).
void BM_ExportJpeg(benchmark::State& state)
{
    const auto quality = allCases<SaveQualities>().at(state.range(0));
    measureExport(state,
        renderedCanvas(false),
        SaveFormats::jpeg,
        quality,
        QStringLiteral("cover.jpg"),
        "jpeg",
        qRound(compressionQuality(quality) * 100));
    state.SetLabel(rawValue(quality).toStdString());
}
BENCHMARK(BM_ExportJpeg)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The app's JPEG encode alone, nothing written, at the quality of the argument (0 regular,
// 1 medium, 2 max), against Qt's writer of the same pixels at that quality: the encoder's own
// speed. At max the app keeps the colour at full resolution, which Qt's writer halves.
void BM_EncodeJpeg(benchmark::State& state)
{
    const auto quality = allCases<SaveQualities>().at(state.range(0));
    const QImage pixels = renderedCanvas(false);
    double appMs = 0;
    double bareMs = 0;
    qint64 appBytes = 0;
    qint64 bareBytes = 0;
    for (auto _ : state) {
        appMs += millisecondsOf([&] {
            appBytes = ImageEncoder::jpeg(pixels, compressionQuality(quality))
                           .value_or(QByteArray())
                           .size();
        });
        bareMs += millisecondsOf([&] {
            bareBytes =
                bareEncode(pixels, "jpeg", qRound(compressionQuality(quality) * 100)).size();
        });
    }
    report(state, appMs, bareMs, appBytes, bareBytes);
    state.SetLabel(rawValue(quality).toStdString());
}
BENCHMARK(BM_EncodeJpeg)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// PNG of an opaque (0) and a see-through (1) canvas, against Qt's default PNG of the same
// pixels as the painter leaves them (premultiplied ARGB, zlib's default level).
void BM_ExportPng(benchmark::State& state)
{
    const bool transparent = state.range(0) == 1;
    measureExport(state,
        renderedCanvas(transparent),
        SaveFormats::png,
        SaveQualities::regular,
        QStringLiteral("cover.png"),
        "png",
        -1);
    state.SetLabel(transparent ? "transparent" : "opaque");
}
BENCHMARK(BM_ExportPng)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The app's PNG writer on the opaque canvas (fastPng: RGB at zlib level kPngCompressionLevel)
// against Qt's own PNG of the same pixels written as RGB at zlib's default level: the time and
// the size that level trades.
void BM_PngLevel(benchmark::State& state)
{
    const QImage pixels = renderedCanvas(false);
    QImage rgb = pixels.copy();
    rgb.reinterpretAsFormat(QImage::Format_RGB32);
    double appMs = 0;
    double defaultMs = 0;
    qint64 appBytes = 0;
    qint64 defaultBytes = 0;
    for (auto _ : state) {
        appMs += millisecondsOf([&] { appBytes = fastPng(pixels).value_or(QByteArray()).size(); });
        defaultMs += millisecondsOf([&] { defaultBytes = bareEncode(rgb, "png", -1).size(); });
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["level"] = kPngCompressionLevel;
    state.counters["app_ms"] = appMs / runs;
    state.counters["default_ms"] = defaultMs / runs;
    state.counters["app_MB"] = appBytes / 1.0e6;
    state.counters["default_MB"] = defaultBytes / 1.0e6;
}
BENCHMARK(BM_PngLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

// The PDF: drawn, embedded losslessly at full resolution and written; against the bare PNG
// encode of the same pixels, the nearest lossless yardstick.
void BM_ExportPdf(benchmark::State& state)
{
    measureExport(state,
        renderedCanvas(false),
        SaveFormats::pdf,
        SaveQualities::regular,
        QStringLiteral("cover.pdf"),
        "png",
        -1);
}
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// The drawing alone, the part of every export that is not the encode.
void BM_RenderCanvas(benchmark::State& state)
{
    bench::ensureApplication();
    const auto canvas = canvasTree(false);
    const ViewPainter painter(ViewPainter::Transient::Exclude);
    for (auto _ : state) {
        QImage image = painter.render(*canvas);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RenderCanvas)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
