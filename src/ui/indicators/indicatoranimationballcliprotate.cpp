#include "ui/indicators/indicatoranimationballcliprotate.h"

#include "platform/animation/animationgroup.h"
#include "platform/animation/layer.h"
#include "platform/animation/shapelayer.h"
#include "ui/indicators/indicatoranimationsupport.h"
#include "ui/indicators/indicatorshapelayer.h"

#include <numbers>

void IndicatorAnimationBallClipRotate::setUpAnimation(
    Layer& layer, QSizeF size, const QColor& color, double now)
{
    using namespace IndicatorSupport;
    constexpr double pi = std::numbers::pi;
    AnimationGroup group;
    group.addAnimation(
        keyframes(QStringLiteral("transform.scale"), { 0, 0.5, 1 }, { 1.0, 0.6, 1.0 }));
    group.addAnimation(
        keyframes(QStringLiteral("transform.rotation.z"), { 0, 0.5, 1 }, { 0.0, pi, 2 * pi }));
    group.timingFunction = TimingFunction::linear();
    group.duration = 0.75;
    group.beginTime = now;
    makeRepeating(group);

    auto ring = makeIndicatorShapeLayer(5, size, color);
    ring->setFrame(QRectF(centredOrigin(layer, size), size));
    ring->addAnimation(group, animationKey());
    layer.addSublayer(std::move(ring));
}
