#pragma once

#include "platform/animation/keyframetrack.h"
#include "platform/animation/propertyanimation.h"

#include <QPainterPath>

// Steps through a track of key times and values over each iteration, or, for a point key
// path given a path, moves along that path at an even pace (its length divided evenly over
// the iteration).
class KeyframeAnimation final : public PropertyAnimation
{
public:
    KeyframeAnimation() = default;
    explicit KeyframeAnimation(QString path);

    KeyframeTrack track;
    // When not empty, it is followed instead of the track.
    QPainterPath path;

    [[nodiscard]] std::unique_ptr<Animation> clone() const override;

protected:
    void applyAt(LayerState& state, double time, double duration) const override;
};
