#pragma once

#include "platform/widgets/widgetstyle.h"

class QPushButton;
class QWidget;

// The look shared by the editor's tool sheets: the app's shared face, palette and recoloured
// line icons, round icon buttons and the wide button of a sheet's main action.
namespace ToolSheetStyle {
using WidgetStyle::accent;
using WidgetStyle::font;
using WidgetStyle::ink;
using WidgetStyle::secondaryInk;
using WidgetStyle::separator;
using WidgetStyle::surface;
using WidgetStyle::tintedIcon;

[[nodiscard]] QColor screenBackground();

// A 40-point round button showing a line icon in the ink colour.
[[nodiscard]] QPushButton* roundIconButton(
    const QString& objectName, const QString& iconName, QWidget* parent);
// The rounded button of a sheet's main action, in the accent colour.
[[nodiscard]] QPushButton* primaryButton(
    const QString& objectName, const QString& title, QWidget* parent);
} // namespace ToolSheetStyle
