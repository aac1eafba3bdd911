#include "ui/indicators/indicatorshapelayer.h"

#include "platform/animation/pathgeometry.h"
#include "platform/animation/shapelayer.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// The corner offsets of the quarter arcs, as the drawing code has always written them.
constexpr double kCosQuarter = 0.7071067811865476;
constexpr double kSinQuarter = 0.7071067811865475;

struct Shape
{
    QPainterPath path;
    double lineWidth = 0.0; // 0: filled
};

QPainterPath arc(QPointF centre, double radius, double start, double end, bool clockwise)
{
    QPainterPath path;
    PathGeometry::appendArc(path, centre, radius, start, end, clockwise);
    return path;
}

Shape quarterArcs(double w, double h, bool topAndBottom)
{
    const QPointF c(w / 2, h / 2);
    const double r = w / 2;
    QPainterPath path;
    if (topAndBottom) {
        PathGeometry::appendArc(path, c, r, -3 * kPi / 4, -kPi / 4, true);
        path.moveTo(w / 2 - kCosQuarter * w / 2, h / 2 + kSinQuarter * h / 2);
        PathGeometry::appendArc(path, c, r, -5 * kPi / 4, -7 * kPi / 4, false);
    } else {
        PathGeometry::appendArc(path, c, r, 3 * kPi / 4, 5 * kPi / 4, true);
        path.moveTo(w / 2 + kCosQuarter * w / 2, h / 2 - kSinQuarter * h / 2);
        PathGeometry::appendArc(path, c, r, -kPi / 4, kPi / 4, true);
    }
    return { path, 2.0 };
}

Shape polygonShape(std::initializer_list<QPointF> points, bool close)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    if (close)
        path.closeSubpath();
    return { path, 0.0 };
}

Shape shapeFor(int code, double w, double h)
{
    const QPointF c(w / 2, h / 2);
    const double r = w / 2;
    switch (code) {
    case 1: {
        QPainterPath cap = arc(c, r, -kPi / 6, -5 * kPi / 6, false);
        cap.closeSubpath();
        return { cap, 0.0 };
    }
    case 2:
        return { arc(c, r, 0, 2 * kPi, false), 2.0 };
    case 3:
        return quarterArcs(w, h, true);
    case 4:
        return quarterArcs(w, h, false);
    case 5:
        return { arc(c, r, -3 * kPi / 4, -kPi / 4, false), 2.0 };
    case 6:
        return polygonShape({ { 0, 0 }, { w, 0 }, { w, h }, { 0, h } }, false);
    case 7:
        return polygonShape({ { 0, 3 * h / 4 }, { w / 2, h / 4 }, { w, 3 * h / 4 } }, true);
    case 8: {
        QPainterPath pill;
        // Like any rounded rectangle, the corners never grow past half the shorter side.
        const double radius = std::min(w / 2, std::min(w, h) / 2);
        pill.addRoundedRect(QRectF(0, 0, w, h), radius, radius);
        return { pill, 0.0 };
    }
    case 9:
        return { arc(c, w / 4, 0, 2 * kPi, true), w / 2 };
    case 10:
        return { arc(c, r, -kPi / 2, 3 * kPi / 2, true), 2.0 };
    default:
        return { arc(c, r, 0, 2 * kPi, false), 0.0 };
    }
}

} // namespace

std::unique_ptr<ShapeLayer> makeIndicatorShapeLayer(int code, QSizeF size, const QColor& color)
{
    const Shape shape = shapeFor(code, size.width(), size.height());
    auto layer = std::make_unique<ShapeLayer>();
    layer->setFrame(QRectF(QPointF(0, 0), size));
    layer->setPath(shape.path);
    if (shape.lineWidth > 0.0) {
        layer->setFillColor(QColor());
        layer->setStrokeColor(color);
        layer->setLineWidth(shape.lineWidth);
    } else {
        layer->setFillColor(color);
    }
    return layer;
}
