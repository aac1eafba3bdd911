#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class QPushButton;
class QWidget;

// The round icon buttons of the editor's bars: black when enabled, light grey when not.
namespace EditorButtons {
inline constexpr int kSide = 40;
inline constexpr int kIconSide = 22;

// The named icon filled with one colour (our icons are drawn in one colour).
[[nodiscard]] QImage tinted(const QString& iconName, const QColor& color, int side);
// Whether the icon points along the reading direction (back, undo, redo), and so is mirrored
// where the button lays out right to left.
enum class IconDirection { Fixed, Reading };

// A flat round button with the icon.
[[nodiscard]] QPushButton* iconButton(QWidget* parent,
    const QString& objectName,
    const QString& iconName,
    IconDirection direction = IconDirection::Fixed);
// A filled round button in the accent colour with a white icon.
[[nodiscard]] QPushButton* accentButton(
    QWidget* parent, const QString& objectName, const QString& iconName);
} // namespace EditorButtons
