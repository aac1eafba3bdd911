#include "platform/drawing/drawingstroke.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
bool isFinite(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

qreal distanceToSegment(QPointF point, QPointF from, QPointF to)
{
    const QPointF along = to - from;
    const qreal lengthSquared = QPointF::dotProduct(along, along);
    if (lengthSquared <= 0.0)
        return QLineF(point, from).length();
    const qreal t = std::clamp(QPointF::dotProduct(point - from, along) / lengthSquared, 0.0, 1.0);
    return QLineF(point, from + t * along).length();
}

QRectF dotBox(QPointF center, qreal width)
{
    const qreal half = width / 2.0;
    return QRectF(center.x() - half, center.y() - half, width, width);
}
} // namespace

DrawingStroke::DrawingStroke(Ink ink, const QColor& color, qreal width)
    : m_ink(ink)
    , m_color(color)
    , m_width(std::isfinite(width) ? std::max(width, 0.1) : 1.0)
{ }

void DrawingStroke::addPoint(const StrokePoint& point)
{
    if (!isFinite(point.location))
        return;
    const qreal pressure =
        std::isfinite(point.pressure) ? std::clamp(point.pressure, 0.0, 1.0) : 1.0;
    m_points.append(StrokePoint { point.location, pressure });
}

qreal DrawingStroke::widthAt(qreal pressure) const
{
    if (m_ink == Ink::Marker)
        return m_width;
    return m_width * (kLightestPressureWidth + (1.0 - kLightestPressureWidth) * pressure);
}

qreal DrawingStroke::segmentWidth(int index) const
{
    return widthAt((m_points.at(index).pressure + m_points.at(index + 1).pressure) / 2.0);
}

QRectF DrawingStroke::paintedBounds() const
{
    if (m_points.isEmpty())
        return {};
    if (m_points.size() == 1)
        return dotBox(m_points.first().location, widthAt(m_points.first().pressure));
    QRectF box;
    for (int i = 0; i + 1 < m_points.size(); ++i) {
        const qreal half = segmentWidth(i) / 2.0;
        const QRectF segment = QRectF(m_points.at(i).location, m_points.at(i + 1).location)
                                   .normalized()
                                   .adjusted(-half, -half, half, half);
        box = box.isNull() ? segment : box.united(segment);
    }
    return box;
}

bool DrawingStroke::passesNear(QPointF point, qreal radius) const
{
    if (m_points.size() == 1)
        return QLineF(point, m_points.first().location).length()
            <= radius + widthAt(m_points.first().pressure) / 2.0;
    for (int i = 0; i + 1 < m_points.size(); ++i) {
        const qreal reach = radius + segmentWidth(i) / 2.0;
        if (distanceToSegment(point, m_points.at(i).location, m_points.at(i + 1).location) <= reach)
            return true;
    }
    return false;
}

bool DrawingStroke::hasEvenPressure() const
{
    const qreal first = m_points.first().pressure;
    return std::all_of(m_points.cbegin(), m_points.cend(), [first](const StrokePoint& point) {
        return point.pressure == first;
    });
}

QPainterPath DrawingStroke::smoothPath() const
{
    // Curves through the middles of the segments, bent towards the recorded points: the line
    // loses the corners of sampled input and never leaves the box of its points.
    QPainterPath path(m_points.first().location);
    if (m_points.size() == 2) {
        path.lineTo(m_points.last().location);
        return path;
    }
    for (int i = 1; i + 1 < m_points.size(); ++i) {
        const QPointF middle = (m_points.at(i).location + m_points.at(i + 1).location) / 2.0;
        path.quadTo(
            m_points.at(i).location, i + 2 == m_points.size() ? m_points.last().location : middle);
    }
    return path;
}

void DrawingStroke::paint(QPainter& painter) const
{
    if (m_points.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ink = m_color;
    if (m_ink == Ink::Marker)
        ink.setAlphaF(ink.alphaF() * kMarkerOpacity);

    if (m_points.size() == 1) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(dotBox(m_points.first().location, widthAt(m_points.first().pressure)));
    } else if (m_ink == Ink::Marker || hasEvenPressure()) {
        // One path, filled once: a see-through line does not darken where it overlaps itself.
        painter.setPen(QPen(
            ink, widthAt(m_points.first().pressure), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(smoothPath());
    } else {
        // Segment by segment, so the width can follow the pressure; the round caps join them.
        for (int i = 0; i + 1 < m_points.size(); ++i) {
            painter.setPen(QPen(ink, segmentWidth(i), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawLine(m_points.at(i).location, m_points.at(i + 1).location);
        }
    }
    painter.restore();
}
