#pragma once

#include "ui/indicators/indicatoranimationdelegate.h"

// Two pairs of quarter arcs spinning against each other.
class IndicatorAnimationBallClipRotateMultiple final : public IndicatorAnimationDelegate
{
public:
    void setUpAnimation(Layer& layer, QSizeF size, const QColor& color, double now) override;
};
