#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

// The look shared by the settings screens: one type family, the app's palette and the round
// icon buttons of their headers.
namespace SettingsStyle {
// A text as it should wrap in the interface language (Japanese between phrases).
[[nodiscard]] QString displayText(const QString& text);
// The interface face at a size in points.
[[nodiscard]] QFont font(qreal pointSize, QFont::Weight weight = QFont::Normal);
// "Avenir-Medium" where it is installed, else the interface face's medium weight.
[[nodiscard]] QFont avenirMedium(qreal pointSize);

[[nodiscard]] QColor accent();
[[nodiscard]] QColor ink(); // titles and icons
[[nodiscard]] QColor secondaryInk(); // body text
[[nodiscard]] QColor surface(); // cards on the white background
[[nodiscard]] QColor separator();

// The named icon at a size, its single ink recoloured (line icons only).
[[nodiscard]] QImage tintedIcon(const QString& name, QSize size, const QColor& color);
// The side of a round header button: 44 points on a phone, 56 on a pad.
[[nodiscard]] int headerButtonSide();
// A round header button showing a line icon.
[[nodiscard]] QPushButton* iconButton(const QString& objectName,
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
// The wide, rounded button of a screen's main action.
[[nodiscard]] QPushButton* primaryButton(const QString& objectName, QWidget* parent);
} // namespace SettingsStyle
