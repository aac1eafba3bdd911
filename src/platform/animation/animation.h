#pragma once

#include "platform/animation/timingfunction.h"

#include <limits>
#include <memory>
#include <optional>

struct LayerState;

// What an animation shows outside its active time.
enum class FillMode { removed, forwards, backwards, both };

// The timing every animation shares. Times are seconds in the parent's time space: the media
// clock for an animation on a layer, the group's eased local time for one inside a group.
// A layer copies what it is given, so one animation object can be set up, added, changed and
// added again.
class Animation
{
public:
    // A duration of 0 takes the enclosing group's duration, or this one at the top.
    static constexpr double kDefaultDuration = 0.25;
    static constexpr float kRepeatForever = std::numeric_limits<float>::infinity();

    virtual ~Animation();

    double beginTime = 0.0;
    double duration = 0.0;
    // 0 plays once; fractions play part of the last iteration.
    float repeatCount = 0.0f;
    FillMode fillMode = FillMode::removed;
    // Only meaningful for an animation on a layer; the members of a group ignore it.
    bool removedOnCompletion = true;
    // Eases each iteration's time; none is linear.
    std::optional<TimingFunction> timingFunction;

    [[nodiscard]] virtual std::unique_ptr<Animation> clone() const = 0;

    [[nodiscard]] double effectiveDuration(double inheritedDuration) const;
    // The whole active span: duration times repeat count (infinite for ever).
    [[nodiscard]] double activeDuration(double inheritedDuration) const;

    // The eased time within the current iteration, in [0, duration], at `parentTime`; nothing
    // when the animation has no effect then (before its begin, or after its end without a
    // fill).
    [[nodiscard]] std::optional<double> iterationTime(
        double parentTime, double inheritedDuration = kDefaultDuration) const;

    // Writes the animation's values at `parentTime` over `state`.
    void apply(
        LayerState& state, double parentTime, double inheritedDuration = kDefaultDuration) const;

protected:
    Animation() = default;
    Animation(const Animation&) = default;
    Animation& operator=(const Animation&) = default;

    // `time` is the eased iteration time, `duration` the effective one.
    virtual void applyAt(LayerState& state, double time, double duration) const = 0;
};
