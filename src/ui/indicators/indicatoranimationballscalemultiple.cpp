#include "ui/indicators/indicatoranimationballscalemultiple.h"

#include "platform/animation/animationgroup.h"
#include "platform/animation/basicanimation.h"
#include "platform/animation/layer.h"
#include "platform/animation/shapelayer.h"
#include "ui/indicators/indicatoranimationsupport.h"
#include "ui/indicators/indicatorshapelayer.h"

void IndicatorAnimationBallScaleMultiple::setUpAnimation(
    Layer& layer, QSizeF size, const QColor& color, double now)
{
    using namespace IndicatorSupport;
    constexpr double beginOffsets[] = { 0, 0.2, 0.4 };
    BasicAnimation scale(QStringLiteral("transform.scale"));
    scale.fromValue = 0.0;
    scale.toValue = 1.0;
    scale.duration = 1;

    AnimationGroup group;
    group.addAnimation(scale);
    group.addAnimation(
        keyframes(QStringLiteral("opacity"), { 0, 0.05, 1 }, { 0.0, 1.0, 0.0 }, {}, 1));
    group.timingFunction = TimingFunction::linear();
    group.duration = 1;
    makeRepeating(group);

    for (double offset : beginOffsets) {
        auto disc = makeIndicatorShapeLayer(0, size, color);
        disc->setFrame(QRectF(centredOrigin(layer, size), size));
        // Hidden until its turn comes.
        disc->setOpacity(0);
        group.beginTime = now + offset;
        disc->addAnimation(group, animationKey());
        layer.addSublayer(std::move(disc));
    }
}
