#include "platform/squarecrop.h"

#include <QtGlobal>

#include <algorithm>

QRectF SquareCrop::initialSquare(QSize picture)
{
    const double side = std::min(picture.width(), picture.height());
    return QRectF((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
}

QRectF SquareCrop::clampSquare(const QRectF& square, QSize picture)
{
    const double shorter = std::min(picture.width(), picture.height());
    if (shorter <= 0)
        return {};
    const double smallest = std::max(1.0, shorter * kSmallestShare);
    const double side = std::clamp(square.width(), smallest, shorter);
    const QPointF centre = square.center();
    const double left = std::clamp(centre.x() - side / 2, 0.0, picture.width() - side);
    const double top = std::clamp(centre.y() - side / 2, 0.0, picture.height() - side);
    return QRectF(left, top, side, side);
}

QRectF SquareCrop::scaledSquare(const QRectF& square, double factor, QSize picture)
{
    const double side = square.width() * factor;
    QRectF scaled(0, 0, side, side);
    scaled.moveCenter(square.center());
    return clampSquare(scaled, picture);
}

QRect SquareCrop::pixelRect(const QRectF& square, QSize picture)
{
    const QRectF clamped = clampSquare(square, picture);
    const int side = std::max(1, qRound(clamped.width()));
    const int left = std::clamp(qRound(clamped.left()), 0, std::max(0, picture.width() - side));
    const int top = std::clamp(qRound(clamped.top()), 0, std::max(0, picture.height() - side));
    return QRect(left, top, side, side);
}
