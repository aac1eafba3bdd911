#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>

class QPainter;
class QPainterPath;

// One point of a stroke: where it is, in the drawing's points, and how hard it was pressed
// (0 to 1; devices without pressure give 1).
struct StrokePoint
{
    QPointF location;
    qreal pressure = 1.0;

    friend bool operator==(const StrokePoint&, const StrokePoint&) = default;
};

// One line of ink from touch-down to lift-off. A pen line thins with lighter pressure; a marker
// keeps its width and is see-through, without darker spots where it crosses itself. Both have
// round caps and joins, so a single point is a dot as wide as the line.
class DrawingStroke
{
public:
    enum class Ink { Pen, Marker };

    DrawingStroke() = default;
    DrawingStroke(Ink ink, const QColor& color, qreal width);

    [[nodiscard]] Ink ink() const { return m_ink; }
    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] qreal width() const { return m_width; }
    [[nodiscard]] const QList<StrokePoint>& points() const { return m_points; }
    [[nodiscard]] bool isEmpty() const { return m_points.isEmpty(); }

    // Points that are not finite are dropped; pressure is clamped to 0..1.
    void addPoint(const StrokePoint& point);

    // The line width at a pressure.
    [[nodiscard]] qreal widthAt(qreal pressure) const;
    // The box of every pixel the stroke paints (before antialiasing); null when it is empty.
    [[nodiscard]] QRectF paintedBounds() const;
    // Whether the stroke's ink comes within `radius` of the point.
    [[nodiscard]] bool passesNear(QPointF point, qreal radius) const;

    void paint(QPainter& painter) const;

    static constexpr qreal kMarkerOpacity = 0.45;
    // A pen at no pressure still draws this part of its width.
    static constexpr qreal kLightestPressureWidth = 0.3;

    friend bool operator==(const DrawingStroke&, const DrawingStroke&) = default;

private:
    [[nodiscard]] qreal segmentWidth(int index) const; // between points index and index + 1
    [[nodiscard]] bool hasEvenPressure() const;
    [[nodiscard]] QPainterPath smoothPath() const;

    Ink m_ink = Ink::Pen;
    QColor m_color = Qt::black;
    qreal m_width = 1.0;
    QList<StrokePoint> m_points;
};
