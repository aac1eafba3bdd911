#pragma once

#include "ui/indicators/indicatoranimationdelegate.h"

// Eight spokes on a circle that fade in turn.
class IndicatorAnimationLineSpinFadeLoader final : public IndicatorAnimationDelegate
{
public:
    void setUpAnimation(Layer& layer, QSizeF size, const QColor& color, double now) override;
};
