#include "support/eventloopgap.h"

#include <ctime>

EventLoopGapMeter::EventLoopGapMeter()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        m_longestMs = std::max(m_longestMs, m_sinceTick.restart());
        const qint64 threadTime = threadTimeMs();
        m_longestBusyMs = std::max(m_longestBusyMs, threadTime - m_threadTimeAtTickMs);
        m_threadTimeAtTickMs = threadTime;
    });
    m_sinceTick.start();
    m_threadTimeAtTickMs = threadTimeMs();
    m_timer.start(10);
}

qint64 EventLoopGapMeter::threadTimeMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}
