#pragma once

#include "ui/indicators/indicatoranimationdelegate.h"

// Rings that ripple outwards and fade, one after the other.
class IndicatorAnimationBallScaleRippleMultiple final : public IndicatorAnimationDelegate
{
public:
    void setUpAnimation(Layer& layer, QSizeF size, const QColor& color, double now) override;
};
