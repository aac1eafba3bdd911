#include "ui/indicators/indicatoranimationballpulse.h"

#include "platform/animation/layer.h"
#include "platform/animation/shapelayer.h"
#include "ui/indicators/indicatoranimationsupport.h"
#include "ui/indicators/indicatorshapelayer.h"

void IndicatorAnimationBallPulse::setUpAnimation(
    Layer& layer, QSizeF size, const QColor& color, double now)
{
    using namespace IndicatorSupport;
    constexpr double spacing = 2;
    constexpr double beginOffsets[] = { 0.12, 0.24, 0.36 };
    const double dot = (size.width() - 2 * spacing) / 3;
    const QPointF origin = centredOrigin(layer, size);
    const TimingFunction overshoot(0.2, 0.68, 0.18, 1.08);

    KeyframeAnimation animation = keyframes(QStringLiteral("transform.scale"),
        { 0, 0.3, 1 },
        { 1.0, 0.3, 1.0 },
        { overshoot, overshoot });
    animation.duration = 0.75;
    makeRepeating(animation);

    for (int i = 0; i < 3; ++i) {
        auto circle = makeIndicatorShapeLayer(0, QSizeF(dot, dot), color);
        circle->setFrame(
            QRectF(origin.x() + i * (dot + spacing), (layer.size().height() - dot) / 2, dot, dot));
        animation.beginTime = now + beginOffsets[i];
        circle->addAnimation(animation, animationKey());
        layer.addSublayer(std::move(circle));
    }
}
