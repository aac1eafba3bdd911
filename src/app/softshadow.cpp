#include "app/softshadow.h"

#include "platform/ui/alphablur.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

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
    blurAlpha(shadow.image, std::max(1, static_cast<int>(std::lround(radius / 2))));
    QPainter tint(&shadow.image);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    QColor tinted = color;
    tinted.setAlphaF(tinted.alphaF() * std::clamp<qreal>(opacity, 0, 1));
    tint.fillRect(shadow.image.rect(), tinted);
    return shadow;
}
