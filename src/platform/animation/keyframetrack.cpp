#include "platform/animation/keyframetrack.h"

#include <utility>

KeyframeTrack::KeyframeTrack(
    QList<double> keyTimes, QList<AnimationValue> values, QList<TimingFunction> timingFunctions)
    : m_keyTimes(std::move(keyTimes))
    , m_values(std::move(values))
    , m_timings(std::move(timingFunctions))
{ }

bool KeyframeTrack::keyTimesUsable() const
{
    if (m_keyTimes.size() != m_values.size())
        return false;
    for (qsizetype i = 1; i < m_keyTimes.size(); ++i) {
        if (m_keyTimes.at(i) < m_keyTimes.at(i - 1))
            return false;
    }
    return true;
}

QList<double> KeyframeTrack::effectiveKeyTimes() const
{
    if (keyTimesUsable())
        return m_keyTimes;
    QList<double> even;
    const qsizetype count = m_values.size();
    for (qsizetype i = 0; i < count; ++i)
        even.append(count > 1 ? double(i) / double(count - 1) : 0.0);
    return even;
}

std::optional<AnimationValue> KeyframeTrack::valueAt(double progress) const
{
    if (m_values.isEmpty())
        return std::nullopt;
    const QList<double> times = effectiveKeyTimes();
    if (m_values.size() == 1 || !(progress > times.first()))
        return m_values.first();
    if (progress >= times.last())
        return m_values.last();
    qsizetype segment = 0;
    while (segment + 2 < times.size() && progress >= times.at(segment + 1))
        ++segment;
    const double span = times.at(segment + 1) - times.at(segment);
    double local = span > 0.0 ? (progress - times.at(segment)) / span : 1.0;
    if (segment < m_timings.size())
        local = m_timings.at(segment).valueAt(local);
    return interpolateValues(m_values.at(segment), m_values.at(segment + 1), local);
}
