#include "model/userdefaultsmanager.h"
#include "platform/apppaths.h"
#include "platform/appsettings.h"
#include "platform/firebase/firebaseauth.h"
#include "platform/firebase/firebaseendpoints.h"
#include "platform/firebase/firebasestorage.h"
#include "platform/http/httpclient.h"
#include "services/firebasemanager.h"
#include "support/authemulatortest.h"
#include "support/logcapture.h"
#include "support/scriptedhttpserver.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {
const QByteArray kTemplates = "/v0/b/bucket/o/templates.json";
const QByteArray kBackground = "/v0/b/bucket/o/background.json";
const QByteArray kSticker = "/v0/b/bucket/o/sticker.json";

// One launch of the app: its own auth client over the kept user file, storage and manager.
struct Launch
{
    Launch(HttpClient& http, const QString& apiKey)
        : auth(
            http,
            [apiKey] { return apiKey; },
            AppPaths::dataFolder() + QStringLiteral("/FirebaseUser.json"),
            systemCloudClock())
        , storage(http, &auth, [] { return QStringLiteral("bucket"); })
        , manager(std::make_unique<FirebaseManager>(
              FirebaseManager::Dependencies { &auth, &storage, &http, {} }))
    { }

    FirebaseAuth auth;
    FirebaseStorage storage;
    std::unique_ptr<FirebaseManager> manager;
};

class SignInTest : public AuthEmulatorTest
{
protected:
    void SetUp() override
    {
        AuthEmulatorTest::SetUp();
        if (HasFatalFailure())
            return;
        AppSettings::store().setString(FirebaseEndpoints::kStorageKey, server.baseUrl());
        server.route("GET", kTemplates, ScriptedResponse::json(R"({"featuredCategory":[]})"));
        server.route("GET", kBackground, ScriptedResponse::json(R"({"totalCatCount":2})"));
        server.route("GET", kSticker, ScriptedResponse::json(R"({"totalCatCount":3})"));
    }

    std::unique_ptr<Launch> launch(const QString& apiKey = QStringLiteral("fake-api-key"))
    {
        return std::make_unique<Launch>(http, apiKey);
    }

    // Waits until the three index downloads have been asked for and their answers handled.
    void waitForIndexFiles()
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return server.requests().size() >= 3 && http.activeRequestCount() == 0; },
            kAnswerTimeoutMs));
        QCoreApplication::processEvents();
    }

    static std::optional<QString> stored(const QString& key)
    {
        return UserDefaultsManager::shared().string(key);
    }

    QNetworkAccessManager network;
    HttpClient http { &network };
    ScriptedHttpServer server;
    LogCapture log;
};

TEST_F(SignInTest, ANewAnonymousUserIsCreatedStoredAndRefreshesTheIndexFiles)
{
    auto app = launch();
    app->manager->signIn();
    waitForIndexFiles();

    EXPECT_EQ(emulator->accountCount(), 1);
    ASSERT_TRUE(app->auth.currentUser());
    const QString uid = app->auth.currentUser()->uid;
    EXPECT_EQ(app->manager->userUID, uid);
    EXPECT_EQ(stored(UserDefaultsManager::kUserUID), uid);
    EXPECT_EQ(
        stored(UserDefaultsManager::kTemplateJson), QStringLiteral(R"({"featuredCategory":[]})"));
    EXPECT_EQ(
        stored(UserDefaultsManager::kBackgroundJson), QStringLiteral(R"({"totalCatCount":2})"));
    EXPECT_EQ(stored(UserDefaultsManager::kStickerJson), QStringLiteral(R"({"totalCatCount":3})"));
    for (const RecordedRequest& request : server.requests()) {
        EXPECT_EQ(request.query(), "alt=media");
        EXPECT_TRUE(request.header("Authorization").startsWith("Firebase ey"));
    }
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
}

TEST_F(SignInTest, AKeptUserIsReusedWithoutANewSignUpAndItsTokenRefreshed)
{
    auto first = launch();
    first->manager->signIn();
    waitForIndexFiles();
    const QString uid = first->auth.currentUser()->uid;
    first.reset();
    UserDefaultsManager::shared().remove(UserDefaultsManager::kUserUID);
    server.clearRequests();

    auto relaunched = launch();
    relaunched->manager->signIn();
    // The id is stored before any download starts.
    EXPECT_EQ(stored(UserDefaultsManager::kUserUID), uid);
    EXPECT_TRUE(server.requests().isEmpty());
    waitForIndexFiles();

    EXPECT_EQ(emulator->accountCount(), 1);
    EXPECT_EQ(relaunched->manager->userUID, uid);
    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_TRUE(server.requests().first().header("Authorization").startsWith("Firebase ey"));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
}

TEST_F(SignInTest, ARefusedSignUpPrintsItsLineAndStoresNothing)
{
    auto app = launch(QString()); // options without an API key
    app->manager->signIn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.lines().isEmpty(); }, kAnswerTimeoutMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(log.lines(),
        QStringList { QStringLiteral("Error during anonymous login: The API key of the cloud "
                                     "options is not valid.") });
    EXPECT_FALSE(stored(UserDefaultsManager::kUserUID));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(SignInTest, ARevokedKeptUserStoresItsIdButEveryDownloadFails)
{
    QFile file(AppPaths::dataFolder() + QStringLiteral("/FirebaseUser.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"uid":"kept-user","refreshToken":"revoked"})");
    file.close();
    UserDefaultsManager::shared().setString(
        UserDefaultsManager::kTemplateJson, QStringLiteral("{}"));

    auto app = launch();
    app->manager->signIn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.lines().size() >= 3; }, kAnswerTimeoutMs));
    QStringList lines = log.lines();
    lines.sort();
    const QString reason =
        QStringLiteral(": The user's credential is no longer valid. The user must sign in again.");
    EXPECT_EQ(lines,
        (QStringList { QStringLiteral("Error downloading background.json") + reason,
            QStringLiteral("Error downloading sticker.json") + reason,
            QStringLiteral("Error downloading templates.json") + reason }));
    EXPECT_EQ(stored(UserDefaultsManager::kUserUID), QStringLiteral("kept-user"));
    EXPECT_EQ(stored(UserDefaultsManager::kTemplateJson), QStringLiteral("{}"));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(app->auth.currentUser()); // the next launch signs in anew
}

TEST_F(SignInTest, ASignInThatAnswersAfterTheManagerIsGoneStoresNothing)
{
    auto app = launch();
    app->manager->signIn();
    app->manager.reset();
    // The auth client outlives the manager: once it holds the user, the answer has come.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return app->auth.currentUser().has_value(); }, kAnswerTimeoutMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(emulator->accountCount(), 1);
    EXPECT_FALSE(stored(UserDefaultsManager::kUserUID));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(SignInTest, AnAnswerWithoutAUserAndAMissingUserHaveTheirLines)
{
    AppSettings::store().setString(FirebaseEndpoints::kAuthKey, server.baseUrl());
    server.route("POST", "/v1/accounts:signUp", ScriptedResponse::json("{}"));
    auto app = launch();
    app->manager->signIn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.lines().isEmpty(); }, kAnswerTimeoutMs));
    app->manager->storeUserID();
    EXPECT_EQ(log.lines(),
        (QStringList { QStringLiteral("Anonymous login failed: No user returned."),
            QStringLiteral("No user available to fetch token.") }));
    EXPECT_FALSE(stored(UserDefaultsManager::kUserUID));
}

TEST_F(SignInTest, OnlyUtf8JsonObjectsReplaceTheKeptIndexTexts)
{
    UserDefaultsManager::shared().setString(
        UserDefaultsManager::kTemplateJson, QStringLiteral("{\"old\":1}"));
    UserDefaultsManager::shared().setString(
        UserDefaultsManager::kStickerJson, QStringLiteral("{\"old\":3}"));
    UserDefaultsManager::shared().setString(
        UserDefaultsManager::kBackgroundJson, QStringLiteral("{\"old\":2}"));
    server.route("GET", kTemplates, ScriptedResponse::text("<html>502</html>"));
    server.route("GET", kSticker, ScriptedResponse::json("{\"name\":\"\xff\xfe\"}"));
    server.route("GET", kBackground, ScriptedResponse::json("{\"b\":\"caf\xC3\xA9\"}"));
    auto app = launch(); // nobody signed in: the files are asked for without a token
    app->manager->fetchIndexFiles();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return log.lines().size() >= 2 && http.activeRequestCount() == 0; },
            kAnswerTimeoutMs));
    QCoreApplication::processEvents();

    QStringList lines = log.lines();
    lines.sort();
    EXPECT_EQ(lines,
        (QStringList { QStringLiteral("Failed to process sticker.json"),
            QStringLiteral("Failed to process templates.json") }));
    EXPECT_EQ(stored(UserDefaultsManager::kTemplateJson), QStringLiteral("{\"old\":1}"));
    EXPECT_EQ(stored(UserDefaultsManager::kStickerJson), QStringLiteral("{\"old\":3}"));
    EXPECT_EQ(stored(UserDefaultsManager::kBackgroundJson), QStringLiteral("{\"b\":\"café\"}"));
    EXPECT_FALSE(server.requests().first().hasHeader("Authorization"));

    log.clear();
    server.route("GET", kBackground, ScriptedResponse::json("{}", 404));
    app->manager->fetchIndexFiles();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.lines().size() >= 3; }, kAnswerTimeoutMs));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "Error downloading background.json: Object background.json does not exist.")));
    EXPECT_EQ(stored(UserDefaultsManager::kBackgroundJson), QStringLiteral("{\"b\":\"café\"}"));
}
} // namespace
