#include "app/appdelegate.h"
#include "app/keyboardmanager.h"
#include "model/userdefaultsmanager.h"
#include "platform/apppaths.h"
#include "platform/assets.h"
#include "platform/firebase/firebaseoptions.h"
#include "platform/localizer.h"
#include "platform/notificationcenter.h"
#include "platform/ui/layoutdirection.h"
#include "support/logcapture.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <optional>

namespace {
// Records what the launch asks of the push service.
class FakePushNotifications final : public PushNotifications
{
public:
    void requestAuthorization(
        NotificationOptions options, AuthorizationCompletion completion) override
    {
        requested = options;
        Q_UNUSED(completion);
    }
    void registerForRemoteNotifications() override { ++registrations; }

    std::optional<NotificationOptions> requested;
    int registrations = 0;
};

QByteArray optionsWithBucket(const QString& bucket)
{
    QByteArray plist = *Assets::data(QStringLiteral("FBP"));
    plist.replace("demo-quillory.appspot.com", bucket.toUtf8());
    return plist;
}

class AppDelegateTest : public ::testing::Test
{
protected:
    void TearDown() override { LayoutDirection::shared().resetForTests(); }

    AppDelegate makeDelegate(std::optional<QByteArray> asset, QString tempFolder = {})
    {
        if (tempFolder.isEmpty())
            tempFolder = AppPaths::tempFolder();
        return AppDelegate(AppDelegate::Dependencies {
            [asset] { return asset; },
            [tempFolder] { return tempFolder; },
            [this] { ++remoteConfigFetches; },
            &push,
        });
    }

    FakePushNotifications push;
    int remoteConfigFetches = 0;
};

TEST_F(AppDelegateTest, LaunchRunsEveryStep)
{
    AppDelegate delegate = makeDelegate(optionsWithBucket(QStringLiteral("bucket-a")));
    LogCapture log;
    EXPECT_TRUE(delegate.didFinishLaunching());

    EXPECT_TRUE(FirebaseApp::isConfigured());
    EXPECT_EQ(FirebaseApp::options().projectId, QStringLiteral("demo-quillory"));
    EXPECT_EQ(UserDefaultsManager::shared().string(UserDefaultsManager::kBucketIds),
        QStringLiteral("bucket-a"));
    EXPECT_TRUE(log.contains(
        QUrl::fromLocalFile(AppPaths::documentsFolder() + QLatin1Char('/')).toString()));
    EXPECT_EQ(remoteConfigFetches, 1);
    EXPECT_EQ(push.notificationDelegate(), &delegate);
    EXPECT_EQ(push.messagingDelegate(), &delegate);
    EXPECT_EQ(push.requested,
        NotificationOption::Badge | NotificationOption::Sound | NotificationOption::Alert);
    EXPECT_EQ(push.registrations, 1);
    const KeyboardManager& keyboard = KeyboardManager::shared();
    EXPECT_TRUE(
        keyboard.enable && keyboard.enableAutoToolbar && keyboard.shouldResignOnTouchOutside);
    EXPECT_DOUBLE_EQ(keyboard.keyboardDistanceFromTextField, 40);
}

TEST_F(AppDelegateTest, OptionsLeaveNoCopyBehind)
{
    AppDelegate delegate = makeDelegate(optionsWithBucket(QStringLiteral("bucket-a")));
    delegate.configureFirebaseApp();
    EXPECT_FALSE(QFileInfo::exists(QDir(AppPaths::tempFolder()).filePath(QStringLiteral("FBP"))));
}

TEST_F(AppDelegateTest, BucketIsStoredOrRemoved)
{
    UserDefaults& defaults = UserDefaultsManager::shared();
    defaults.setString(UserDefaultsManager::kBucketIds, QStringLiteral("old-bucket"));
    AppDelegate::storeBucket(QStringLiteral("new-bucket"));
    EXPECT_EQ(defaults.string(UserDefaultsManager::kBucketIds), QStringLiteral("new-bucket"));
    // Options without a bucket: the URL builders fall back to their built-in one.
    AppDelegate::storeBucket(QString());
    EXPECT_FALSE(defaults.contains(UserDefaultsManager::kBucketIds));

    AppDelegate delegate = makeDelegate(optionsWithBucket(QString()));
    delegate.didFinishLaunching();
    EXPECT_FALSE(defaults.contains(UserDefaultsManager::kBucketIds));
}

TEST_F(AppDelegateTest, LayoutDirectionFollowsTheLanguage)
{
    struct Case
    {
        const char* language;
        SemanticContentAttribute views;
    };
    const QList<AppearanceProxy> proxies { AppearanceProxy::View,
        AppearanceProxy::Button,
        AppearanceProxy::TextView,
        AppearanceProxy::TextField,
        AppearanceProxy::NavigationBar,
        AppearanceProxy::SearchBar,
        AppearanceProxy::Label,
        AppearanceProxy::CollectionView };
    for (const Case& c : { Case { "ur", SemanticContentAttribute::ForceRightToLeft },
             Case { "ar", SemanticContentAttribute::ForceRightToLeft },
             Case { "en", SemanticContentAttribute::ForceLeftToRight } }) {
        SCOPED_TRACE(c.language);
        Localizer::shared().setCurrentLanguage(QString::fromLatin1(c.language));
        AppDelegate::configureLayoutDirection();
        for (AppearanceProxy proxy : proxies)
            EXPECT_EQ(LayoutDirection::shared().attribute(proxy), c.views);
        EXPECT_EQ(LayoutDirection::shared().attribute(AppearanceProxy::TabBar),
            SemanticContentAttribute::ForceLeftToRight);
    }
}

TEST_F(AppDelegateTest, NotificationsArePrintedAndShown)
{
    struct Case
    {
        QVariantMap userInfo;
        QStringList lines;
    };
    const QList<Case> cases {
        { { { QStringLiteral("gcm.message_id"), QStringLiteral("m-1") },
              { QStringLiteral("title"), QStringLiteral("Hi") } },
            { QStringLiteral("Message ID: m-1"),
                QStringLiteral("[gcm.message_id: m-1, title: Hi]") } },
        { { { QStringLiteral("title"), QStringLiteral("Hi") } },
            { QStringLiteral("[title: Hi]") } },
    };
    AppDelegate delegate = makeDelegate(std::nullopt);
    for (const Case& c : cases) {
        LogCapture log;
        std::optional<NotificationOptions> shown;
        delegate.willPresentNotification(
            c.userInfo, [&](NotificationOptions options) { shown = options; });
        EXPECT_EQ(log.lines(), c.lines);
        EXPECT_EQ(shown, NotificationOption::Sound | NotificationOption::Alert);

        log.clear();
        int completions = 0;
        delegate.didReceiveNotificationResponse(c.userInfo, [&] { ++completions; });
        EXPECT_EQ(log.lines(), c.lines);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(AppDelegateTest, RegistrationTokenIsPostedNotPrinted)
{
    AppDelegate delegate = makeDelegate(std::nullopt);
    QObject observer;
    QStringList tokens;
    NotificationCenter::defaultCenter().addObserver(&observer,
        QStringLiteral("FCMToken"),
        [&](const QVariantMap& info) { tokens << info.value(QStringLiteral("token")).toString(); });
    LogCapture log;
    delegate.didReceiveRegistrationToken(QStringLiteral("secret-token"));
    delegate.didReceiveRegistrationToken(std::nullopt);
    EXPECT_EQ(tokens, (QStringList { QStringLiteral("secret-token"), QString() }));
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(AppDelegateTest, ClickOutsideTheFieldEndsEditing)
{
    AppDelegate::configureKeyboardManager();
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* field = new QLineEdit;
    auto* other = new QLineEdit;
    auto* button = new QPushButton(QStringLiteral("Go"));
    auto* empty = new QWidget;
    empty->setMinimumHeight(40);
    for (QWidget* widget : { static_cast<QWidget*>(field),
             static_cast<QWidget*>(other),
             static_cast<QWidget*>(button),
             empty })
        layout->addWidget(widget);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));

    field->setFocus();
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_TRUE(field->hasFocus()); // a click inside keeps editing
    QTest::mouseClick(empty, Qt::LeftButton);
    EXPECT_FALSE(field->hasFocus());

    field->setFocus();
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_TRUE(other->hasFocus()); // another field takes over the editing
}

using AppDelegateDeathTest = AppDelegateTest;

TEST_F(AppDelegateDeathTest, MissingOrUnreadableOptionsStopTheApp)
{
    EXPECT_DEATH(makeDelegate(std::nullopt).configureFirebaseApp(),
        "Failed to load GoogleService-Info from Assets");
    EXPECT_DEATH(makeDelegate(QByteArray("not a property list")).configureFirebaseApp(),
        "Failed to create FirebaseOptions from data asset");
    const QString missingFolder = AppPaths::tempFolder() + QStringLiteral("/no/such/folder");
    EXPECT_DEATH(
        makeDelegate(optionsWithBucket(QStringLiteral("b")), missingFolder).configureFirebaseApp(),
        "Error writing plist data to temp file: ");
}
} // namespace
