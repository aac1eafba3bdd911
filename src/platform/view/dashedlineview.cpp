#include "platform/view/dashedlineview.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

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

namespace {
// The part of the line from `from` to `to` that can reach `area`, as fractions of its length
// (Liang and Barsky's clipping); nothing when it misses.
std::optional<std::pair<qreal, qreal>> partWithin(QPointF from, QPointF to, const QRectF& area)
{
    qreal enter = 0;
    qreal exit = 1;
    const QPointF delta = to - from;
    const qreal ps[] = { -delta.x(), delta.x(), -delta.y(), delta.y() };
    const qreal qs[] = { from.x() - area.left(),
        area.right() - from.x(),
        from.y() - area.top(),
        area.bottom() - from.y() };
    for (int i = 0; i < 4; ++i) {
        if (ps[i] == 0) {
            if (qs[i] < 0)
                return std::nullopt;
            continue;
        }
        const qreal t = qs[i] / ps[i];
        if (ps[i] < 0)
            enter = std::max(enter, t);
        else
            exit = std::min(exit, t);
    }
    if (enter > exit)
        return std::nullopt;
    return std::make_pair(enter, exit);
}
} // namespace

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
    if (scaled.size() % 2 == 1) {
        scaled.append(scaled); // an odd pattern repeats to make pairs, as the platform does
        total *= 2;
    }
    if (usable)
        pen.setDashPattern(scaled);
    painter.setPen(pen);
    QPointF from = m_from;
    QPointF to = m_to;
    // A guide across the canvas is mostly repainted in a small box: only the part of the line
    // that can reach the box is stroked, from a whole number of dash periods after its start
    // so that the dashes fall where they fall on the whole line.
    if (painter.hasClipping()) {
        const qreal reach = m_lineWidth + 2;
        const QRectF area = painter.clipBoundingRect().adjusted(-reach, -reach, reach, reach);
        const std::optional<std::pair<qreal, qreal>> part = partWithin(m_from, m_to, area);
        if (!part)
            return;
        const qreal length = std::hypot(m_to.x() - m_from.x(), m_to.y() - m_from.y());
        qreal start = part->first;
        if (usable && start > 0)
            start = std::floor(start * length / total) * total / length;
        from = m_from + (m_to - m_from) * start;
        to = m_from + (m_to - m_from) * part->second;
    }
    painter.drawLine(from, to);
}
