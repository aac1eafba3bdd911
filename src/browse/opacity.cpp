#include "browse/opacity.h"

#include "platform/ui/layereffect.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

#include <algorithm>

namespace {
constexpr qreal kLeastHittableAlpha = 0.01;
// Set while the widget lets clicks through only because it is unseen, so that a widget that
// never takes clicks keeps doing so when it shows again.
const char* const kPassesClicksKey = "opacityPassesClicks";

void followAlphaForClicks(QWidget* widget, qreal opacity)
{
    const bool unseen = opacity < kLeastHittableAlpha;
    const bool passedByUs = widget->property(kPassesClicksKey).toBool();
    if (unseen && !passedByUs && !widget->testAttribute(Qt::WA_TransparentForMouseEvents)) {
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        widget->setProperty(kPassesClicksKey, true);
    } else if (!unseen && passedByUs) {
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        widget->setProperty(kPassesClicksKey, QVariant());
    }
}
} // namespace

void setWidgetOpacity(QWidget* widget, qreal opacity)
{
    if (!widget)
        return;
    opacity = std::clamp<qreal>(opacity, 0, 1);
    followAlphaForClicks(widget, opacity);
    // A widget with a layer (rounded, bordered) fades with it and keeps its shape.
    if (LayerEffect* layer = LayerEffect::existing(widget)) {
        layer->setOpacity(opacity);
        return;
    }
    if (opacity >= 1.0) {
        widget->setGraphicsEffect(nullptr); // fully opaque draws fastest without an effect
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

qreal widgetOpacity(const QWidget* widget)
{
    if (const LayerEffect* layer = LayerEffect::existing(widget))
        return layer->opacity();
    const auto* effect =
        widget ? qobject_cast<const QGraphicsOpacityEffect*>(widget->graphicsEffect()) : nullptr;
    return effect ? effect->opacity() : 1.0;
}
