#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPoint>

// A soft shadow of a shape, as a layer's shadow looks: the shape filled in the colour at the
// opacity, blurred by the radius. The image reaches `spread` points beyond the shape's bounds
// on every side; draw it at bounds.topLeft() - (spread, spread) + the shadow's offset.
struct SoftShadow
{
    QImage image;
    int spread = 0;

    [[nodiscard]] static SoftShadow of(
        const QPainterPath& shape, const QColor& color, qreal opacity, qreal radius);
};
