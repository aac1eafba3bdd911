#pragma once

#include "platform/pushnotifications.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class RemoteConfigManager;

// The application delegate: the launch sequence, and the handlers of push messages and of the
// push registration token. One process-wide instance; everything runs on the main thread.
class AppDelegate final : public UserNotificationCenterDelegate, public MessagingDelegate
{
public:
    // The userInfo key of a push message's id.
    static inline const QString gcmMessageIDKey = QStringLiteral("gcm.message_id");
    // Posted with the push registration token under "token".
    static inline const QString kFCMTokenNotification = QStringLiteral("FCMToken");

    // What the launch reaches outside; the shared delegate wires the real ones.
    struct Dependencies
    {
        // The cloud options asset, or nothing when the resources lack it.
        std::function<std::optional<QByteArray>()> optionsAsset;
        // The private folder that holds the options file while it is read.
        std::function<QString()> tempFolder;
        std::function<void()> fetchRemoteConfig;
        PushNotifications* push = nullptr;
    };

    explicit AppDelegate(Dependencies dependencies);
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    [[nodiscard]] static AppDelegate& shared();

    // The launch steps, in order; answers true. A missing or unreadable options asset stops
    // the app.
    bool didFinishLaunching();

    // Each step of the launch, open to tests.
    void configureFirebaseApp();
    static void storeBucket(const QString& storageBucket);
    static void configureKeyboardManager();
    static void configureLayoutDirection();

    void willPresentNotification(const QVariantMap& userInfo,
        const std::function<void(NotificationOptions options)>& completionHandler) override;
    void didReceiveNotificationResponse(
        const QVariantMap& userInfo, const std::function<void()>& completionHandler) override;
    void didReceiveRegistrationToken(const std::optional<QString>& token) override;

    // Saves the delegate's own store. It has none: every record lives in the data manager's
    // store, which saves each change as it is made, so there is never anything to save here.
    void saveContext();

    // The console text of a push message's userInfo, keys in order.
    [[nodiscard]] static QString describeUserInfo(const QVariantMap& userInfo);

private:
    void printNotification(const QVariantMap& userInfo) const;
    void setupPushNotifications();

    Dependencies m_dependencies;
};
