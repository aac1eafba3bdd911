#include "platform/notificationcenter.h"

#include <gtest/gtest.h>
#include <memory>

TEST(NotificationCenterTest, DeliversUserInfoToObserversOfThatNameOnly)
{
    NotificationCenter center;
    QObject observer;
    QVariantMap received;
    int otherCalls = 0;
    center.addObserver(
        &observer, QStringLiteral("stickerSelected"), [&](const auto& info) { received = info; });
    center.addObserver(
        &observer, QStringLiteral("hideTopView"), [&](const auto&) { ++otherCalls; });

    center.post(
        QStringLiteral("stickerSelected"), { { QStringLiteral("url"), QStringLiteral("u") } });
    EXPECT_EQ(received.value(QStringLiteral("url")).toString(), QStringLiteral("u"));
    EXPECT_EQ(otherCalls, 0);
}

TEST(NotificationCenterTest, DestroyedObserverIsNeverCalled)
{
    NotificationCenter center;
    int calls = 0;
    auto observer = std::make_unique<QObject>();
    center.addObserver(
        observer.get(), QStringLiteral("hideTopView"), [&](const auto&) { ++calls; });
    observer.reset();
    center.post(QStringLiteral("hideTopView"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(center.observerCount(QStringLiteral("hideTopView")), 0);
}

TEST(NotificationCenterTest, ObserverMayRemoveItselfWhileBeingNotified)
{
    NotificationCenter center;
    QObject observer;
    int calls = 0;
    center.addObserver(&observer, QStringLiteral("hideSearchTemplate"), [&](const auto&) {
        ++calls;
        center.removeObserver(&observer);
    });
    center.post(QStringLiteral("hideSearchTemplate"));
    center.post(QStringLiteral("hideSearchTemplate"));
    EXPECT_EQ(calls, 1);
}
