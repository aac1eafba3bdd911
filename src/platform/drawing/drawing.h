#pragma once

#include "platform/drawing/drawingstroke.h"

#include <QImage>
#include <QList>
#include <QRectF>

class QPainter;

// The strokes of one drawing, back to front, in the drawing's points.
class Drawing
{
public:
    [[nodiscard]] const QList<DrawingStroke>& strokes() const { return m_strokes; }
    [[nodiscard]] bool isEmpty() const { return m_strokes.isEmpty(); }

    // An empty stroke is not kept.
    void append(const DrawingStroke& stroke);
    // Removes every stroke whose ink comes within `radius` of the point; how many went.
    int eraseStrokesNear(QPointF point, qreal radius);
    void clear() { m_strokes.clear(); }

    // The union of the strokes' painted boxes; a null rectangle without strokes.
    [[nodiscard]] QRectF bounds() const;

    void paint(QPainter& painter) const;
    // The part of the drawing inside `rect` as a transparent picture of rect's size in points,
    // `scale` pixels per point (the picture's device pixel ratio). An empty rectangle or a
    // scale that is not positive gives a null image.
    [[nodiscard]] QImage image(const QRectF& rect, qreal scale) const;

    friend bool operator==(const Drawing&, const Drawing&) = default;

private:
    QList<DrawingStroke> m_strokes;
};
