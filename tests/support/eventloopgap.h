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
    // The longest the thread spent working between two ticks, in its own processor time:
    // unlike a gap, it does not grow while a loaded machine keeps the thread waiting for a
    // core, so it can be held to what a turn may take. Asked on the meter's thread.
    [[nodiscard]] qint64 longestBusyMs() const
    {
        return std::max(m_longestBusyMs, threadTimeMs() - m_threadTimeAtTickMs);
    }

private:
    [[nodiscard]] static qint64 threadTimeMs();

    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longestMs = 0;
    qint64 m_threadTimeAtTickMs = 0;
    qint64 m_longestBusyMs = 0;
};
