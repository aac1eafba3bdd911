#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

// The look of the export sheet and the projects screen.
namespace ProjectsStyle {
// The interface face standing in for the design's "Switzer" at a size in points.
[[nodiscard]] QFont font(qreal pointSize, QFont::Weight weight = QFont::Normal);
[[nodiscard]] QColor accent(); // "AccentColor"
[[nodiscard]] QColor ink();
[[nodiscard]] QColor secondaryInk();
[[nodiscard]] QColor surface();
// The named line icon at a size, its ink replaced by the colour.
[[nodiscard]] QImage tintedIcon(const QString& name, QSize size, const QColor& color);
} // namespace ProjectsStyle
