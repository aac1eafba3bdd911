#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

// How long the event loop of the thread that makes it went without turning: a short timer
// notes the longest time between two of its ticks, from construction on. The time since the
// last tick counts too, so a stall just before the question is not missed.
class EventLoopGapMeter final
{
public:
    EventLoopGapMeter();

    [[nodiscard]] qint64 longestGapMs() const
    {
        return std::max(m_longestMs, m_sinceTick.elapsed());
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longestMs = 0;
};
