#include "platform/animation/animation.h"

#include <cmath>

Animation::~Animation() = default;

double Animation::effectiveDuration(double inheritedDuration) const
{
    return duration > 0.0 ? duration : inheritedDuration;
}

double Animation::activeDuration(double inheritedDuration) const
{
    const double repeats = repeatCount > 0.0f ? double(repeatCount) : 1.0;
    return effectiveDuration(inheritedDuration) * repeats;
}

std::optional<double> Animation::iterationTime(double parentTime, double inheritedDuration) const
{
    const double length = effectiveDuration(inheritedDuration);
    if (!(length > 0.0) || std::isnan(parentTime))
        return std::nullopt;
    const double local = parentTime - beginTime;
    const double active = activeDuration(inheritedDuration);
    double time = 0.0;
    if (local < 0.0) {
        if (fillMode != FillMode::backwards && fillMode != FillMode::both)
            return std::nullopt;
        time = 0.0;
    } else if (local >= active) {
        if (fillMode != FillMode::forwards && fillMode != FillMode::both)
            return std::nullopt;
        // The end of the last, possibly partial, iteration.
        const double rest = std::fmod(active, length);
        time = rest > 0.0 ? rest : length;
    } else {
        time = std::fmod(local, length);
    }
    if (timingFunction)
        time = timingFunction->valueAt(time / length) * length;
    return time;
}

void Animation::apply(LayerState& state, double parentTime, double inheritedDuration) const
{
    const double length = effectiveDuration(inheritedDuration);
    if (const auto time = iterationTime(parentTime, inheritedDuration))
        applyAt(state, *time, length);
}
