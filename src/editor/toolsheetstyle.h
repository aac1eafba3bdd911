#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

// The look shared by the editor's tool sheets: the interface face, the app's palette, round
// icon buttons and the wide button of a sheet's main action.
namespace ToolSheetStyle {
// The interface face at a size in points (logical pixels).
[[nodiscard]] QFont font(qreal pointSize, QFont::Weight weight = QFont::Normal);

[[nodiscard]] QColor accent();
[[nodiscard]] QColor ink(); // titles and icons
[[nodiscard]] QColor secondaryInk(); // captions
[[nodiscard]] QColor surface(); // button faces on the white panel
[[nodiscard]] QColor separator();
[[nodiscard]] QColor screenBackground();

// The named line icon at a size, its ink recoloured.
[[nodiscard]] QImage tintedIcon(const QString& name, QSize size, const QColor& color);
// A 40-point round button showing a line icon in the ink colour.
[[nodiscard]] QPushButton* roundIconButton(
    const QString& objectName, const QString& iconName, QWidget* parent);
// The rounded button of a sheet's main action, in the accent colour.
[[nodiscard]] QPushButton* primaryButton(
    const QString& objectName, const QString& title, QWidget* parent);
} // namespace ToolSheetStyle
