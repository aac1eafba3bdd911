#include "platform/animation/keyframeanimation.h"

#include "platform/animation/layerstate.h"
#include "platform/animation/pathgeometry.h"

#include <algorithm>
#include <utility>

KeyframeAnimation::KeyframeAnimation(QString keyPathName)
    : PropertyAnimation(std::move(keyPathName))
{ }

std::unique_ptr<Animation> KeyframeAnimation::clone() const
{
    return std::make_unique<KeyframeAnimation>(*this);
}

void KeyframeAnimation::applyAt(LayerState& state, double time, double duration) const
{
    const double progress = std::clamp(time / duration, 0.0, 1.0);
    if (!path.isEmpty()) {
        state.setValue(
            keyPath, AnimationValue(PathGeometry::pointAtLengthFraction(path, progress)));
        return;
    }
    if (const auto value = track.valueAt(progress))
        state.setValue(keyPath, *value);
}
