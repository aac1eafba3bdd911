#include "platform/assets.h"
#include "ui/imagewidget.h"

#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {
constexpr qreal kScale = 4; // a screen far denser than the bitmap was made for

QImage renderedAtScale(ImageWidget& widget)
{
    QImage image(widget.size() * kScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kScale);
    image.fill(Qt::white);
    QPainter painter(&image);
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return image;
}

// How far two images of one size are apart, as the mean difference of their channels.
double meanDifference(const QImage& a, const QImage& b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            total += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green())
                + std::abs(p.blue() - q.blue());
        }
    }
    return total / (3.0 * a.width() * a.height());
}

TEST(ImageWidgetVectorTest, AVectorSourceIsDrawnSharpAtAnyScale)
{
    ImageWidget widget;
    widget.resize(195, 230); // half the picture's own size
    widget.setContentMode(ContentMode::ScaleToFill);
    widget.setImage(Assets::image(QStringLiteral("onboard1"), widget.size()));
    const QImage fromBitmap = renderedAtScale(widget);
    widget.setVectorSource(QStringLiteral("onboard1"));
    const QImage fromVectors = renderedAtScale(widget);

    QImage reference(widget.size() * kScale, QImage::Format_ARGB32_Premultiplied);
    reference.fill(Qt::white);
    QPainter painter(&reference);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(QStringLiteral(":/images/onboard1.svg")).render(&painter);
    painter.end();

    const double vectors = meanDifference(fromVectors, reference);
    const double bitmap = meanDifference(fromBitmap, reference);
    EXPECT_LT(vectors, 0.5);
    EXPECT_LT(vectors * 4, bitmap) << "the bitmap is soft when scaled up";
}

TEST(ImageWidgetVectorTest, AnchoredTopFillKeepsTheTopEdge)
{
    ImageWidget widget;
    widget.resize(390, 200); // wider than the picture's proportions: its bottom is cut
    widget.setContentMode(ContentMode::ScaleAspectFill);
    widget.setVectorSource(QStringLiteral("onboard1"));
    widget.setAnchoredTop(true);
    const QImage anchored = widget.grab().toImage();
    widget.setAnchoredTop(false);
    const QImage centred = widget.grab().toImage();

    QImage top(390, 460, QImage::Format_ARGB32_Premultiplied);
    top.fill(Qt::white);
    QPainter painter(&top);
    QSvgRenderer(QStringLiteral(":/images/onboard1.svg")).render(&painter);
    painter.end();
    const QImage expected = top.copy(0, 0, 390, 200).convertToFormat(anchored.format());
    EXPECT_LT(meanDifference(anchored, expected), 1.0);
    EXPECT_GT(meanDifference(centred, expected), 1.0);
}
} // namespace
