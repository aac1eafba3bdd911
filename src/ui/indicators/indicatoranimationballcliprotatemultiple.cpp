#include "ui/indicators/indicatoranimationballcliprotatemultiple.h"

#include "platform/animation/animationgroup.h"
#include "platform/animation/layer.h"
#include "platform/animation/shapelayer.h"
#include "ui/indicators/indicatoranimationsupport.h"
#include "ui/indicators/indicatorshapelayer.h"

#include <numbers>

namespace {

// `turn` is +1 for a clockwise spin, -1 for an anticlockwise one.
void addArcs(Layer& layer, int code, double side, const QColor& color, double now, double turn)
{
    using namespace IndicatorSupport;
    constexpr double pi = std::numbers::pi;
    const TimingFunction e = TimingFunction::easeInEaseOut();
    AnimationGroup group;
    group.addAnimation(
        keyframes(QStringLiteral("transform.scale"), { 0, 0.5, 1 }, { 1.0, 0.6, 1.0 }, { e, e }));
    group.addAnimation(keyframes(QStringLiteral("transform.rotation.z"),
        { 0, 0.5, 1 },
        { 0.0, turn * pi, turn * 2 * pi },
        { e, e }));
    group.duration = 1.0;
    group.beginTime = now;
    makeRepeating(group);

    const QSizeF size(side, side);
    auto arcs = makeIndicatorShapeLayer(code, size, color);
    arcs->setFrame(QRectF(centredOrigin(layer, size), size));
    arcs->addAnimation(group, animationKey());
    layer.addSublayer(std::move(arcs));
}

} // namespace

void IndicatorAnimationBallClipRotateMultiple::setUpAnimation(
    Layer& layer, QSizeF size, const QColor& color, double now)
{
    addArcs(layer, 4, size.width(), color, now, 1.0);
    addArcs(layer, 3, size.width() / 2, color, now, -1.0);
}
