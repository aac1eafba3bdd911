#include "model/draftcoding.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

QByteArray backgroundPng()
{
    QImage image(780, 438, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 780, 438);
    gradient.setColorAt(0, QColor(235, 120, 40));
    gradient.setColorAt(1, QColor(30, 60, 160));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A busy canvas: the background picture, 30 texts and 19 stickers loaded from URLs.
QList<ViewData> fiftyLayers()
{
    QList<ViewData> layers;
    ViewData background;
    background.frame = QRectF(0, 0, 390, 219.375);
    background.isBackgroundImage = true;
    background.isImage = true;
    background.imageData = ImageViewData { backgroundPng(), std::nullopt, 1 };
    layers.append(background);
    for (int i = 0; i < 49; ++i) {
        ViewData layer;
        layer.frame = QRectF(10.5 + i, 20.25 + i * 2, 120 + i, 40);
        layer.transform = QTransform().rotate(i * 7.5).scale(1.1, 1.1);
        layer.rotationAngle = std::atan2(layer.transform.m12(), layer.transform.m11());
        if (i < 30) {
            layer.labelData = LabelData { QStringLiteral("Layer text number %1").arg(i),
                QStringLiteral("#FF7F00"),
                QStringLiteral("OpenSans-Bold"),
                24.0 + i,
                i % 2 == 0,
                QStringLiteral("#EBEBEB"),
                QStringLiteral("CENTER"),
                false,
                true,
                false };
        } else {
            layer.isImage = true;
            layer.imageData = ImageViewData { std::nullopt,
                QUrl(QStringLiteral("https://firebasestorage.googleapis.com/v0/b/bucket/o/"
                                    "stickers%2FCategories%2FArt%2F%1.png?alt=media&token=u")
                         .arg(i)),
                0.9 };
        }
        layers.append(layer);
    }
    return layers;
}

void BM_EncodeDraft(benchmark::State& state)
{
    const QList<ViewData> layers = fiftyLayers();
    for (auto _ : state) {
        Expected<QByteArray> json = encodeDraft(layers);
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_EncodeDraft);

void BM_DecodeDraft(benchmark::State& state)
{
    const QByteArray json = encodeDraft(fiftyLayers()).value_or({});
    for (auto _ : state) {
        Expected<QList<ViewData>> layers = decodeDraft(json);
        benchmark::DoNotOptimize(layers);
    }
    state.SetBytesProcessed(state.iterations() * json.size());
}
BENCHMARK(BM_DecodeDraft);

} // namespace
