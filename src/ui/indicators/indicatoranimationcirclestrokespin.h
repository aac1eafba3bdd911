#pragma once

#include "ui/indicators/indicatoranimationdelegate.h"

// A spinning arc whose ends run after each other round the circle.
class IndicatorAnimationCircleStrokeSpin final : public IndicatorAnimationDelegate
{
public:
    void setUpAnimation(Layer& layer, QSizeF size, const QColor& color, double now) override;
};
