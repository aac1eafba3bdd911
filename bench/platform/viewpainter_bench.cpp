// Painting a canvas-sized view tree into an image: the path of every export and draft preview.
#include "platform/view/imageview.h"
#include "platform/view/label.h"
#include "platform/view/view.h"
#include "platform/view/viewpainter.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

QImage gradientPicture(QSize size, const QColor& from, const QColor& to)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(QPoint(), size));
    return image;
}

// A 1280 x 720 canvas: a background picture, ten rotated pictures and ten labels in bordered
// wrappers (29 views and the canvas), like a busy template.
std::shared_ptr<View> canvasTree()
{
    auto canvas = std::make_shared<View>(QRectF(0, 0, 1280, 720));
    auto background = std::make_shared<ImageView>(QRectF(0, 0, 1280, 720));
    background->setImage(gradientPicture(QSize(1280, 720), Qt::darkBlue, Qt::cyan));
    canvas->addSubview(background);
    const QImage sticker = gradientPicture(QSize(256, 256), Qt::yellow, Qt::red);
    for (int i = 0; i < 10; ++i) {
        auto wrapper = std::make_shared<View>(QRectF(40 + i * 110, 60 + (i % 3) * 120, 160, 160));
        wrapper->setBorderWidth(2);
        wrapper->setBorderColor(Qt::darkGray);
        wrapper->setTransform(QTransform().rotate(i * 17.0));
        auto picture = std::make_shared<ImageView>(QRectF(6, 6, 148, 148));
        picture->setImage(sticker);
        picture->setContentMode(ContentMode::ScaleAspectFit);
        wrapper->addSubview(picture);
        canvas->addSubview(wrapper);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(36);
    font.setBold(true);
    for (int i = 0; i < 8; ++i) {
        auto label =
            std::make_shared<Label>(QRectF(60 + (i % 4) * 300, 450 + (i / 4) * 120, 280, 100));
        label->setFont(font);
        label->setNumberOfLines(0);
        label->setAlignment(i % 2 ? TextAlignment::Center : TextAlignment::Justified);
        label->setTextColor(Qt::white);
        label->setBackgroundColor(QColor(0, 0, 0, 90));
        label->setText(QStringLiteral("Cover title number %1").arg(i + 1));
        label->setTransform(QTransform().rotate(i * 3.0 - 10.0));
        canvas->addSubview(label);
    }
    return canvas;
}

// Fonts need a gui application; one for the whole run, made on first use and never destroyed.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "viewpainter_bench";
    static char* argv[] = { name, nullptr };
    if (QGuiApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
}

void BM_PaintCanvasTree(benchmark::State& state)
{
    ensureApplication();
    const auto canvas = canvasTree();
    const ViewPainter painter(ViewPainter::Transient::Exclude);
    for (auto _ : state) {
        QImage image = painter.render(*canvas);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaintCanvasTree)->Unit(benchmark::kMillisecond);

} // namespace
