#pragma once

#include "editor/buttonposition.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// The element's arithmetic on points and rectangles, apart from any view so that it can be
// checked case by case.
namespace StickerGeometry {
inline constexpr qreal kActionButtonSide = 15.0;

// The centre of a handle on the boundary rectangle (element coordinates): corners 2 points in
// from the corner, edge handles 1 point in from the middle of the edge.
[[nodiscard]] QPointF handleCenter(ButtonPosition position, const QRectF& boundary);

// The action button's frame beside an element whose upright box in the canvas is `frame`:
// left of it, else right of it, else below it; below or above when it touches the top or
// bottom edge.
[[nodiscard]] QRectF actionButtonFrame(const QRectF& frame, QSizeF canvasSize);

// Where the edit menu points: over the middle of the element's top edge, kept 10 points inside
// the canvas horizontally, moved below the element when it would leave the top.
[[nodiscard]] QPointF editMenuPoint(
    const QRectF& elementInCanvas, qreal menuWidth, qreal canvasWidth);

// The element's centre after a move: the finger's travel added to the centre at the start,
// kept so that the centre leaves the canvas by at most a quarter of the element's size.
[[nodiscard]] QPointF movedCenter(QPointF beginningCenter,
    QPointF beginningPoint,
    QPointF location,
    QSizeF elementSize,
    QSizeF canvasSize);

// The smallest bounds size a scale or stretch may give: an element smaller than its handles
// could no longer be grabbed.
[[nodiscard]] QSizeF minimumContentSize(QSizeF buttonSize);

// A corner scale's new size at ratio r of the start distance; nothing when it would not fit
// the canvas or the ratio is not a finite number. Below the minimum it stops at the minimum.
[[nodiscard]] std::optional<QSizeF> scaledSize(
    QSizeF initialSize, qreal ratio, QSizeF canvasSize, QSizeF minimumSize);
// One axis of a stretch: the same rule on the width (horizontal) or the height.
[[nodiscard]] std::optional<QSizeF> stretchedSize(
    QSizeF initialSize, qreal ratio, Qt::Orientation axis, QSizeF canvasSize, QSizeF minimumSize);
// A pinch: each axis scaled by s and clamped to the canvas on its own.
[[nodiscard]] QSizeF pinchedSize(
    QSizeF initialSize, qreal scale, QSizeF canvasSize, QSizeF minimumSize);
} // namespace StickerGeometry
