#pragma once

#include "ui/indicators/indicatoranimationdelegate.h"

// Five dots that chase one another round a circle, swelling and shrinking.
class IndicatorAnimationBallRotateChase final : public IndicatorAnimationDelegate
{
public:
    void setUpAnimation(Layer& layer, QSizeF size, const QColor& color, double now) override;
};
