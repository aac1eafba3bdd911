#pragma once

#include "platform/animation/layer.h"

#include <QColor>
#include <QPainterPath>

// A layer that paints a path: filled, then stroked centred on the outline. Only the part of
// the outline between the stroke start and end fractions is stroked; the fill always covers
// the whole path.
class ShapeLayer final : public Layer
{
public:
    [[nodiscard]] const QPainterPath& path() const { return m_path; }
    void setPath(const QPainterPath& path) { m_path = path; }
    // Invalid colours paint nothing. The fill starts black and the stroke empty.
    [[nodiscard]] QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor& color) { m_fill = color; }
    [[nodiscard]] QColor strokeColor() const { return m_stroke; }
    void setStrokeColor(const QColor& color) { m_stroke = color; }
    [[nodiscard]] double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width) { m_lineWidth = width; }
    [[nodiscard]] double strokeStart() const { return model().strokeStart; }
    void setStrokeStart(double fraction) { model().strokeStart = fraction; }
    [[nodiscard]] double strokeEnd() const { return model().strokeEnd; }
    void setStrokeEnd(double fraction) { model().strokeEnd = fraction; }

protected:
    void paintContent(QPainter& painter, const LayerState& state) const override;

private:
    QPainterPath m_path;
    QColor m_fill = Qt::black;
    QColor m_stroke;
    double m_lineWidth = 1.0;
};
