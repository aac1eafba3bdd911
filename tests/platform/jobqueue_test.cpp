#include "platform/jobqueue.h"
#include "support/heldworker.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// What a job leaves with its thread for the next one.
thread_local int jobsOnThisThread = 0;

// The names of the jobs in the order they ran, written on the worker and read on the test's
// thread.
class RunOrder
{
public:
    std::function<void()> job(const std::string& name)
    {
        return [this, name] {
            add(name);
        };
    }
    void add(const std::string& name)
    {
        QMutexLocker lock(&m_mutex);
        m_names.push_back(name);
    }
    [[nodiscard]] std::vector<std::string> names() const
    {
        QMutexLocker lock(&m_mutex);
        return m_names;
    }
    [[nodiscard]] bool has(std::size_t count) const { return names().size() >= count; }

private:
    mutable QMutex m_mutex;
    std::vector<std::string> m_names;
};

class JobQueueTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        JobQueue::shared().resumeForTests();
        EXPECT_TRUE(QTest::qWaitFor([] { return !JobQueue::shared().isBusy(); }));
    }

    JobQueue& queue = JobQueue::shared();
};

TEST_F(JobQueueTest, JobsRunOneAtATimeInTheirOrderOnOneThreadThatLivesOn)
{
    std::vector<int> order;
    std::vector<QThread*> threads;
    std::atomic<int> running = 0;
    std::atomic<bool> overlapped = false;
    std::vector<int> leftBefore;
    {
        HeldWorker worker; // everything below is taken before anything runs
        for (int job = 0; job < 20; ++job) {
            ASSERT_TRUE(queue.run([&, job] {
                overlapped = overlapped || ++running > 1;
                QThread::usleep(200);
                order.push_back(job);
                threads.push_back(QThread::currentThread());
                leftBefore.push_back(jobsOnThisThread++);
                --running;
            }));
        }
        EXPECT_TRUE(queue.isBusy());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !queue.isBusy(); }));
    ASSERT_EQ(order.size(), 20u);
    for (int job = 0; job < 20; ++job) {
        EXPECT_EQ(order[job], job);
        EXPECT_EQ(threads[job], threads.front());
        EXPECT_EQ(leftBefore[job], leftBefore.front() + job) << "the thread's own state is kept";
    }
    EXPECT_FALSE(overlapped);
    EXPECT_NE(threads.front(), QCoreApplication::instance()->thread());

    QThread* later = nullptr;
    ASSERT_TRUE(queue.run([&later] { later = QThread::currentThread(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return later != nullptr; }));
    EXPECT_EQ(later, threads.front()) << "the same thread, made once";
}

TEST_F(JobQueueTest, AnAnswerComesLaterOnTheMainThreadUnlessItsContextIsGone)
{
    std::optional<bool> answeredOnMain;
    bool madeOnWorker = false;
    auto context = std::make_unique<QObject>();
    ASSERT_TRUE(queue.run<int>(
        [&] {
            madeOnWorker = queue.isWorkerThread();
            return 42;
        },
        context.get(),
        [&](int made) {
            EXPECT_EQ(made, 42);
            answeredOnMain = MainQueue::isMainThread();
        }));
    EXPECT_FALSE(answeredOnMain.has_value());
    ASSERT_TRUE(QTest::qWaitFor([&] { return answeredOnMain.has_value(); }));
    EXPECT_TRUE(*answeredOnMain);
    EXPECT_TRUE(madeOnWorker);

    bool gone = false;
    bool ran = false;
    {
        HeldWorker worker;
        ASSERT_TRUE(queue.run<int>(
            [&ran] {
                ran = true;
                return 1;
            },
            context.get(),
            [&gone](int) { gone = true; }));
        context.reset();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !queue.isBusy(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran) << "the work is done all the same";
    EXPECT_FALSE(gone);
}

TEST_F(JobQueueTest, AfterPendingWaitsForEveryJobTakenBefore)
{
    std::atomic<int> done = 0;
    int seen = -1;
    {
        HeldWorker worker;
        for (int job = 0; job < 3; ++job)
            queue.run([&done] { ++done; });
        queue.afterPending(nullptr, [&] { seen = done; });
        queue.run([&done] { ++done; }); // taken after: not waited for
        QCoreApplication::processEvents();
        EXPECT_EQ(seen, -1);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen >= 0; }));
    EXPECT_GE(seen, 3);

    bool idleAnswer = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !queue.isBusy(); }));
    queue.afterPending(nullptr, [&idleAnswer] { idleAnswer = true; });
    EXPECT_FALSE(idleAnswer) << "later, also with nothing waiting";
    EXPECT_TRUE(QTest::qWaitFor([&] { return idleAnswer; }));
}

// Quitting finishes the job under way and the ones waiting, and nothing new starts.
TEST_F(JobQueueTest, FinishWaitsForEveryJobTakenAndRefusesNewOnes)
{
    std::atomic<int> done = 0;
    auto worker = std::make_unique<HeldWorker>();
    for (int job = 0; job < 3; ++job) {
        queue.run([&done] {
            QThread::msleep(20);
            ++done;
        });
    }
    // The quitting thread waits; here the held job is let go from another thread meanwhile.
    QThread* releaser = QThread::create([&worker] {
        QThread::msleep(50);
        worker->release();
    });
    releaser->start();
    queue.finish();
    EXPECT_EQ(done, 3);
    EXPECT_FALSE(queue.isBusy());
    EXPECT_TRUE(queue.isFinishing());
    bool ran = false;
    EXPECT_FALSE(queue.run([&ran] { ran = true; }));
    bool answered = false;
    queue.afterPending(nullptr, [&answered] { answered = true; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(answered);
    releaser->wait();
    delete releaser;
}
// Readying jobs wait for every job of run(), also for one asked while one of them runs, and
// the user's count (isBusy, afterPending) leaves them out.
TEST_F(JobQueueTest, ReadyingJobsGiveWayToEveryJobAskedAndAreNotCounted)
{
    RunOrder order;
    {
        HeldWorker worker;
        ASSERT_TRUE(queue.runWhenIdle(order.job("ready 1")));
        ASSERT_TRUE(queue.run(order.job("save")));
        ASSERT_TRUE(queue.runWhenIdle(order.job("ready 2")));
        ASSERT_TRUE(queue.run(order.job("export")));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.has(4); }));
    EXPECT_EQ(order.names(), (std::vector<std::string> { "save", "export", "ready 1", "ready 2" }));

    RunOrder later;
    QSemaphore underWay;
    QSemaphore letGo;
    ASSERT_TRUE(queue.runWhenIdle([&] {
        underWay.release();
        letGo.acquire();
        later.add("ready A");
    }));
    ASSERT_TRUE(queue.runWhenIdle(later.job("ready B")));
    underWay.acquire();
    EXPECT_FALSE(queue.isBusy()) << "only readying under way";
    bool answered = false;
    queue.afterPending(nullptr, [&answered] { answered = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; })) << "not held up by readying";
    ASSERT_TRUE(queue.run(later.job("save")));
    EXPECT_TRUE(queue.isBusy());
    letGo.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.has(3); }));
    EXPECT_EQ(later.names(), (std::vector<std::string> { "ready A", "save", "ready B" }));
}

// Quitting drops the readying jobs not begun and waits for the one under way, which may be
// drawing with the application's fonts.
TEST_F(JobQueueTest, FinishDropsTheReadyingNotBegunAndWaitsForTheOneUnderWay)
{
    QSemaphore underWay;
    std::atomic<bool> endedBeforeQuit = false;
    RunOrder order;
    ASSERT_TRUE(queue.runWhenIdle([&] {
        underWay.release();
        while (!queue.isFinishing())
            QThread::yieldCurrentThread();
        endedBeforeQuit = true;
    }));
    ASSERT_TRUE(queue.runWhenIdle(order.job("dropped")));
    underWay.acquire();
    queue.finish();
    EXPECT_TRUE(endedBeforeQuit);
    EXPECT_FALSE(queue.runWhenIdle(order.job("refused")));

    queue.resumeForTests();
    ASSERT_TRUE(queue.run(order.job("after")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.has(1); }));
    ASSERT_TRUE(queue.runWhenIdle(order.job("marker"))); // after any readying still waiting
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.has(2); }));
    EXPECT_EQ(order.names(), (std::vector<std::string> { "after", "marker" }));
}

// A job that does not end holds quitting only until its deadline; what is left is named, and
// the answer after the last job comes once it has ended.
TEST_F(JobQueueTest, FinishGivesUpAtItsDeadlineAndNamesTheJobsLeft)
{
    QSemaphore stalled;
    ASSERT_TRUE(queue.run([&stalled] { stalled.acquire(); }, QStringLiteral("a stalled write")));
    ASSERT_TRUE(queue.run([] {}, QStringLiteral("the export of cover.png")));
    EXPECT_FALSE(queue.finish(QDeadlineTimer(50)));
    EXPECT_EQ(queue.unfinishedJobs(),
        (QStringList {
            QStringLiteral("a stalled write"), QStringLiteral("the export of cover.png") }));
    EXPECT_FALSE(queue.run([] {}, QStringLiteral("refused")));

    bool ended = false;
    queue.finishThen(nullptr, [&ended] { ended = true; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(ended);
    stalled.release();
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return ended; }));
    EXPECT_TRUE(queue.unfinishedJobs().isEmpty());
    EXPECT_TRUE(queue.finish(QDeadlineTimer(0)));

    bool answered = false;
    queue.finishThen(nullptr, [&answered] { answered = true; });
    EXPECT_FALSE(answered) << "later, also with nothing left";
    EXPECT_TRUE(QTest::qWaitFor([&answered] { return answered; }));
}
} // namespace
