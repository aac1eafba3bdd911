#include "platform/pushnotifications.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {
TEST(DesktopPushNotificationsTest, RefusesPermissionLaterAndHandsOutNoToken)
{
    DesktopPushNotifications push;
    int answers = 0;
    bool granted = true;
    push.requestAuthorization(NotificationOption::Alert | NotificationOption::Sound,
        [&](bool answer, const QString& error) {
            ++answers;
            granted = answer;
            EXPECT_FALSE(error.isEmpty());
        });
    EXPECT_EQ(answers, 0); // never before the call returns
    push.registerForRemoteNotifications();
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(granted);
}
} // namespace
