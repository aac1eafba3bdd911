#pragma once

#include <QElapsedTimer>
#include <QTimer>

// How long the event loop of the thread that makes it went without turning: a short timer
// notes the longest time between two of its ticks, from construction on.
class EventLoopGapMeter final
{
public:
    EventLoopGapMeter();

    // The gap still open counts too: work that held the loop until now has no tick after it.
    [[nodiscard]] qint64 longestGapMs() const;

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longestMs = 0;
};
