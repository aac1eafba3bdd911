#include "platform/view/dashedlineview.h"

#include <QPainter>

DashedLineView::DashedLineView() = default;

DashedLineView::DashedLineView(const QRectF& frame)
    : View(frame)
{ }

void DashedLineView::setLine(QPointF from, QPointF to)
{
    m_from = from;
    m_to = to;
    setNeedsDisplay();
}

void DashedLineView::setStrokeColor(const QColor& color)
{
    m_stroke = color;
    setNeedsDisplay();
}

void DashedLineView::setLineWidth(double width)
{
    m_lineWidth = std::max(0.0, width);
    setNeedsDisplay();
}

void DashedLineView::setDashPattern(const QList<qreal>& pattern)
{
    m_dashes = pattern;
    setNeedsDisplay();
}

void DashedLineView::paint(QPainter& painter) const
{
    if (m_lineWidth <= 0.0 || !m_stroke.isValid() || m_from == m_to)
        return;
    QPen pen(m_stroke, m_lineWidth, Qt::SolidLine, Qt::FlatCap);
    // A pen's dashes are counted in line widths; the pattern is in points.
    bool usable = !m_dashes.isEmpty();
    qreal total = 0;
    QList<qreal> scaled;
    for (qreal length : m_dashes) {
        if (!(length >= 0)) // negative or not a number
            usable = false;
        total += length;
        scaled.append(length / m_lineWidth);
    }
    usable = usable && total > 0;
    if (scaled.size() % 2 == 1)
        scaled.append(scaled); // an odd pattern repeats to make pairs, as the platform does
    if (usable)
        pen.setDashPattern(scaled);
    painter.setPen(pen);
    painter.drawLine(m_from, m_to);
}
