#pragma once

#include "ui/indicators/indicatoranimationdelegate.h"

// A pulsing ball inside two spinning quarter arcs.
class IndicatorAnimationBallClipRotatePulse final : public IndicatorAnimationDelegate
{
public:
    void setUpAnimation(Layer& layer, QSizeF size, const QColor& color, double now) override;
};
