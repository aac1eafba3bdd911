#pragma once

#include <QByteArray>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;

// The app's asset catalogue: images (our own SVG icons and pictures), named colours and data
// assets, all from the Qt resources. A missing image or colour is a fault of the build and
// stops the app.
namespace Assets {
// The named image at the given size in points (its own size when empty), drawn at the
// screen scale with the matching device pixel ratio.
[[nodiscard]] QImage image(const QString& name, QSize pointSize = {});
[[nodiscard]] QIcon icon(const QString& name);
// The named image's own size in points.
[[nodiscard]] QSizeF naturalSize(const QString& name);
// Draws the named image into `target`: a vector image as vectors, sharp at the painter's
// resolution at any size; a bitmap scaled.
void drawImage(QPainter& painter, const QString& name, const QRectF& target);
[[nodiscard]] QColor color(const QString& name);
[[nodiscard]] bool hasImage(const QString& name);
[[nodiscard]] bool hasColor(const QString& name);
// A data asset such as the cloud options ("FBP"); nothing when the resources lack it.
[[nodiscard]] std::optional<QByteArray> data(const QString& name);
} // namespace Assets
