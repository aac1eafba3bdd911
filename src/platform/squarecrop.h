#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>

// The geometry of the square crop: a square inside the picture that the user moves and
// resizes. All rectangles are in picture pixels.
namespace SquareCrop {
// The smallest side a crop may shrink to, as a share of the picture's shorter side.
inline constexpr double kSmallestShare = 0.2;

// The largest centred square.
[[nodiscard]] QRectF initialSquare(QSize picture);
// The square kept inside the picture, with its side between the smallest share and the
// picture's shorter side; its centre moves as little as possible.
[[nodiscard]] QRectF clampSquare(const QRectF& square, QSize picture);
// The square resized about its centre by a factor, then clamped.
[[nodiscard]] QRectF scaledSquare(const QRectF& square, double factor, QSize picture);
// The whole pixels to copy.
[[nodiscard]] QRect pixelRect(const QRectF& square, QSize picture);
} // namespace SquareCrop
