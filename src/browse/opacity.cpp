#include "browse/opacity.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

void setWidgetOpacity(QWidget* widget, qreal opacity)
{
    if (!widget)
        return;
    if (opacity >= 1.0) {
        widget->setGraphicsEffect(nullptr); // fully opaque draws fastest without an effect
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(qMax(0.0, opacity));
}

qreal widgetOpacity(const QWidget* widget)
{
    const auto* effect =
        widget ? qobject_cast<const QGraphicsOpacityEffect*>(widget->graphicsEffect()) : nullptr;
    return effect ? effect->opacity() : 1.0;
}
