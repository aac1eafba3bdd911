#pragma once

#include <QString>

class QPushButton;
class QWidget;

// The look shared by the app's own dialogs (crop, camera): a white card, a title, and a row
// of rounded buttons of which the main one is filled with the accent colour.
namespace DialogStyle {
void applyCard(QWidget* dialog);
[[nodiscard]] QPushButton* mainButton(
    const QString& objectName, const QString& text, QWidget* parent);
[[nodiscard]] QPushButton* plainButton(
    const QString& objectName, const QString& text, QWidget* parent);
} // namespace DialogStyle
