#pragma once

#include <QColor>
#include <QSizeF>

#include <memory>

class ShapeLayer;

// The indicator shapes by code, each in a layer of frame (0, 0, w, h):
//   0 disc (also any unknown code), 1 top cap, 2 ring, 3 top and bottom quarter arcs,
//   4 left and right quarter arcs, 5 ring open at the top, 6 rectangle, 7 triangle, 8 pill,
//   9 thick ring, 10 ring starting at the top.
// Filled shapes take the colour as fill; stroked ones have no fill and the colour as stroke.
[[nodiscard]] std::unique_ptr<ShapeLayer> makeIndicatorShapeLayer(
    int code, QSizeF size, const QColor& color);
