#pragma once

#include <QPainterPath>
#include <QPointF>

// Path building with the angle conventions of the phone's drawing API: angles in radians
// measured from the positive x axis with y pointing down, so that increasing angles turn
// clockwise on screen.
namespace PathGeometry {

// The point on the circle around `center` of `radius` at `angle`.
[[nodiscard]] QPointF pointOnCircle(QPointF center, double radius, double angle);

// The signed sweep from `startAngle` to `endAngle` in the given direction: in (0, 2π] going
// clockwise, in [-2π, 0) going anticlockwise; two different angles a whole turn apart give a
// full circle, equal ones nothing.
[[nodiscard]] double arcSweep(double startAngle, double endAngle, bool clockwise);

// Appends the arc, joined to the current point by a straight line (or starting a new
// subpath when the path is empty).
void appendArc(QPainterPath& path,
    QPointF center,
    double radius,
    double startAngle,
    double endAngle,
    bool clockwise);

// The point a fraction of the way along the path's length (0 the start, 1 the end).
[[nodiscard]] QPointF pointAtLengthFraction(const QPainterPath& path, double fraction);

// The part of the path's length between the fractions `start` and `end`, as it is stroked
// when only part of an outline is drawn. The whole path for [0, 1], nothing when end <= start.
[[nodiscard]] QPainterPath trimmed(const QPainterPath& path, double start, double end);

} // namespace PathGeometry
