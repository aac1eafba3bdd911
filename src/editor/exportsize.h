#pragma once

#include <QSize>
#include <QSizeF>

// The pixel size of an exported canvas: the canvas at the export's scale, scaled down with its
// proportions kept when that would be larger than the image decoder reads, so that every
// export can be opened again.
namespace ExportSize {
struct Fitted
{
    QSize pixels; // at least 1 x 1
    bool reduced = false; // smaller than the scale asked for
};

// `canvas` in points, `scale` in pixels per point.
[[nodiscard]] Fitted fit(QSizeF canvas, qreal scale);
} // namespace ExportSize
