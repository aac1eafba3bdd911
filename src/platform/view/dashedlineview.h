#pragma once

#include "platform/view/view.h"

#include <QList>

// A view that strokes one straight line, dashed, in its bounds coordinates: the guide lines of
// the canvas. No fill; a clear background unless one is set.
class DashedLineView : public View
{
public:
    DashedLineView();
    explicit DashedLineView(const QRectF& frame);

    // From and to in the view's bounds coordinates.
    void setLine(QPointF from, QPointF to);
    [[nodiscard]] QPointF lineStart() const { return m_from; }
    [[nodiscard]] QPointF lineEnd() const { return m_to; }
    [[nodiscard]] QColor strokeColor() const { return m_stroke; }
    void setStrokeColor(const QColor& color);
    [[nodiscard]] double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    // Dash and gap lengths in points, alternating ([6, 4]: 6 drawn, 4 empty); empty: solid.
    [[nodiscard]] QList<qreal> dashPattern() const { return m_dashes; }
    void setDashPattern(const QList<qreal>& pattern);

    void paint(QPainter& painter) const override;

private:
    QPointF m_from;
    QPointF m_to;
    QColor m_stroke = Qt::black;
    QList<qreal> m_dashes;
    double m_lineWidth = 1.0;
};
