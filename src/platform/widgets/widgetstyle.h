#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

// The look the platform's own sheets share with every screen of the app: the interface face,
// the ink, accent and surface colours, line icons recoloured to an ink, the round header
// buttons and placement at the reading start. The screens' own styles take these pieces into
// their namespaces and add what is theirs alone.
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
// The side of a round header button: 44 points on a phone, 56 on a pad.
[[nodiscard]] int headerButtonSide();
// A round header button showing a line icon.
[[nodiscard]] QPushButton* iconButton(const QString& objectName,
    const QString& iconName,
    QWidget* parent,
    const QColor& background = surface());
// A round header button whose icon points along the reading direction (a shuffle's arrows):
// mirrored in a right-to-left layout.
[[nodiscard]] QPushButton* readingIconButton(const QString& objectName,
    const QString& iconName,
    QWidget* parent,
    const QColor& background = surface());
// The header's back button: its chevron points to the reading start, so it is mirrored in a
// right-to-left layout.
[[nodiscard]] QPushButton* backButton(const QString& objectName, QWidget* parent);
// Text alignment at the reading start of the widget's layout, whatever the script of the
// text (a Latin name in a right-to-left interface still starts at the right).
[[nodiscard]] Qt::Alignment leading(const QWidget* widget);
// Places a child by its left-to-right frame, mirrored inside its parent when the parent lays
// out right to left.
void place(QWidget* child, const QRect& leftToRightFrame);
// A flat, full-width row button: an icon at the reading start, then the title.
[[nodiscard]] QPushButton* rowButton(
    const QString& objectName, const QString& iconName, const QString& title, QWidget* parent);
// The white, rounded card the sheets put their content on.
void styleCard(QWidget* card, const QString& objectName, int radius);
} // namespace WidgetStyle
