#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

// The look the platform's own sheets share with the app: the interface face, the ink and
// accent colours and line icons recoloured to an ink.
namespace WidgetStyle {
[[nodiscard]] QFont font(qreal pixelSize, QFont::Weight weight = QFont::Normal);
[[nodiscard]] QColor ink();
[[nodiscard]] QColor secondaryInk();
[[nodiscard]] QColor accent();
[[nodiscard]] QColor separator();
// The named line icon at a size, its ink replaced by the colour.
[[nodiscard]] QImage tintedIcon(const QString& name, QSize size, const QColor& color);
// A flat, full-width row button: an icon at the reading start, then the title.
[[nodiscard]] QPushButton* rowButton(
    const QString& objectName, const QString& iconName, const QString& title, QWidget* parent);
// The white, rounded card the sheets put their content on.
void styleCard(QWidget* card, const QString& objectName, int radius);
} // namespace WidgetStyle
