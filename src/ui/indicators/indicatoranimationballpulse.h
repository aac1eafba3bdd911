#pragma once

#include "ui/indicators/indicatoranimationdelegate.h"

// Three dots in a row that shrink and grow one after the other.
class IndicatorAnimationBallPulse final : public IndicatorAnimationDelegate
{
public:
    void setUpAnimation(Layer& layer, QSizeF size, const QColor& color, double now) override;
};
