#include "platform/mainqueue.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <atomic>
#include <gtest/gtest.h>

TEST(MainQueueTest, AsyncRunsLaterAndInOrder)
{
    QStringList order;
    MainQueue::async([&order] { order << QStringLiteral("first"); });
    MainQueue::async([&order] { order << QStringLiteral("second"); });
    order << QStringLiteral("caller");
    QCoreApplication::processEvents();
    EXPECT_EQ(order,
        (QStringList {
            QStringLiteral("caller"), QStringLiteral("first"), QStringLiteral("second") }));
}

TEST(MainQueueTest, WorkFromABackgroundThreadLandsOnTheMainThread)
{
    std::atomic<bool> ranOnMain = false;
    std::atomic<bool> done = false;
    MainQueue::background([&] {
        EXPECT_FALSE(MainQueue::isMainThread());
        MainQueue::async([&] {
            ranOnMain = MainQueue::isMainThread();
            done = true;
        });
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 30'000));
    EXPECT_TRUE(ranOnMain);
}

TEST(MainQueueTest, AfterWaitsAtLeastItsDelay)
{
    bool ran = false;
    MainQueue::after(50, [&ran] { ran = true; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran; }, 30'000));
}
