#include "platform/jobqueue.h"

#include "platform/workerfontcache.h"

#include <QCoreApplication>
#include <QThread>

JobQueue& JobQueue::shared()
{
    static JobQueue* const instance = new JobQueue; // lives as long as the process, as its thread
    return *instance;
}

JobQueue::JobQueue()
{
    WorkerFontCache::followFontDatabase(*this);
    m_thread = QThread::create([this] { runJobs(); });
    m_thread->setObjectName(QStringLiteral("Quillory jobs"));
    m_thread->start();
    // Jobs draw text and pictures, which needs the application: quitting waits for them while
    // it is still whole. The event loop's end comes first; the application's destructor covers
    // a program that ends without it.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { shared().finish(); });
        qAddPostRoutine([] { shared().finish(); });
    }
}

bool JobQueue::run(std::function<void()> job)
{
    QMutexLocker lock(&m_mutex);
    if (m_finishing)
        return false;
    m_jobs.push_back(std::move(job));
    ++m_taken;
    m_jobArrived.wakeOne();
    return true;
}

bool JobQueue::runWhenIdle(std::function<void()> job)
{
    QMutexLocker lock(&m_mutex);
    if (m_finishing)
        return false;
    m_idleJobs.push_back(std::move(job));
    m_jobArrived.wakeOne();
    return true;
}

void JobQueue::runJobs()
{
    for (;;) {
        std::function<void()> job;
        bool idle = false;
        {
            QMutexLocker lock(&m_mutex);
            while (m_jobs.empty() && m_idleJobs.empty())
                m_jobArrived.wait(&m_mutex);
            std::deque<std::function<void()>>& from = m_jobs.empty() ? m_idleJobs : m_jobs;
            idle = &from == &m_idleJobs;
            job = std::move(from.front());
            from.pop_front();
            m_idleRunning = idle;
        }
        job();
        job = nullptr; // what the job holds goes before it counts as run
        QMutexLocker lock(&m_mutex);
        if (idle)
            m_idleRunning = false;
        else
            --m_taken;
        if (m_taken == 0 && !m_idleRunning)
            m_allRun.wakeAll();
    }
}

bool JobQueue::isBusy() const
{
    QMutexLocker lock(&m_mutex);
    return m_taken > 0;
}

void JobQueue::afterPending(QObject* context, std::function<void()> then)
{
    const QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    auto answer = [guard, guarded, then = std::move(then)] {
        MainQueue::async([guard, guarded, then] {
            if (then && (!guarded || guard))
                then();
        });
    };
    if (isFinishing())
        return;
    if (!isBusy()) {
        answer();
        return;
    }
    run(std::move(answer));
}

void JobQueue::finish()
{
    std::deque<std::function<void()>> dropped;
    QMutexLocker lock(&m_mutex);
    m_finishing = true;
    dropped.swap(m_idleJobs);
    if (isWorkerThread())
        return; // a job cannot wait for itself
    // One that has begun may be drawing, which needs the application: it ends first.
    while (m_taken > 0 || m_idleRunning)
        m_allRun.wait(&m_mutex);
}

bool JobQueue::isFinishing() const
{
    QMutexLocker lock(&m_mutex);
    return m_finishing;
}

void JobQueue::resumeForTests()
{
    QMutexLocker lock(&m_mutex);
    m_finishing = false;
}

bool JobQueue::isWorkerThread() const
{
    return QThread::currentThread() == m_thread;
}
