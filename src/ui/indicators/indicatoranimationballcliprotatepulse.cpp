#include "ui/indicators/indicatoranimationballcliprotatepulse.h"

#include "platform/animation/animationgroup.h"
#include "platform/animation/layer.h"
#include "platform/animation/shapelayer.h"
#include "ui/indicators/indicatoranimationsupport.h"
#include "ui/indicators/indicatorshapelayer.h"

#include <numbers>

namespace {

void addBall(Layer& layer, QSizeF size, const QColor& color, double now, const TimingFunction& p)
{
    using namespace IndicatorSupport;
    KeyframeAnimation pulse = keyframes(
        QStringLiteral("transform.scale"), { 0, 0.3, 1 }, { 1.0, 0.3, 1.0 }, { p, p }, 1.0);
    pulse.beginTime = now;
    makeRepeating(pulse);

    const QSizeF ballSize(size.width() / 2, size.width() / 2);
    auto ball = makeIndicatorShapeLayer(0, ballSize, color);
    ball->setFrame(QRectF(centredOrigin(layer, ballSize), ballSize));
    ball->addAnimation(pulse, animationKey());
    layer.addSublayer(std::move(ball));
}

void addRing(Layer& layer, QSizeF size, const QColor& color, double now, const TimingFunction& p)
{
    using namespace IndicatorSupport;
    constexpr double pi = std::numbers::pi;
    AnimationGroup group;
    group.addAnimation(
        keyframes(QStringLiteral("transform.scale"), { 0, 0.5, 1 }, { 1.0, 0.6, 1.0 }, { p, p }));
    group.addAnimation(keyframes(
        QStringLiteral("transform.rotation.z"), { 0, 0.5, 1 }, { 0.0, pi, 2 * pi }, { p, p }));
    group.duration = 1.0;
    group.beginTime = now;
    makeRepeating(group);

    auto ring = makeIndicatorShapeLayer(3, size, color);
    ring->setFrame(QRectF(centredOrigin(layer, size), size));
    ring->addAnimation(group, animationKey());
    layer.addSublayer(std::move(ring));
}

} // namespace

void IndicatorAnimationBallClipRotatePulse::setUpAnimation(
    Layer& layer, QSizeF size, const QColor& color, double now)
{
    const TimingFunction p(0.09, 0.57, 0.49, 0.9);
    addBall(layer, size, color, now, p);
    addRing(layer, size, color, now, p);
}
