#include "ui/indicators/indicatoranimationballscaleripplemultiple.h"

#include "platform/animation/animationgroup.h"
#include "platform/animation/layer.h"
#include "platform/animation/shapelayer.h"
#include "ui/indicators/indicatoranimationsupport.h"
#include "ui/indicators/indicatorshapelayer.h"

void IndicatorAnimationBallScaleRippleMultiple::setUpAnimation(
    Layer& layer, QSizeF size, const QColor& color, double now)
{
    using namespace IndicatorSupport;
    constexpr double duration = 1.25;
    constexpr double beginOffsets[] = { 0, 0.2, 0.4 };
    const TimingFunction q(0.21, 0.53, 0.56, 0.8);

    KeyframeAnimation scale =
        keyframes(QStringLiteral("transform.scale"), { 0, 0.7 }, { 0.0, 1.0 }, {}, duration);
    scale.timingFunction = q;
    AnimationGroup group;
    group.addAnimation(scale);
    group.addAnimation(
        keyframes(QStringLiteral("opacity"), { 0, 0.7, 1 }, { 1.0, 0.7, 0.0 }, { q, q }, duration));
    group.duration = duration;
    makeRepeating(group);

    for (double offset : beginOffsets) {
        auto ring = makeIndicatorShapeLayer(2, size, color);
        ring->setFrame(QRectF(centredOrigin(layer, size), size));
        group.beginTime = now + offset;
        ring->addAnimation(group, animationKey());
        layer.addSublayer(std::move(ring));
    }
}
