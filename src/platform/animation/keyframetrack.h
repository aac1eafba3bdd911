#pragma once

#include "platform/animation/animationvalue.h"
#include "platform/animation/timingfunction.h"

#include <QList>

#include <optional>

// Values at key times over one iteration (progress 0 to 1). Between two keys the value is
// interpolated linearly after the segment's own timing function, if it has one. Before the
// first key time the first value holds, after the last key time the last.
class KeyframeTrack
{
public:
    KeyframeTrack() = default;
    // Key times that do not match the values one to one (or that decrease) are ignored and
    // the values are spread evenly, as the platform's keyframe animations do.
    KeyframeTrack(QList<double> keyTimes,
        QList<AnimationValue> values,
        QList<TimingFunction> timingFunctions = {});

    [[nodiscard]] const QList<double>& keyTimes() const { return m_keyTimes; }
    [[nodiscard]] const QList<AnimationValue>& values() const { return m_values; }
    [[nodiscard]] const QList<TimingFunction>& timingFunctions() const { return m_timings; }
    // The key times actually used for sampling.
    [[nodiscard]] QList<double> effectiveKeyTimes() const;

    // Nothing for a track without values.
    [[nodiscard]] std::optional<AnimationValue> valueAt(double progress) const;

private:
    [[nodiscard]] bool keyTimesUsable() const;

    QList<double> m_keyTimes;
    QList<AnimationValue> m_values;
    QList<TimingFunction> m_timings;
};
