#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>

// The pixel size of a picture the editor makes or keeps (an export, a drawing, a photo): its
// size at the scale asked for, scaled down with its proportions kept when that would be larger
// than the image decoder reads, so that every such picture can be opened again.
namespace PictureSize {
struct Fitted
{
    QSize pixels; // at least 1 x 1
    bool reduced = false; // smaller than the scale asked for
};

// `size` in points, `scale` in pixels per point.
[[nodiscard]] Fitted fit(QSizeF size, qreal scale);
// The image with all its pixels, or scaled down to fit when it has more than can be read again.
[[nodiscard]] QImage readable(const QImage& image);
} // namespace PictureSize
