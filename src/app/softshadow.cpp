#include "app/softshadow.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// One box blur of the alpha channel along rows or columns.
void boxBlurAlpha(QImage& image, int radius, bool horizontal)
{
    const int lines = horizontal ? image.height() : image.width();
    const int length = horizontal ? image.width() : image.height();
    std::vector<int> alpha(static_cast<size_t>(length));
    for (int line = 0; line < lines; ++line) {
        auto pixel = [&](int i) -> uchar& {
            const int x = horizontal ? i : line;
            const int y = horizontal ? line : i;
            return image.scanLine(y)[x * 4 + 3];
        };
        for (int i = 0; i < length; ++i)
            alpha[static_cast<size_t>(i)] = pixel(i);
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += alpha[static_cast<size_t>(std::clamp(i, 0, length - 1))];
        for (int i = 0; i < length; ++i) {
            pixel(i) = static_cast<uchar>(sum / (2 * radius + 1));
            sum += alpha[static_cast<size_t>(std::min(i + radius + 1, length - 1))];
            sum -= alpha[static_cast<size_t>(std::max(i - radius, 0))];
        }
    }
}
} // namespace

SoftShadow SoftShadow::of(
    const QPainterPath& shape, const QColor& color, qreal opacity, qreal radius)
{
    SoftShadow shadow;
    shadow.spread = static_cast<int>(std::ceil(radius * 2)) + 2;
    const QRect bounds = shape.boundingRect().toAlignedRect();
    if (bounds.isEmpty())
        return shadow;
    shadow.image = QImage(bounds.size() + QSize(shadow.spread, shadow.spread) * 2,
        QImage::Format_ARGB32_Premultiplied);
    shadow.image.fill(Qt::transparent);
    {
        QPainter painter(&shadow.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(shadow.spread - bounds.left(), shadow.spread - bounds.top());
        painter.fillPath(shape, Qt::black);
    }
    // Three box blurs come close to a Gaussian blur.
    const int box = std::max(1, static_cast<int>(std::lround(radius / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurAlpha(shadow.image, box, true);
        boxBlurAlpha(shadow.image, box, false);
    }
    QPainter tint(&shadow.image);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    QColor tinted = color;
    tinted.setAlphaF(tinted.alphaF() * std::clamp<qreal>(opacity, 0, 1));
    tint.fillRect(shadow.image.rect(), tinted);
    return shadow;
}
