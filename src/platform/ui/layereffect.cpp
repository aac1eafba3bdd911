#include "platform/ui/layereffect.h"

#include "platform/ui/alphablur.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

LayerEffect::LayerEffect(QObject* parent)
    : QGraphicsEffect(parent)
{ }

LayerEffect* LayerEffect::of(QWidget* widget)
{
    if (LayerEffect* layer = existing(widget))
        return layer;
    auto* layer = new LayerEffect(widget);
    widget->setGraphicsEffect(layer);
    return layer;
}

LayerEffect* LayerEffect::existing(const QWidget* widget)
{
    return widget ? qobject_cast<LayerEffect*>(widget->graphicsEffect()) : nullptr;
}

void LayerEffect::changed()
{
    updateBoundingRect();
    update();
}

void LayerEffect::setCornerRadius(qreal radius)
{
    m_cornerRadius = std::max<qreal>(0, radius);
    changed();
}

void LayerEffect::setMasksToBounds(bool masks)
{
    m_masksToBounds = masks;
    changed();
}

void LayerEffect::setMaskedCorners(int corners)
{
    m_maskedCorners = corners & kAllCorners;
    changed();
}

void LayerEffect::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    changed();
}

void LayerEffect::setBorderWidth(qreal width)
{
    m_borderWidth = std::max<qreal>(0, width);
    changed();
}

void LayerEffect::setMaskPath(const QPainterPath& path)
{
    m_mask = path;
    changed();
}

void LayerEffect::setShapeLayer(const QString& key, const ShapeLayer& layer)
{
    m_shapes.insert(key, layer);
    changed();
}

void LayerEffect::removeShapeLayer(const QString& key)
{
    m_shapes.remove(key);
    changed();
}

void LayerEffect::setShadowColor(const QColor& color)
{
    m_shadowColor = color;
    changed();
}

void LayerEffect::setShadowOpacity(qreal opacity)
{
    m_shadowOpacity = std::clamp<qreal>(opacity, 0, 1);
    changed();
}

void LayerEffect::setShadowOffset(QPointF offset)
{
    m_shadowOffset = offset;
    changed();
}

void LayerEffect::setShadowRadius(qreal radius)
{
    m_shadowRadius = std::max<qreal>(0, radius);
    changed();
}

void LayerEffect::setOpacity(qreal opacity)
{
    m_opacity = std::clamp<qreal>(opacity, 0, 1);
    changed();
}

QRectF LayerEffect::boundingRectFor(const QRectF& rect) const
{
    if (m_shadowOpacity <= 0)
        return rect;
    const qreal spread = m_shadowRadius * 2 + 2;
    return rect.united(rect.translated(m_shadowOffset).adjusted(-spread, -spread, spread, spread));
}

QPainterPath LayerEffect::clipPath(const QRectF& bounds) const
{
    QPainterPath clip;
    if (m_cornerRadius > 0)
        clip = roundedShape(bounds);
    if (!m_mask.isEmpty())
        clip = clip.isEmpty() ? m_mask : clip.intersected(m_mask);
    return clip;
}

QPainterPath LayerEffect::roundedShape(const QRectF& bounds) const
{
    return roundedShape(bounds, m_cornerRadius, m_maskedCorners);
}

QPainterPath LayerEffect::roundedShape(const QRectF& bounds, qreal radius, int corners)
{
    const qreal r = std::min({ radius, bounds.width() / 2, bounds.height() / 2 });
    const qreal d = 2 * r;
    auto rounded = [corners](Qt::Corner corner) {
        return (corners & (1 << corner)) != 0;
    };
    QPainterPath path;
    if (r <= 0) {
        path.addRect(bounds);
        return path;
    }
    if (rounded(Qt::TopLeftCorner)) {
        path.moveTo(bounds.left(), bounds.top() + r);
        path.arcTo(QRectF(bounds.left(), bounds.top(), d, d), 180, -90);
    } else {
        path.moveTo(bounds.topLeft());
    }
    if (rounded(Qt::TopRightCorner))
        path.arcTo(QRectF(bounds.right() - d, bounds.top(), d, d), 90, -90);
    else
        path.lineTo(bounds.topRight());
    if (rounded(Qt::BottomRightCorner))
        path.arcTo(QRectF(bounds.right() - d, bounds.bottom() - d, d, d), 0, -90);
    else
        path.lineTo(bounds.bottomRight());
    if (rounded(Qt::BottomLeftCorner))
        path.arcTo(QRectF(bounds.left(), bounds.bottom() - d, d, d), 270, -90);
    else
        path.lineTo(bounds.bottomLeft());
    path.closeSubpath();
    return path;
}

void LayerEffect::drawShadow(QPainter* painter, const QRectF& bounds) const
{
    QPainterPath shape = clipPath(bounds);
    if (shape.isEmpty())
        shape = roundedShape(bounds);
    const int spread = static_cast<int>(std::ceil(m_shadowRadius * 2)) + 2;
    const QRect area = bounds.toAlignedRect().adjusted(-spread, -spread, spread, spread);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter shadow(&image);
        shadow.setRenderHint(QPainter::Antialiasing);
        shadow.translate(-area.topLeft());
        shadow.fillPath(shape, Qt::black);
    }
    blurAlpha(image, std::max(1, static_cast<int>(std::lround(m_shadowRadius / 2))));
    {
        QPainter tint(&image);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        QColor color = m_shadowColor;
        color.setAlphaF(color.alphaF() * m_shadowOpacity);
        tint.fillRect(image.rect(), color);
    }
    painter->drawImage(area.topLeft() + m_shadowOffset, image);
}

void LayerEffect::draw(QPainter* painter)
{
    if (m_opacity <= 0)
        return;
    painter->save();
    painter->setOpacity(painter->opacity() * m_opacity);
    drawLayer(painter);
    painter->restore();
}

void LayerEffect::drawLayer(QPainter* painter)
{
    const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates);
    if (m_shadowOpacity > 0 && m_shadowColor.alpha() > 0)
        drawShadow(painter, bounds);

    const QPainterPath clip = clipPath(bounds);
    if (clip.isEmpty() && m_opacity >= 1) {
        drawSource(painter);
    } else if (clip.isEmpty()) {
        // A widget drawn straight onto the painter ignores its opacity: go through a pixmap.
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
        painter->drawPixmap(offset, source);
    } else {
        // The source is masked through an antialiased shape, not a hard clip region.
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
        const qreal ratio = source.devicePixelRatio();
        QImage masked(source.size(), QImage::Format_ARGB32_Premultiplied);
        masked.setDevicePixelRatio(ratio);
        masked.fill(Qt::transparent);
        {
            QPainter maskPainter(&masked);
            maskPainter.setRenderHint(QPainter::Antialiasing);
            maskPainter.translate(-offset);
            maskPainter.fillPath(clip, Qt::black);
            maskPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            maskPainter.resetTransform();
            maskPainter.drawPixmap(0, 0, source);
        }
        painter->drawImage(offset, masked);
    }

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_borderWidth > 0 && m_borderColor.isValid() && m_borderColor.alpha() > 0) {
        // Drawn inside the bounds along the rounded shape, like the platform's layer border.
        const qreal half = m_borderWidth / 2;
        painter->setPen(QPen(m_borderColor, m_borderWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(roundedShape(bounds.adjusted(half, half, -half, -half),
            std::max<qreal>(0, m_cornerRadius - half),
            m_maskedCorners));
    }
    for (const ShapeLayer& shape : std::as_const(m_shapes)) {
        painter->setBrush(
            shape.fillColor.isValid() ? QBrush(shape.fillColor) : QBrush(Qt::NoBrush));
        painter->setPen(shape.strokeColor.isValid() && shape.lineWidth > 0
                ? QPen(shape.strokeColor, shape.lineWidth, Qt::SolidLine, Qt::FlatCap)
                : QPen(Qt::NoPen));
        painter->drawPath(shape.path);
    }
    painter->restore();
}
