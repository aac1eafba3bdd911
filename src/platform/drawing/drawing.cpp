#include "platform/drawing/drawing.h"

#include <QPainter>

#include <cmath>

void Drawing::append(const DrawingStroke& stroke)
{
    if (!stroke.isEmpty())
        m_strokes.append(stroke);
}

int Drawing::eraseStrokesNear(QPointF point, qreal radius)
{
    return static_cast<int>(m_strokes.removeIf(
        [&](const DrawingStroke& stroke) { return stroke.passesNear(point, radius); }));
}

QRectF Drawing::bounds() const
{
    QRectF box;
    for (const DrawingStroke& stroke : m_strokes) {
        const QRectF painted = stroke.paintedBounds();
        box = box.isNull() ? painted : box.united(painted);
    }
    return box;
}

void Drawing::paint(QPainter& painter) const
{
    for (const DrawingStroke& stroke : m_strokes)
        stroke.paint(painter);
}

QImage Drawing::image(const QRectF& rect, qreal scale) const
{
    if (rect.isEmpty() || !std::isfinite(scale) || scale <= 0.0)
        return {};
    const QSize pixels(static_cast<int>(std::ceil(rect.width() * scale)),
        static_cast<int>(std::ceil(rect.height() * scale)));
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return {};
    picture.fill(Qt::transparent);
    picture.setDevicePixelRatio(scale);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-rect.topLeft());
    paint(painter);
    painter.end();
    return picture;
}
