#include "ui/indicators/indicatoranimationsupport.h"

#include "platform/animation/layer.h"

#include <utility>

namespace IndicatorSupport {

QString animationKey()
{
    return QStringLiteral("animation");
}

QPointF centredOrigin(const Layer& host, QSizeF size)
{
    return { (host.size().width() - size.width()) / 2, (host.size().height() - size.height()) / 2 };
}

void makeRepeating(Animation& animation)
{
    animation.repeatCount = kRepeatCount;
    animation.removedOnCompletion = false;
}

KeyframeAnimation keyframes(const QString& keyPath,
    QList<double> keyTimes,
    QList<AnimationValue> values,
    QList<TimingFunction> timingFunctions,
    double duration)
{
    KeyframeAnimation animation(keyPath);
    animation.track =
        KeyframeTrack(std::move(keyTimes), std::move(values), std::move(timingFunctions));
    animation.duration = duration;
    return animation;
}

} // namespace IndicatorSupport
