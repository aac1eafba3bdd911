#pragma once

#include <QFlags>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// What the user may be bothered with when a push message arrives.
enum class NotificationOption { Badge = 1, Sound = 2, Alert = 4 };
Q_DECLARE_FLAGS(NotificationOptions, NotificationOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(NotificationOptions)

// Told about push messages: one that arrives while the app is in front (the answer says how
// to show it) and one that the user opened.
class UserNotificationCenterDelegate
{
public:
    virtual ~UserNotificationCenterDelegate() = default;
    virtual void willPresentNotification(const QVariantMap& userInfo,
        const std::function<void(NotificationOptions options)>& completionHandler) = 0;
    virtual void didReceiveNotificationResponse(
        const QVariantMap& userInfo, const std::function<void()>& completionHandler) = 0;
};

// Told the token under which the push service reaches this installation.
class MessagingDelegate
{
public:
    virtual ~MessagingDelegate() = default;
    virtual void didReceiveRegistrationToken(const std::optional<QString>& token) = 0;
};

// Permission for, and delivery of, push messages. The desktop has no push service: its
// implementation refuses permission and never hands out a token. Tests use a fake that
// delivers messages and tokens on demand. The delegates must outlive the service's use of
// them (the app delegate lives for the whole process).
class PushNotifications
{
public:
    using AuthorizationCompletion = std::function<void(bool granted, const QString& error)>;

    PushNotifications() = default;
    virtual ~PushNotifications() = default;
    PushNotifications(const PushNotifications&) = delete;
    PushNotifications& operator=(const PushNotifications&) = delete;

    // The desktop service of the process.
    [[nodiscard]] static PushNotifications& shared();

    void setNotificationDelegate(UserNotificationCenterDelegate* delegate)
    {
        m_notificationDelegate = delegate;
    }
    [[nodiscard]] UserNotificationCenterDelegate* notificationDelegate() const
    {
        return m_notificationDelegate;
    }
    void setMessagingDelegate(MessagingDelegate* delegate) { m_messagingDelegate = delegate; }
    [[nodiscard]] MessagingDelegate* messagingDelegate() const { return m_messagingDelegate; }

    // The completion runs once, later, on the main thread.
    virtual void requestAuthorization(
        NotificationOptions options, AuthorizationCompletion completion) = 0;
    virtual void registerForRemoteNotifications() = 0;

private:
    UserNotificationCenterDelegate* m_notificationDelegate = nullptr;
    MessagingDelegate* m_messagingDelegate = nullptr;
};

class DesktopPushNotifications final : public PushNotifications
{
public:
    void requestAuthorization(
        NotificationOptions options, AuthorizationCompletion completion) override;
    void registerForRemoteNotifications() override;
};
