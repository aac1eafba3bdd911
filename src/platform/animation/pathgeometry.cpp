#include "platform/animation/pathgeometry.h"

#include <QLineF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace PathGeometry {

namespace {

    constexpr double kTurn = 2.0 * std::numbers::pi;
    constexpr double kRadiansToDegrees = 180.0 / std::numbers::pi;

    // Qt's own flattening is tuned for filling and cuts arcs too coarsely for measuring lengths,
    // so curves are split finely here.
    constexpr int kStepsPerCurve = 32;

    QPointF cubicPoint(QPointF a, QPointF b, QPointF c, QPointF d, double t)
    {
        const double u = 1.0 - t;
        return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
    }

    QList<QPolygonF> flattened(const QPainterPath& path)
    {
        QList<QPolygonF> polygons;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            if (element.isMoveTo() || polygons.isEmpty()) {
                polygons.append(QPolygonF { QPointF(element) });
                continue;
            }
            QPolygonF& polygon = polygons.last();
            if (element.isCurveTo() && i + 2 < path.elementCount()) {
                const QPointF start = polygon.last();
                const QPointF c1 = element;
                const QPointF c2 = path.elementAt(i + 1);
                const QPointF end = path.elementAt(i + 2);
                for (int step = 1; step <= kStepsPerCurve; ++step)
                    polygon.append(cubicPoint(start, c1, c2, end, double(step) / kStepsPerCurve));
                i += 2;
            } else {
                polygon.append(QPointF(element));
            }
        }
        return polygons;
    }

    double polygonLength(const QPolygonF& polygon)
    {
        double length = 0.0;
        for (qsizetype i = 1; i < polygon.size(); ++i)
            length += QLineF(polygon.at(i - 1), polygon.at(i)).length();
        return length;
    }

    // Appends to `out` the part of `polygon` between the lengths `from` and `to`, measured from
    // `offset` (the length of the subpaths before it).
    void appendTrimmedPolygon(
        QPainterPath& out, const QPolygonF& polygon, double offset, double from, double to)
    {
        bool started = false;
        double walked = offset;
        for (qsizetype i = 1; i < polygon.size(); ++i) {
            const QLineF segment(polygon.at(i - 1), polygon.at(i));
            const double length = segment.length();
            const double begin = walked;
            walked += length;
            if (walked < from || begin > to || length <= 0.0)
                continue;
            const QPointF a = segment.pointAt(std::clamp((from - begin) / length, 0.0, 1.0));
            const QPointF b = segment.pointAt(std::clamp((to - begin) / length, 0.0, 1.0));
            if (!started) {
                out.moveTo(a);
                started = true;
            }
            out.lineTo(b);
        }
    }

} // namespace

QPointF pointOnCircle(QPointF center, double radius, double angle)
{
    return { center.x() + radius * std::cos(angle), center.y() + radius * std::sin(angle) };
}

double arcSweep(double startAngle, double endAngle, bool clockwise)
{
    if (startAngle == endAngle)
        return 0.0;
    const double raw = clockwise ? endAngle - startAngle : startAngle - endAngle;
    double sweep = std::fmod(raw, kTurn);
    if (sweep < 0.0)
        sweep += kTurn;
    // A whole number of turns, within rounding, is a full circle.
    if (sweep < 1e-9 || kTurn - sweep < 1e-9)
        sweep = kTurn;
    return clockwise ? sweep : -sweep;
}

void appendArc(QPainterPath& path,
    QPointF center,
    double radius,
    double startAngle,
    double endAngle,
    bool clockwise)
{
    const QPointF start = pointOnCircle(center, radius, startAngle);
    if (path.elementCount() == 0)
        path.moveTo(start);
    else if (path.currentPosition() != start)
        path.lineTo(start);
    const double sweep = arcSweep(startAngle, endAngle, clockwise);
    if (sweep == 0.0)
        return;
    // Qt measures angles in degrees and counter-clockwise on screen, hence the signs.
    const QRectF box(center.x() - radius, center.y() - radius, 2.0 * radius, 2.0 * radius);
    path.arcTo(box, -startAngle * kRadiansToDegrees, -sweep * kRadiansToDegrees);
}

QPointF pointAtLengthFraction(const QPainterPath& path, double fraction)
{
    const QList<QPolygonF> polygons = flattened(path);
    double total = 0.0;
    for (const QPolygonF& polygon : polygons)
        total += polygonLength(polygon);
    if (polygons.isEmpty())
        return {};
    double remaining = std::clamp(fraction, 0.0, 1.0) * total;
    for (const QPolygonF& polygon : polygons) {
        for (qsizetype i = 1; i < polygon.size(); ++i) {
            const QLineF segment(polygon.at(i - 1), polygon.at(i));
            if (remaining <= segment.length() && segment.length() > 0.0)
                return segment.pointAt(remaining / segment.length());
            remaining -= segment.length();
        }
    }
    return polygons.last().last();
}

QPainterPath trimmed(const QPainterPath& path, double start, double end)
{
    start = std::clamp(start, 0.0, 1.0);
    end = std::clamp(end, 0.0, 1.0);
    if (start <= 0.0 && end >= 1.0)
        return path;
    QPainterPath out;
    if (end <= start)
        return out;
    const QList<QPolygonF> polygons = flattened(path);
    double total = 0.0;
    for (const QPolygonF& polygon : polygons)
        total += polygonLength(polygon);
    double offset = 0.0;
    for (const QPolygonF& polygon : polygons) {
        appendTrimmedPolygon(out, polygon, offset, start * total, end * total);
        offset += polygonLength(polygon);
    }
    return out;
}

} // namespace PathGeometry
