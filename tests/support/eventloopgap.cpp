#include "support/eventloopgap.h"

#include <algorithm>

EventLoopGapMeter::EventLoopGapMeter()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        m_longestMs = std::max(m_longestMs, m_sinceTick.restart());
    });
    m_sinceTick.start();
    m_timer.start(10);
}

qint64 EventLoopGapMeter::longestGapMs() const
{
    return std::max(m_longestMs, m_sinceTick.elapsed());
}
