#include "platform/pushnotifications.h"

#include "platform/mainqueue.h"

#include <utility>

PushNotifications& PushNotifications::shared()
{
    static auto* const instance = new DesktopPushNotifications; // never destroyed
    return *instance;
}

void DesktopPushNotifications::requestAuthorization(
    NotificationOptions options, AuthorizationCompletion completion)
{
    Q_UNUSED(options);
    if (!completion)
        return;
    MainQueue::async([completion = std::move(completion)] {
        completion(false, QStringLiteral("Push notifications are not available on this system."));
    });
}

void DesktopPushNotifications::registerForRemoteNotifications()
{
    // No push service to register with: no token will ever arrive.
}
