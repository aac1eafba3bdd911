#pragma once

// The export's drawing on one thread that lives as long as the program, as the app's worker
// draws every export. Until the drawing has that thread of its own it runs on Qt's pool, which
// is cut to a single thread that never ends.

#include <QThreadPool>

namespace bench {

// From here on every pooled job, the export's drawing among them, runs on that one thread.
inline void drawOnOneLongLivedThread()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->maxThreadCount() == 1)
        return;
    pool->waitForDone(); // the threads that ran earlier jobs end
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
}

} // namespace bench
