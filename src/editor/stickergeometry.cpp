#include "editor/stickergeometry.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal kEdgeMargin = 5.0;
constexpr qreal kButtonGap = 25.0;
constexpr qreal kMenuMargin = 10.0;

// The lowest ratio a shrinking gesture may reach: the one that brings the first axis down to
// its minimum. An element already below the minimum may not shrink at all.
qreal lowestRatio(qreal initial, qreal minimum)
{
    if (initial <= 0.0)
        return 1.0;
    return std::min(1.0, minimum / initial);
}
} // namespace

QPointF StickerGeometry::handleCenter(ButtonPosition position, const QRectF& boundary)
{
    const qreal x = boundary.x();
    const qreal y = boundary.y();
    const qreal w = boundary.width();
    const qreal h = boundary.height();
    switch (position) {
    case ButtonPosition::top_left:
        return { x + 2, y + 2 };
    case ButtonPosition::bottom_right:
        return { x + w - 2, y + h - 2 };
    case ButtonPosition::bottom_left:
        return { x + 2, y + h - 2 };
    case ButtonPosition::midle_left:
        return { x + 1, y + h / 2 };
    case ButtonPosition::midle_bottom:
        return { x + w / 2, y + h - 1 };
    case ButtonPosition::top_right:
        return { x + w - 2, y + 2 };
    case ButtonPosition::midle_right:
        return { x + w - 1, y + h / 2 };
    case ButtonPosition::midle_top:
        return { x + w / 2, y + 1 };
    }
    return boundary.center();
}

QRectF StickerGeometry::actionButtonFrame(const QRectF& frame, QSizeF canvasSize)
{
    const qreal half = kActionButtonSide / 2;
    qreal x = 0.0;
    qreal y = frame.center().y() - half;
    if (frame.left() >= kEdgeMargin) {
        x = frame.left() - kButtonGap;
    } else if (frame.right() <= canvasSize.width() - kEdgeMargin) {
        x = frame.right() + kButtonGap;
    } else {
        x = frame.center().x() - half;
        y = frame.bottom() + kButtonGap;
    }
    if (frame.top() < kEdgeMargin) {
        x = frame.center().x() - half;
        y = frame.bottom() + kButtonGap;
    } else if (frame.bottom() > canvasSize.height() - kEdgeMargin) {
        x = frame.center().x() - half;
        y = frame.top() - kButtonGap - kActionButtonSide;
    }
    return { x, y, kActionButtonSide, kActionButtonSide };
}

QPointF StickerGeometry::editMenuPoint(
    const QRectF& elementInCanvas, qreal menuWidth, qreal canvasWidth)
{
    const qreal half = menuWidth / 2;
    qreal x = elementInCanvas.center().x();
    if (x - half < kMenuMargin)
        x = half + kMenuMargin;
    else if (x + half > canvasWidth - kMenuMargin)
        x = canvasWidth - kMenuMargin - half;
    qreal y = elementInCanvas.top() - 5;
    if (y < kMenuMargin)
        y = elementInCanvas.bottom() + 60;
    return { x, y };
}

QPointF StickerGeometry::movedCenter(QPointF beginningCenter,
    QPointF beginningPoint,
    QPointF location,
    QSizeF elementSize,
    QSizeF canvasSize)
{
    qreal x = beginningCenter.x() + (location.x() - beginningPoint.x());
    x = std::min(x, canvasSize.width() + elementSize.width() / 4);
    x = std::max(x, -elementSize.width() / 4);
    qreal y = beginningCenter.y() + (location.y() - beginningPoint.y());
    y = std::min(y, canvasSize.height() + elementSize.height() / 4);
    y = std::max(y, -elementSize.height() / 4);
    return { x, y };
}

QSizeF StickerGeometry::minimumContentSize(QSizeF buttonSize)
{
    // The content (the element less its handle insets) stays at least one point larger than
    // a handle.
    return { 2 * buttonSize.width() + 1, 2 * buttonSize.height() + 1 };
}

std::optional<QSizeF> StickerGeometry::scaledSize(
    QSizeF initialSize, qreal ratio, QSizeF canvasSize, QSizeF minimumSize)
{
    if (!std::isfinite(ratio))
        return std::nullopt;
    const qreal lowest = std::max(lowestRatio(initialSize.width(), minimumSize.width()),
        lowestRatio(initialSize.height(), minimumSize.height()));
    const qreal r = std::max(ratio, lowest);
    const QSizeF candidate(initialSize.width() * r, initialSize.height() * r);
    if (candidate.width() > canvasSize.width() || candidate.height() > canvasSize.height())
        return std::nullopt;
    return candidate;
}

std::optional<QSizeF> StickerGeometry::stretchedSize(
    QSizeF initialSize, qreal ratio, Qt::Orientation axis, QSizeF canvasSize, QSizeF minimumSize)
{
    if (!std::isfinite(ratio))
        return std::nullopt;
    QSizeF candidate = initialSize;
    if (axis == Qt::Horizontal) {
        const qreal r = std::max(ratio, lowestRatio(initialSize.width(), minimumSize.width()));
        candidate.setWidth(initialSize.width() * r);
        if (candidate.width() > canvasSize.width())
            return std::nullopt;
    } else {
        const qreal r = std::max(ratio, lowestRatio(initialSize.height(), minimumSize.height()));
        candidate.setHeight(initialSize.height() * r);
        if (candidate.height() > canvasSize.height())
            return std::nullopt;
    }
    return candidate;
}

QSizeF StickerGeometry::pinchedSize(
    QSizeF initialSize, qreal scale, QSizeF canvasSize, QSizeF minimumSize)
{
    const auto axis = [](qreal initial, qreal s, qreal canvas, qreal minimum) {
        const qreal value = std::min(canvas, s * initial);
        const qreal floor = std::min(minimum, initial);
        return std::isfinite(value) ? std::max(value, floor) : initial;
    };
    return { axis(initialSize.width(), scale, canvasSize.width(), minimumSize.width()),
        axis(initialSize.height(), scale, canvasSize.height(), minimumSize.height()) };
}
