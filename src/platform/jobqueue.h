#pragma once

#include "platform/mainqueue.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QThread;

// The app's one worker for the work that must neither hold up the interface nor be lost when
// the app quits: draft saves and exports. One thread of its own, made on first use and kept for
// the life of the process, runs the jobs one at a time, in the order they were asked for.
// Because the thread lives on, what a job leaves with it (buffers kept per thread, Qt's font
// caches) is there for the next one.
//
// Besides the jobs the user waits for, the worker takes short jobs that only ready it for those
// (memory, fonts): they run when none of the others is waiting, so that they hold one up for no
// longer than the one of them under way.
//
// When the app quits (the application's aboutToQuit, or the application object going), the
// queue takes no more jobs and the quitting thread waits until every job taken has run, for
// quitBound() at most; the readying jobs not begun are dropped. A job that has not ended by
// then (a write to a stalled network mount) is left: the process ends there, saying which job
// it left, with kJobsLeftExitCode. A job never waits for the main thread, which may be waiting
// for it.
class JobQueue final
{
public:
    // How the process ends when it leaves a job unfinished.
    static constexpr int kJobsLeftExitCode = 3;
    static constexpr std::chrono::milliseconds kQuitBound { 30'000 };

    JobQueue(const JobQueue&) = delete;
    JobQueue& operator=(const JobQueue&) = delete;

    [[nodiscard]] static JobQueue& shared();

    // Runs `job` on the worker after every job taken before it; `name` says what it is ("the
    // export of ...") where quitting leaves it. Once quitting has begun it answers false and
    // the job never runs. Any thread.
    bool run(std::function<void()> job, const QString& name = QString());
    // Runs `work` on the worker as run() does, then `done` with what it made on the main
    // thread, later, unless `context` is gone by then (without a context, always).
    template<typename Result>
    bool run(std::function<Result()> work,
        QObject* context,
        std::function<void(Result)> done,
        const QString& name = QString());
    // Runs `job` on the worker once no job of run() is waiting, after the jobs of this kind
    // taken before it; a job of run() asked meanwhile goes first. isBusy() and afterPending()
    // leave these out. Answers false once quitting has begun. Any thread.
    bool runWhenIdle(std::function<void()> job);

    // Whether a job of run() taken is still waiting or running.
    [[nodiscard]] bool isBusy() const;
    // `then` runs on the main thread once every job of run() taken before this call has run (later,
    // also when none is waiting), unless `context` is gone by then. Never once quitting has begun.
    void afterPending(QObject* context, std::function<void()> then);

    // Takes no more jobs, drops those of runWhenIdle() not begun, and waits until every job of
    // run() taken has run and the one of runWhenIdle() under way has ended, or until
    // `deadline`; answers whether they all ended. From a job it only stops the taking.
    bool finish(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));
    // Stops the taking as finish() does, without waiting: `then` runs on the main thread once
    // every job taken has ended (later, also when none is left), unless `context` is gone.
    void finishThen(QObject* context, std::function<void()> then);
    [[nodiscard]] bool isFinishing() const;
    // What has not ended: the job under way and those waiting, by name, in their order.
    [[nodiscard]] QStringList unfinishedJobs() const;
    // What the app does at quit: finish() for quitBound() at most, then endAtQuitBound() if a
    // job is left. Called by the queue itself when the app quits.
    void finishAtQuit();
    // Ends the process at once, without waiting for the worker: logs `reason` followed by the
    // jobs left and exits with kJobsLeftExitCode. What the store commits is whole either way.
    [[noreturn]] void endLeavingJobs(const QString& reason) const;
    // endLeavingJobs() saying that quitBound() has passed.
    [[noreturn]] void endAtQuitBound() const;

    // How long quitting waits for the jobs taken; kQuitBound unless set.
    [[nodiscard]] std::chrono::milliseconds quitBound() const;
    void setQuitBound(std::chrono::milliseconds bound);
    // Tests only: takes jobs again after finish().
    void resumeForTests();

    [[nodiscard]] bool isWorkerThread() const;

private:
    struct Job
    {
        std::function<void()> work;
        QString name;
    };

    JobQueue();
    void runJobs();
    [[nodiscard]] bool allEnded() const { return m_taken == 0 && !m_idleRunning; }

    mutable QMutex m_mutex;
    QWaitCondition m_jobArrived;
    QWaitCondition m_allRun;
    std::deque<Job> m_jobs;
    std::deque<Job> m_idleJobs;
    std::vector<std::function<void()>> m_whenAllEnded;
    QString m_underWay; // the name of the job running, empty between jobs
    int m_taken = 0; // jobs of run() waiting or running
    bool m_idleRunning = false;
    bool m_finishing = false;
    std::chrono::milliseconds m_quitBound = kQuitBound;
    QThread* m_thread = nullptr; // never destroyed, as the queue
};

template<typename Result>
bool JobQueue::run(std::function<Result()> work,
    QObject* context,
    std::function<void(Result)> done,
    const QString& name)
{
    const QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    return run(
        [work = std::move(work), done = std::move(done), guard, guarded] {
            auto result = std::make_shared<Result>(work());
            MainQueue::async([result, done, guard, guarded] {
                if (done && (!guarded || guard))
                    done(std::move(*result));
            });
        },
        name);
}
