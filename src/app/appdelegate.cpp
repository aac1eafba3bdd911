/*
 * Sets up the app at launch and handles its push notification callbacks. didFinishLaunching
 * configures Firebase from a bundled options asset, logs the documents folder's URL, stores the
 * storage bucket in user defaults, sets up the keyboard manager and layout direction, fetches
 * remote config and registers for push. Firebase has to be configured first, because storeBucket
 * reads the options it sets. Dependencies come in as callbacks and a push object, and shared()
 * supplies the real ones. A missing options asset is fatal, while a missing remote config fetcher
 * or push object is skipped.
 */
#include "app/appdelegate.h"

#include "app/keyboardmanager.h"
#include "model/userdefaultsmanager.h"
#include "platform/apppaths.h"
#include "platform/assets.h"
#include "platform/firebase/firebaseoptions.h"
#include "platform/localizer.h"
#include "platform/log.h"
#include "platform/notificationcenter.h"
#include "platform/ui/layoutdirection.h"
#include "services/remoteconfigmanager.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QUrl>

#include <utility>

namespace {
constexpr qreal kKeyboardDistance = 40;
const QColor kSystemBlue(0, 122, 255);

// Writes the options where only we can read them: a fresh owner-only file in the private
// temporary folder. Answers the error text on failure.
std::optional<QString> writeOwnerOnly(const QString& path, const QByteArray& data)
{
    // QFile::open applies the permission flags only when it creates the file, so removing any old
    // copy makes sure the new file gets owner-only rights.
    QFile::remove(path); // an older copy could carry wider permissions
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return file.errorString();
    // A short write also counts as failure. The error text is read before closing, and the partial
    // file is removed so no incomplete copy of the options stays on disk.
    if (file.write(data) != data.size()) {
        const QString error = file.errorString();
        file.close();
        QFile::remove(path);
        return error;
    }
    file.close();
    // The sense is inverted: an empty optional means success, and a present value is the error
    // text.
    return std::nullopt;
}
} // namespace

AppDelegate::AppDelegate(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{ }

AppDelegate& AppDelegate::shared()
{
    static auto* const instance = new AppDelegate(Dependencies {
        [] { return Assets::data(QStringLiteral("FBP")); },
        [] { return AppPaths::tempFolder(); },
        [] { RemoteConfigManager::shared().fetchRemoteConfig(); },
        &PushNotifications::shared(),
    }); // never destroyed
    return *instance;
}

bool AppDelegate::didFinishLaunching()
{
    configureFirebaseApp();
    logLine(QUrl::fromLocalFile(AppPaths::documentsFolder() + QLatin1Char('/')).toString());
    storeBucket(FirebaseApp::options().storageBucket);
    configureKeyboardManager();
    configureLayoutDirection();
    if (m_dependencies.fetchRemoteConfig)
        m_dependencies.fetchRemoteConfig();
    setupPushNotifications();
    return true;
}

void AppDelegate::configureFirebaseApp()
{
    const std::optional<QByteArray> asset =
        m_dependencies.optionsAsset ? m_dependencies.optionsAsset() : std::nullopt;
    if (!asset)
        qFatal("Failed to load GoogleService-Info from Assets");
    // Without a tempFolder callback the folder is empty, and QDir("") resolves to the current
    // directory.
    const QString folder = m_dependencies.tempFolder ? m_dependencies.tempFolder() : QString();
    const QString path = QDir(folder).filePath(QStringLiteral("FBP"));
    if (const std::optional<QString> error = writeOwnerOnly(path, *asset))
        qFatal("Error writing plist data to temp file: %s", qPrintable(*error));
    const Expected<FirebaseOptions> options = FirebaseOptions::fromFile(path);
    // The file is removed whether or not parsing succeeded.
    QFile::remove(path); // the options hold the API key: no copy stays behind
    if (!options)
        qFatal("Failed to create FirebaseOptions from data asset");
    FirebaseApp::configure(*options);
}

void AppDelegate::storeBucket(const QString& storageBucket)
{
    UserDefaults& defaults = UserDefaultsManager::shared();
    // An empty bucket removes the key instead of storing an empty string, so readers see it as
    // absent.
    if (storageBucket.isEmpty())
        defaults.remove(UserDefaultsManager::kBucketIds);
    else
        defaults.setString(UserDefaultsManager::kBucketIds, storageBucket);
}

void AppDelegate::configureKeyboardManager()
{
    KeyboardManager& manager = KeyboardManager::shared();
    manager.toolbarTintColor = kSystemBlue;
    manager.enable = true;
    manager.enableAutoToolbar = true;
    manager.shouldResignOnTouchOutside = true;
    manager.keyboardDistanceFromTextField = kKeyboardDistance;
    manager.install();
}

void AppDelegate::configureLayoutDirection()
{
    LayoutDirection::shared().applyAtLaunch(Localizer::shared().currentLanguage());
}

void AppDelegate::setupPushNotifications()
{
    PushNotifications* push = m_dependencies.push;
    if (!push)
        return;
    push->setMessagingDelegate(this);
    push->setNotificationDelegate(this);
    // The answer is not needed: without permission push messages are simply not shown.
    push->requestAuthorization(
        NotificationOption::Badge | NotificationOption::Sound | NotificationOption::Alert,
        [](bool, const QString&) {});
    push->registerForRemoteNotifications();
}

QString AppDelegate::describeUserInfo(const QVariantMap& userInfo)
{
    QStringList entries;
    // QVariantMap iterates in key order, so {"b": "x", "a": 1} gives "[a: 1, b: x]". Values with
    // no string form appear as empty text.
    for (auto it = userInfo.constBegin(); it != userInfo.constEnd(); ++it)
        entries << it.key() + QStringLiteral(": ") + it.value().toString();
    return QLatin1Char('[') + entries.join(QStringLiteral(", ")) + QLatin1Char(']');
}

void AppDelegate::printNotification(const QVariantMap& userInfo) const
{
    // The message ID line is logged only when the payload carries that key; the full payload is
    // logged either way.
    const auto id = userInfo.constFind(gcmMessageIDKey);
    if (id != userInfo.constEnd())
        logLine(QStringLiteral("Message ID: ") + id.value().toString());
    logLine(describeUserInfo(userInfo));
}

void AppDelegate::willPresentNotification(const QVariantMap& userInfo,
    const std::function<void(NotificationOptions options)>& completionHandler)
{
    printNotification(userInfo);
    // A null handler is tolerated. A notification arriving in the foreground is shown with sound
    // and alert, but no badge.
    if (completionHandler)
        completionHandler(NotificationOption::Sound | NotificationOption::Alert);
}

void AppDelegate::didReceiveNotificationResponse(
    const QVariantMap& userInfo, const std::function<void()>& completionHandler)
{
    printNotification(userInfo);
    if (completionHandler)
        completionHandler();
}

void AppDelegate::didReceiveRegistrationToken(const std::optional<QString>& token)
{
    // An absent token is posted as an empty string, so observers cannot tell it apart from an
    // empty token.
    NotificationCenter::defaultCenter().post(
        kFCMTokenNotification, { { QStringLiteral("token"), token.value_or(QString()) } });
}

void AppDelegate::saveContext()
{ }
