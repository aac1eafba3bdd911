#include "ui/indicators/indicatoranimationballrotatechase.h"

#include "platform/animation/animationgroup.h"
#include "platform/animation/basicanimation.h"
#include "platform/animation/layer.h"
#include "platform/animation/pathgeometry.h"
#include "platform/animation/shapelayer.h"
#include "ui/indicators/indicatoranimationsupport.h"
#include "ui/indicators/indicatorshapelayer.h"

#include <numbers>

namespace {

AnimationGroup chase(const Layer& host, double track, float rate, double now)
{
    using namespace IndicatorSupport;
    constexpr double pi = std::numbers::pi;
    constexpr double duration = 1.5;

    BasicAnimation scale(QStringLiteral("transform.scale"));
    scale.fromValue = double(1.0f - rate);
    scale.toValue = double(rate + 0.2f);
    scale.duration = duration;
    makeRepeating(scale);

    KeyframeAnimation position(QStringLiteral("position"));
    const QPointF centre(host.size().width() / 2, host.size().height() / 2);
    PathGeometry::appendArc(position.path, centre, track / 2, 3 * pi / 2, 7 * pi / 2, true);
    position.duration = duration;
    makeRepeating(position);

    AnimationGroup group;
    group.addAnimation(scale);
    group.addAnimation(position);
    group.duration = duration;
    group.timingFunction = TimingFunction(0.5, double(rate + 0.15f), 0.25, 1.0);
    group.beginTime = now;
    makeRepeating(group);
    return group;
}

} // namespace

void IndicatorAnimationBallRotateChase::setUpAnimation(
    Layer& layer, QSizeF size, const QColor& color, double now)
{
    const double dot = size.width() / 5;
    const double track = size.width() - dot;
    for (int i = 0; i < 5; ++i) {
        const float rate = float(i) / 5.0f;
        auto circle = makeIndicatorShapeLayer(0, QSizeF(dot, dot), color);
        circle->addAnimation(chase(layer, track, rate, now), IndicatorSupport::animationKey());
        layer.addSublayer(std::move(circle));
    }
}
