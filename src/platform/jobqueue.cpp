/*
 * Runs the app's single worker thread. run() and runWhenIdle() append to two deques under one
 * mutex and wake the thread, and runJobs() always takes a waiting run() job before an idle one.
 * m_taken counts run() jobs waiting or running, and m_idleRunning marks an idle job under way;
 * allEnded() combines the two. When allEnded() turns true, the loop wakes finish() and calls the
 * answers left by finishThen(). Once m_finishing is set, later run() calls refuse, and
 * finishAtQuit() waits up to quitBound() before ending the process if a job is still left.
 */
#include "platform/jobqueue.h"

#include "platform/log.h"
#include "platform/workerfontcache.h"

#include <QCoreApplication>
#include <QThread>

#include <unistd.h>

namespace {
QString nameOrDefault(const QString& name, const char* fallback)
{
    return name.isEmpty() ? QString::fromLatin1(fallback) : name;
}

// `then` posted to the main thread when called, from any thread; dropped once `context` is gone.
std::function<void()> laterOnMain(QObject* context, std::function<void()> then)
{
    // `guarded` records whether a context was given at all: with no context, `then` always runs;
    // with a context that has since been destroyed, it is dropped.
    const QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    return [guard, guarded, then = std::move(then)] {
        MainQueue::async([guard, guarded, then] {
            if (then && (!guarded || guard))
                then();
        });
    };
}
} // namespace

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
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { shared().finishAtQuit(); });
        qAddPostRoutine([] { shared().finishAtQuit(); });
    }
}

bool JobQueue::run(std::function<void()> job, const QString& name)
{
    QMutexLocker lock(&m_mutex);
    if (m_finishing)
        return false;
    m_jobs.push_back({ std::move(job), nameOrDefault(name, "a job") });
    // The job is counted under the lock, so isBusy() and finish() see it before the worker picks
    // it up.
    ++m_taken;
    m_jobArrived.wakeOne();
    return true;
}

bool JobQueue::runWhenIdle(std::function<void()> job)
{
    QMutexLocker lock(&m_mutex);
    if (m_finishing)
        return false;
    m_idleJobs.push_back({ std::move(job), QStringLiteral("the readying of the worker") });
    m_jobArrived.wakeOne();
    return true;
}

void JobQueue::runJobs()
{
    for (;;) {
        Job job;
        bool idle = false;
        {
            QMutexLocker lock(&m_mutex);
            while (m_jobs.empty() && m_idleJobs.empty())
                m_jobArrived.wait(&m_mutex);
            // Idle jobs are taken only when m_jobs is empty, so a run() job asked for meanwhile
            // goes first.
            std::deque<Job>& from = m_jobs.empty() ? m_idleJobs : m_jobs;
            idle = &from == &m_idleJobs;
            job = std::move(from.front());
            from.pop_front();
            m_idleRunning = idle;
            m_underWay = job.name;
        }
        job.work();
        job.work = nullptr; // what the job holds goes before it counts as run
        std::vector<std::function<void()>> answers;
        QMutexLocker lock(&m_mutex);
        m_underWay.clear();
        if (idle)
            m_idleRunning = false;
        else
            --m_taken;
        // The answers are swapped out and called only after unlocking, so the callbacks run
        // without m_mutex held.
        if (allEnded()) {
            m_allRun.wakeAll();
            answers.swap(m_whenAllEnded);
        }
        lock.unlock();
        for (const std::function<void()>& answer : answers)
            answer();
    }
}

bool JobQueue::isBusy() const
{
    QMutexLocker lock(&m_mutex);
    return m_taken > 0;
}

void JobQueue::afterPending(QObject* context, std::function<void()> then)
{
    std::function<void()> answer = laterOnMain(context, std::move(then));
    // The answer is posted at once when nothing is busy; otherwise it is queued as a run() job
    // behind the pending ones and fires when the worker reaches it.
    if (isFinishing())
        return;
    if (!isBusy()) {
        answer();
        return;
    }
    run(std::move(answer), QStringLiteral("a wait for the jobs before it"));
}

bool JobQueue::finish(QDeadlineTimer deadline)
{
    std::deque<Job> dropped; // let go outside the lock
    QMutexLocker lock(&m_mutex);
    dropped.swap(m_idleJobs);
    m_finishing = true;
    if (isWorkerThread())
        return allEnded(); // a job cannot wait for itself
    // One that has begun may be drawing, which needs the application: it ends first.
    while (!allEnded()) {
        // wait() returns false once the deadline passes; the last allEnded() check still reports a
        // job that ended just then.
        if (!m_allRun.wait(&m_mutex, deadline))
            return allEnded();
    }
    return true;
}

void JobQueue::finishThen(QObject* context, std::function<void()> then)
{
    std::function<void()> answer = laterOnMain(context, std::move(then));
    std::deque<Job> dropped;
    {
        QMutexLocker lock(&m_mutex);
        dropped.swap(m_idleJobs);
        m_finishing = true;
        // While something is still running, the answer waits in m_whenAllEnded until the worker
        // loop calls it.
        if (!allEnded()) {
            m_whenAllEnded.push_back(std::move(answer));
            return;
        }
    }
    answer();
}

void JobQueue::finishAtQuit()
{
    // A false result means a job outlasted quitBound(), so the process ends here instead of
    // waiting longer.
    if (!finish(QDeadlineTimer(quitBound())))
        endAtQuitBound();
}

void JobQueue::endAtQuitBound() const
{
    endLeavingJobs(QStringLiteral("Quitting after waiting %1 s for the app's worker.")
                       .arg(double(quitBound().count()) / 1000.0));
}

bool JobQueue::isFinishing() const
{
    QMutexLocker lock(&m_mutex);
    return m_finishing;
}

QStringList JobQueue::unfinishedJobs() const
{
    QMutexLocker lock(&m_mutex);
    QStringList names;
    // Idle jobs still waiting are not listed, but the running job is listed by name, whichever
    // kind it is.
    if (!m_underWay.isEmpty())
        names << m_underWay;
    for (const Job& job : m_jobs)
        names << job.name;
    return names;
}

void JobQueue::endLeavingJobs(const QString& reason) const
{
    const QStringList left = unfinishedJobs();
    QString line = reason;
    if (!left.isEmpty()) {
        line += QStringLiteral(" Left unfinished: ") + left.first();
        // With three names left, for example, the line gives the first name and then ", and 2 more
        // waiting".
        if (left.size() > 1)
            line += QStringLiteral(", and %1 more waiting").arg(left.size() - 1);
        line += QLatin1Char('.');
    }
    // The _exit that follows ends the process without running static destructors or exit handlers,
    // so nothing waits on the worker thread.
    logLine(line); // the sink writes through to the console before this returns
    ::_exit(kJobsLeftExitCode);
}

std::chrono::milliseconds JobQueue::quitBound() const
{
    QMutexLocker lock(&m_mutex);
    return m_quitBound;
}

void JobQueue::setQuitBound(std::chrono::milliseconds bound)
{
    QMutexLocker lock(&m_mutex);
    m_quitBound = bound;
}

void JobQueue::resumeForTests()
{
    QMutexLocker lock(&m_mutex);
    // Drops the finishThen() answers still waiting, so none of them runs.
    m_finishing = false;
    m_whenAllEnded.clear();
}

bool JobQueue::isWorkerThread() const
{
    return QThread::currentThread() == m_thread;
}
