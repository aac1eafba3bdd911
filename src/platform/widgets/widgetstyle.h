#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

// The look the platform's own sheets share with the app's screens: the interface face, the
// ink, accent and surface colours and line icons recoloured to an ink. The editor's tool
// sheets and the projects screens take these pieces into their own style namespaces.
namespace WidgetStyle {
// The interface face at a size in points (logical pixels).
[[nodiscard]] QFont font(qreal pixelSize, QFont::Weight weight = QFont::Normal);
[[nodiscard]] QColor ink(); // titles and icons
[[nodiscard]] QColor secondaryInk(); // captions
[[nodiscard]] QColor accent(); // "AccentColor"
[[nodiscard]] QColor surface(); // button faces on a white panel
[[nodiscard]] QColor separator();
// The named line icon at a size, its ink replaced by the colour.
[[nodiscard]] QImage tintedIcon(const QString& name, QSize size, const QColor& color);
// A flat, full-width row button: an icon at the reading start, then the title.
[[nodiscard]] QPushButton* rowButton(
    const QString& objectName, const QString& iconName, const QString& title, QWidget* parent);
// The white, rounded card the sheets put their content on.
void styleCard(QWidget* card, const QString& objectName, int radius);
} // namespace WidgetStyle
