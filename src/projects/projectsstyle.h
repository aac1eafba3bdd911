#pragma once

#include "platform/widgets/widgetstyle.h"

// The look of the export sheet and the projects screen: the app's shared face, palette and
// recoloured line icons (the interface face stands in for the design's "Switzer").
namespace ProjectsStyle {
using WidgetStyle::accent;
using WidgetStyle::font;
using WidgetStyle::ink;
using WidgetStyle::secondaryInk;
using WidgetStyle::surface;
using WidgetStyle::tintedIcon;
} // namespace ProjectsStyle
