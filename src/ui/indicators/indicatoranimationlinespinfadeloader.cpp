#include "ui/indicators/indicatoranimationlinespinfadeloader.h"

#include "platform/animation/layer.h"
#include "platform/animation/shapelayer.h"
#include "ui/indicators/indicatoranimationsupport.h"
#include "ui/indicators/indicatorshapelayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void IndicatorAnimationLineSpinFadeLoader::setUpAnimation(
    Layer& layer, QSizeF size, const QColor& color, double now)
{
    using namespace IndicatorSupport;
    constexpr double pi = std::numbers::pi;
    const double lineWidth = (size.width() - 8) / 5;
    const double lineHeight = (size.height() - 4) / 3;
    // Each line turns inside a square cell, so the cell fits it in any direction.
    const double cell = std::max(lineWidth, lineHeight);
    const QPointF origin = centredOrigin(layer, size);
    const double reach = size.width() / 2 - cell / 2;
    const TimingFunction e = TimingFunction::easeInEaseOut();

    KeyframeAnimation fade =
        keyframes(QStringLiteral("opacity"), { 0, 0.5, 1 }, { 1.0, 0.3, 1.0 }, { e, e }, 1.2);
    makeRepeating(fade);

    for (int i = 0; i < 8; ++i) {
        const double angle = i * pi / 4;
        auto holder = std::make_unique<Layer>();
        holder->setFrame(QRectF(origin.x() + reach * (std::cos(angle) + 1),
            origin.y() + reach * (std::sin(angle) + 1),
            cell,
            cell));
        holder->setSublayerRotation(angle + pi / 2);

        auto line = makeIndicatorShapeLayer(8, QSizeF(lineWidth, lineHeight), color);
        line->setFrame(
            QRectF((cell - lineWidth) / 2, (cell - lineHeight) / 2, lineWidth, lineHeight));
        holder->addSublayer(std::move(line));

        fade.beginTime = now + (i + 1) * 0.12;
        holder->addAnimation(fade, animationKey());
        layer.addSublayer(std::move(holder));
    }
}
