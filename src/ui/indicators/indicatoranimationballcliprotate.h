#pragma once

#include "ui/indicators/indicatoranimationdelegate.h"

// A ring open at the top that spins while it breathes.
class IndicatorAnimationBallClipRotate final : public IndicatorAnimationDelegate
{
public:
    void setUpAnimation(Layer& layer, QSizeF size, const QColor& color, double now) override;
};
