#include "support/eventloopgap.h"

EventLoopGapMeter::EventLoopGapMeter()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        m_longestMs = std::max(m_longestMs, m_sinceTick.restart());
    });
    m_sinceTick.start();
    m_timer.start(10);
}
