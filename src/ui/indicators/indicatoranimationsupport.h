#pragma once

#include "platform/animation/animationvalue.h"
#include "platform/animation/keyframeanimation.h"
#include "platform/animation/timingfunction.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <limits>

class Animation;
class Layer;

// What the indicator animations share.
namespace IndicatorSupport {

// "Forever" as the indicators have always counted it: the largest finite single-precision
// number of repeats.
inline constexpr float kRepeatCount = std::numeric_limits<float>::max();

// The key every outermost indicator animation is added under.
[[nodiscard]] QString animationKey();

// The top-left corner of `size` centred in the host's bounds.
[[nodiscard]] QPointF centredOrigin(const Layer& host, QSizeF size);

// Makes an outermost animation loop and stay on its layer.
void makeRepeating(Animation& animation);

[[nodiscard]] KeyframeAnimation keyframes(const QString& keyPath,
    QList<double> keyTimes,
    QList<AnimationValue> values,
    QList<TimingFunction> timingFunctions = {},
    double duration = 0.0);

} // namespace IndicatorSupport
