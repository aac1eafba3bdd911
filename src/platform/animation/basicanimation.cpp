#include "platform/animation/basicanimation.h"

#include "platform/animation/layerstate.h"

#include <utility>

BasicAnimation::BasicAnimation(QString path)
    : PropertyAnimation(std::move(path))
{ }

std::unique_ptr<Animation> BasicAnimation::clone() const
{
    return std::make_unique<BasicAnimation>(*this);
}

std::optional<BasicAnimation::Ends> BasicAnimation::ends(const AnimationValue& underneath) const
{
    if (fromValue && toValue)
        return Ends { *fromValue, *toValue };
    if (fromValue && byValue) {
        if (auto to = addValues(*fromValue, *byValue))
            return Ends { *fromValue, *to };
        return std::nullopt;
    }
    if (byValue && toValue) {
        if (auto from = subtractValues(*toValue, *byValue))
            return Ends { *from, *toValue };
        return std::nullopt;
    }
    if (fromValue)
        return Ends { *fromValue, underneath };
    if (toValue)
        return Ends { underneath, *toValue };
    if (byValue) {
        if (auto to = addValues(underneath, *byValue))
            return Ends { underneath, *to };
    }
    return std::nullopt;
}

void BasicAnimation::applyAt(LayerState& state, double time, double duration) const
{
    const auto underneath = state.value(keyPath);
    if (!underneath)
        return;
    const auto range = ends(*underneath);
    if (!range)
        return;
    if (const auto value = interpolateValues(range->from, range->to, time / duration))
        state.setValue(keyPath, *value);
}
