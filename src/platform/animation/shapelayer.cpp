#include "platform/animation/shapelayer.h"

#include "platform/animation/pathgeometry.h"

#include <QPainter>
#include <QPen>

void ShapeLayer::paintContent(QPainter& painter, const LayerState& state) const
{
    if (m_path.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_fill.isValid() && m_fill.alpha() > 0)
        painter.fillPath(m_path, m_fill);
    if (!m_stroke.isValid() || m_stroke.alpha() == 0 || m_lineWidth <= 0.0)
        return;
    const QPainterPath outline = PathGeometry::trimmed(m_path, state.strokeStart, state.strokeEnd);
    if (outline.isEmpty())
        return;
    QPen pen(m_stroke, m_lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.strokePath(outline, pen);
}
