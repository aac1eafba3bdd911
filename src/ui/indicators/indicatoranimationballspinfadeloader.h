#pragma once

#include "ui/indicators/indicatoranimationdelegate.h"

// Eight dots on a circle that shrink and fade in turn.
class IndicatorAnimationBallSpinFadeLoader final : public IndicatorAnimationDelegate
{
public:
    void setUpAnimation(Layer& layer, QSizeF size, const QColor& color, double now) override;
};
