#include "ui/indicators/indicatoranimationcirclestrokespin.h"

#include "platform/animation/animationgroup.h"
#include "platform/animation/basicanimation.h"
#include "platform/animation/layer.h"
#include "platform/animation/shapelayer.h"
#include "ui/indicators/indicatoranimationsupport.h"
#include "ui/indicators/indicatorshapelayer.h"

#include <numbers>

namespace {

BasicAnimation strokeAnimation(const QString& keyPath, double duration)
{
    BasicAnimation animation(keyPath);
    animation.fromValue = 0.0;
    animation.toValue = 1.0;
    animation.duration = duration;
    animation.timingFunction = TimingFunction(0.4, 0.0, 0.2, 1.0);
    return animation;
}

} // namespace

void IndicatorAnimationCircleStrokeSpin::setUpAnimation(
    Layer& layer, QSizeF size, const QColor& color, double now)
{
    // Without a duration of its own the turn lasts the whole group.
    BasicAnimation turn(QStringLiteral("transform.rotation"));
    turn.byValue = double(float(2 * std::numbers::pi));
    turn.timingFunction = TimingFunction::linear();

    BasicAnimation tail = strokeAnimation(QStringLiteral("strokeStart"), 1.2);
    tail.beginTime = 0.5;

    AnimationGroup group;
    group.addAnimation(turn);
    group.addAnimation(strokeAnimation(QStringLiteral("strokeEnd"), 0.7));
    group.addAnimation(tail);
    group.duration = 1.7;
    group.fillMode = FillMode::forwards;
    group.beginTime = now;
    group.repeatCount = Animation::kRepeatForever;
    group.removedOnCompletion = false;

    auto ring = makeIndicatorShapeLayer(10, size, color);
    ring->setFrame(QRectF(IndicatorSupport::centredOrigin(layer, size), size));
    ring->addAnimation(group, IndicatorSupport::animationKey());
    layer.addSublayer(std::move(ring));
}
