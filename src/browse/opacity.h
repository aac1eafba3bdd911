#pragma once

#include <QtGlobal>

class QWidget;

// A widget's alpha, the way a layer's opacity works: 1 draws it as it is, 0 leaves it unseen
// but in place (and still taking input, as on the platform).
void setWidgetOpacity(QWidget* widget, qreal opacity);
[[nodiscard]] qreal widgetOpacity(const QWidget* widget);
