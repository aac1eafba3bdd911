#pragma once

#include "platform/jobqueue.h"

#include <QSemaphore>

#include <memory>

// Keeps the app's worker busy until released (or until it goes), so that the work asked of it
// meanwhile is under way for as long as a test needs: it waits behind this job.
class HeldWorker
{
public:
    HeldWorker()
    {
        JobQueue::shared().run([gate = m_gate] { gate->acquire(); });
    }
    ~HeldWorker() { release(); }
    HeldWorker(const HeldWorker&) = delete;
    HeldWorker& operator=(const HeldWorker&) = delete;

    void release()
    {
        if (!m_released)
            m_gate->release();
        m_released = true;
    }

private:
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
    bool m_released = false;
};
