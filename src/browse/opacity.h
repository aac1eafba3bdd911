#pragma once

#include <QtGlobal>

class QWidget;

// A widget's alpha, the way a layer's opacity works: 1 draws it as it is, 0 leaves it unseen
// but in place. Like a view on the platform, a widget below an alpha of 0.01 takes no clicks:
// they reach what lies beneath it.
void setWidgetOpacity(QWidget* widget, qreal opacity);
[[nodiscard]] qreal widgetOpacity(const QWidget* widget);
