#pragma once

#include <QColor>
#include <QSizeF>

class Layer;

// One indicator animation: fills a host layer with its shape sublayers and their repeating
// animations. `size` is centred in the host's bounds; `now` is the media time the animations
// count their begin times from (read once by the caller).
class IndicatorAnimationDelegate
{
public:
    virtual ~IndicatorAnimationDelegate() = default;
    virtual void setUpAnimation(Layer& layer, QSizeF size, const QColor& color, double now) = 0;

protected:
    IndicatorAnimationDelegate() = default;
    IndicatorAnimationDelegate(const IndicatorAnimationDelegate&) = default;
    IndicatorAnimationDelegate& operator=(const IndicatorAnimationDelegate&) = default;
};
