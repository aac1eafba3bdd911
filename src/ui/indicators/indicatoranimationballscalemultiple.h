#pragma once

#include "ui/indicators/indicatoranimationdelegate.h"

// Discs that swell from nothing and fade, one after the other.
class IndicatorAnimationBallScaleMultiple final : public IndicatorAnimationDelegate
{
public:
    void setUpAnimation(Layer& layer, QSizeF size, const QColor& color, double now) override;
};
