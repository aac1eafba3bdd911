#pragma once

#include "platform/widgets/widgetstyle.h"

#include <QFont>
#include <QString>

class QPushButton;
class QWidget;

// The look of the settings screens: the app's shared face, palette, header buttons and
// placement, and what only these screens use (phrase-aware wrapping, the Avenir titles and the
// wide button of a screen's main action).
namespace SettingsStyle {
using WidgetStyle::accent;
using WidgetStyle::backButton;
using WidgetStyle::font;
using WidgetStyle::headerButtonSide;
using WidgetStyle::iconButton;
using WidgetStyle::ink;
using WidgetStyle::leading;
using WidgetStyle::place;
using WidgetStyle::secondaryInk;
using WidgetStyle::separator;
using WidgetStyle::surface;
using WidgetStyle::tintedIcon;

// A text as it should wrap in the interface language (Japanese between phrases).
[[nodiscard]] QString displayText(const QString& text);
// "Avenir-Medium" where it is installed, else the interface face's medium weight.
[[nodiscard]] QFont avenirMedium(qreal pointSize);
// The wide, rounded button of a screen's main action.
[[nodiscard]] QPushButton* primaryButton(const QString& objectName, QWidget* parent);
} // namespace SettingsStyle
