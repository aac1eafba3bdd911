#include "ui/indicators/indicatoranimationballspinfadeloader.h"

#include "platform/animation/animationgroup.h"
#include "platform/animation/layer.h"
#include "platform/animation/shapelayer.h"
#include "ui/indicators/indicatoranimationsupport.h"
#include "ui/indicators/indicatorshapelayer.h"

#include <cmath>
#include <numbers>

void IndicatorAnimationBallSpinFadeLoader::setUpAnimation(
    Layer& layer, QSizeF size, const QColor& color, double now)
{
    using namespace IndicatorSupport;
    constexpr double pi = std::numbers::pi;
    const double w = size.width();
    const double dot = (w + 8) / 5; // the dots overlap by 2 on each side
    const QPointF origin = centredOrigin(layer, size);
    const double reach = w / 2 - dot / 2;

    AnimationGroup group;
    group.addAnimation(
        keyframes(QStringLiteral("transform.scale"), { 0, 0.5, 1 }, { 1.0, 0.4, 1.0 }, {}, 1));
    group.addAnimation(
        keyframes(QStringLiteral("opacity"), { 0, 0.5, 1 }, { 1.0, 0.3, 1.0 }, {}, 1));
    group.timingFunction = TimingFunction::linear();
    group.duration = 1;
    makeRepeating(group);

    for (int i = 0; i < 8; ++i) {
        const double angle = i * pi / 4;
        auto disc = makeIndicatorShapeLayer(0, QSizeF(dot, dot), color);
        disc->setFrame(QRectF(origin.x() + reach * (std::cos(angle) + 1),
            origin.y() + reach * (std::sin(angle) + 1),
            dot,
            dot));
        group.beginTime = now + i * 0.12;
        disc->addAnimation(group, animationKey());
        layer.addSublayer(std::move(disc));
    }
}
