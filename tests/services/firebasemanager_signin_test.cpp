/*
 * Tests FirebaseManager's anonymous sign-in and its refresh of three index files (templates.json,
 * background.json, sticker.json). Sign-in goes to an Auth emulator supplied by AuthEmulatorTest,
 * while storage answers come from a ScriptedHttpServer. Launch models one app start: an auth
 * client over the kept FirebaseUser.json, storage bound to bucket "bucket", and a manager.
 * Dropping a Launch and building another stands for a relaunch. Answers are checked on pooled
 * threads, so tests wait for the requests, then for no active request, then call settleIndexFiles
 * before reading the texts kept in UserDefaultsManager. A rejected body leaves the kept text and
 * logs one line.
 */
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
#include <QThreadPool>

#include <gtest/gtest.h>
#include <memory>

namespace {
// Object paths in bucket "bucket", the name each Launch's storage is given.
const QByteArray kTemplates = "/v0/b/bucket/o/templates.json";
const QByteArray kBackground = "/v0/b/bucket/o/background.json";
const QByteArray kSticker = "/v0/b/bucket/o/sticker.json";

// Runs the answers that have come, then waits for the index files they hand to pooled threads
// to be checked and kept.
void settleIndexFiles()
{
    // Delivers the pending answers first, since they are what hand the files to the pool; waiting
    // on the pool before that could return while it is still empty.
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
}

// One launch of the app: its own auth client over the kept user file, storage and manager.
struct Launch
{
    // apiKey is captured by value, so the auth client keeps it after the caller's string is gone;
    // an empty key makes sign-up refuse.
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

    // Declaration order is construction order: storage takes &auth and the manager takes both, so
    // these three lines must stay in this order.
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
        // Stops if the emulator setup failed fatally, so no routes are laid for a test that will
        // not run.
        if (HasFatalFailure())
            return;
        AppSettings::store().setString(FirebaseEndpoints::kStorageKey, server.baseUrl());
        // Default bodies for the three index files, which signIn's refresh fetches.
        server.route("GET", kTemplates, ScriptedResponse::json(R"({"featuredCategory":[]})"));
        server.route("GET", kBackground, ScriptedResponse::json(R"({"totalCatCount":2})"));
        server.route("GET", kSticker, ScriptedResponse::json(R"({"totalCatCount":3})"));
    }

    std::unique_ptr<Launch> launch(const QString& apiKey = QStringLiteral("fake-api-key"))
    {
        // Each call is a fresh launch over the same HttpClient and server, so requests from every
        // launch are recorded together.
        return std::make_unique<Launch>(http, apiKey);
    }

    // Waits until the three index downloads have been asked for and their answers handled.
    void waitForIndexFiles()
    {
        // At least three requests and none in flight means every index answer has arrived;
        // settleIndexFiles then lets the pooled checks finish.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return server.requests().size() >= 3 && http.activeRequestCount() == 0; },
            kAnswerTimeoutMs));
        settleIndexFiles();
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

    // Exactly one account on the emulator: sign-up ran once.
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
    // With a user signed in, every index request carries alt=media and an Authorization header
    // holding the ID token.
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
    // Removes the stored id so the relaunch's storing of it can be seen.
    UserDefaultsManager::shared().remove(UserDefaultsManager::kUserUID);
    server.clearRequests();

    auto relaunched = launch();
    relaunched->manager->signIn();
    // The id is stored before any download starts.
    EXPECT_EQ(stored(UserDefaultsManager::kUserUID), uid);
    EXPECT_TRUE(server.requests().isEmpty());
    waitForIndexFiles();

    // Still one account, so the relaunch reused the kept user instead of signing up again.
    EXPECT_EQ(emulator->accountCount(), 1);
    EXPECT_EQ(relaunched->manager->userUID, uid);
    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_TRUE(server.requests().first().header("Authorization").startsWith("Firebase ey"));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
}

TEST_F(SignInTest, ARefusedSignUpPrintsItsLineAndStoresNothing)
{
    // An empty API key makes the auth client refuse sign-up before any network call.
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
    // A kept user whose refresh token the emulator refuses, so each token request for the
    // downloads fails.
    file.write(R"({"uid":"kept-user","refreshToken":"revoked"})");
    file.close();
    UserDefaultsManager::shared().setString(
        UserDefaultsManager::kTemplateJson, QStringLiteral("{}"));

    auto app = launch();
    app->manager->signIn();
    // Three lines, one per index file; they are sorted because their order is not fixed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.lines().size() >= 3; }, kAnswerTimeoutMs));
    QStringList lines = log.lines();
    lines.sort();
    const QString reason =
        QStringLiteral(": The user's credential is no longer valid. The user must sign in again.");
    EXPECT_EQ(lines,
        (QStringList { QStringLiteral("Error downloading background.json") + reason,
            QStringLiteral("Error downloading sticker.json") + reason,
            QStringLiteral("Error downloading templates.json") + reason }));
    // The kept id is stored even though its credential fails, while the kept template text stays.
    EXPECT_EQ(stored(UserDefaultsManager::kUserUID), QStringLiteral("kept-user"));
    EXPECT_EQ(stored(UserDefaultsManager::kTemplateJson), QStringLiteral("{}"));
    // No request reached storage, since each download failed while getting a token.
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(app->auth.currentUser()); // the next launch signs in anew
}

TEST_F(SignInTest, ASignInThatAnswersAfterTheManagerIsGoneStoresNothing)
{
    auto app = launch();
    app->manager->signIn();
    // Destroys the manager while the sign-up is still on its way.
    app->manager.reset();
    // The auth client outlives the manager: once it holds the user, the answer has come.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return app->auth.currentUser().has_value(); }, kAnswerTimeoutMs));
    // Delivers the answer; with the manager gone, nothing may be stored and no refresh may start.
    QCoreApplication::processEvents();
    EXPECT_EQ(emulator->accountCount(), 1);
    EXPECT_FALSE(stored(UserDefaultsManager::kUserUID));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(SignInTest, AnAnswerWithoutAUserAndAMissingUserHaveTheirLines)
{
    AppSettings::store().setString(FirebaseEndpoints::kAuthKey, server.baseUrl());
    // The auth endpoint now points at the scripted server, which answers sign-up with an empty
    // object and so with no user.
    server.route("POST", "/v1/accounts:signUp", ScriptedResponse::json("{}"));
    auto app = launch();
    app->manager->signIn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.lines().isEmpty(); }, kAnswerTimeoutMs));
    // Called with no signed-in user, it logs its own line and stores nothing.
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
    // HTML for templates, a body that is not valid UTF-8 for stickers, and a valid JSON object for
    // backgrounds.
    server.route("GET", kTemplates, ScriptedResponse::text("<html>502</html>"));
    server.route("GET", kSticker, ScriptedResponse::json("{\"name\":\"\xff\xfe\"}"));
    server.route("GET", kBackground, ScriptedResponse::json("{\"b\":\"caf\xC3\xA9\"}"));
    // Nobody signs in on this launch, so the files are requested without an Authorization header.
    auto app = launch(); // nobody signed in: the files are asked for without a token
    app->manager->fetchIndexFiles();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return log.lines().size() >= 2 && http.activeRequestCount() == 0; },
            kAnswerTimeoutMs));
    settleIndexFiles();

    QStringList lines = log.lines();
    lines.sort();
    EXPECT_EQ(lines,
        (QStringList { QStringLiteral("Failed to process sticker.json"),
            QStringLiteral("Failed to process templates.json") }));
    EXPECT_EQ(stored(UserDefaultsManager::kTemplateJson), QStringLiteral("{\"old\":1}"));
    EXPECT_EQ(stored(UserDefaultsManager::kStickerJson), QStringLiteral("{\"old\":3}"));
    // Only the background text is replaced, kept exactly as received.
    EXPECT_EQ(stored(UserDefaultsManager::kBackgroundJson), QStringLiteral("{\"b\":\"café\"}"));
    EXPECT_FALSE(server.requests().first().hasHeader("Authorization"));

    log.clear();
    // A 404 for backgrounds fails that download; the other two routes still fail as before, hence
    // at least three lines.
    server.route("GET", kBackground, ScriptedResponse::json("{}", 404));
    app->manager->fetchIndexFiles();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.lines().size() >= 3; }, kAnswerTimeoutMs));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "Error downloading background.json: Object background.json does not exist.")));
    // A failed download leaves the last accepted text in place.
    EXPECT_EQ(stored(UserDefaultsManager::kBackgroundJson), QStringLiteral("{\"b\":\"café\"}"));
}
} // namespace

namespace {
// The refresh without a sign-in: nobody is signed in, so the files are asked for without a
// token and no Auth emulator is needed.
class IndexRefreshTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every kept text starts as kKept, so a test sees whether a refresh replaced it.
        AppSettings::store().setString(FirebaseEndpoints::kStorageKey, server.baseUrl());
        for (const QString& key : { UserDefaultsManager::kTemplateJson,
                 UserDefaultsManager::kBackgroundJson,
                 UserDefaultsManager::kStickerJson })
            UserDefaultsManager::shared().setString(key, kKept);
        server.route("GET", kTemplates, ScriptedResponse::json(R"({"allCategories":[]})"));
        server.route("GET", kBackground, ScriptedResponse::json(R"({"totalCatCount":0})"));
        server.route("GET", kSticker, ScriptedResponse::json(R"({"totalCatCount":0})"));
    }

    // Clears requests and log first, then waits for exactly three requests and no active request
    // before letting the pooled checks finish.
    void refresh()
    {
        server.clearRequests();
        log.clear();
        app->manager->fetchIndexFiles();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return server.requests().size() == 3 && http.activeRequestCount() == 0; },
            30'000));
        settleIndexFiles();
    }

    static std::optional<QString> stored(const QString& key)
    {
        return UserDefaultsManager::shared().string(key);
    }

    inline static const QString kKept = QStringLiteral(R"({"kept":true})");
    QNetworkAccessManager network;
    HttpClient http { &network };
    ScriptedHttpServer server;
    // Built as the fixture is constructed, with a non-empty key, and never signed in.
    std::unique_ptr<Launch> app = std::make_unique<Launch>(http, QStringLiteral("key"));
    LogCapture log;
};

QByteArray category(const QByteArray& name, const QByteArray& total)
{
    // total is inserted raw, so a case can pass a negative number, a huge one, or a quoted string.
    return R"({"name":")" + name + R"(","value":"v","total_item":)" + total + "}";
}

QByteArray homeWith(const QByteArray& categories)
{
    return R"({"featuredCategory":[],"allCategories":[)" + categories + "]}";
}

QByteArray toolsWith(const QByteArray& count, const QByteArray& categories)
{
    return R"({"totalCatCount":)" + count + R"(,"allCategories":[)" + categories + "]}";
}

// A catalogue that declares more than an index file may be is refused from its head, without
// waiting for the body, and the kept one stays.
TEST_F(IndexRefreshTest, ACatalogueDeclaredOverTheLimitIsRefusedWithoutBeingRead)
{
    // Long timeouts, so the refusal below can only come from the declared size and not from a
    // timeout.
    AppSettings::store().setInteger(FirebaseEndpoints::kIdleTimeoutKey, 600'000);
    AppSettings::store().setInteger(FirebaseEndpoints::kTotalTimeoutKey, 600'000);
    server.route(
        "GET", kTemplates, ScriptedResponse::headOnly(FirebaseManager::kMaxIndexFileBytes + 1));
    refresh();
    EXPECT_EQ(log.lines(),
        QStringList { QStringLiteral(
            "Error downloading templates.json: Object templates.json is larger than %1 bytes.")
                          .arg(FirebaseManager::kMaxIndexFileBytes) });
    EXPECT_EQ(stored(UserDefaultsManager::kTemplateJson), kKept);
}

// A catalogue replaces the kept one only when it decodes whole with the catalogue's own
// decoders and keeps to the bounds the screens clamp to; otherwise the kept one stays and the
// line says why.
TEST_F(IndexRefreshTest, ACatalogueOutOfBoundsOrPartlyUnreadableKeepsTheKeptOne)
{
    const QByteArray longName(100'000, 'n');
    const struct
    {
        const char* name;
        QByteArray route;
        QString key;
        QByteArray body;
        const char* line;
    } cases[] = {
        { "a 100 KB name",
            kTemplates,
            UserDefaultsManager::kTemplateJson,
            homeWith(category(longName, "3")),
            "Failed to process templates.json: Entry 1 of \"allCategories\" has a name or value "
            "longer than 255 bytes." },
        { "a negative count",
            kTemplates,
            UserDefaultsManager::kTemplateJson,
            homeWith(category("A", "1") + "," + category("B", "-4")),
            "Failed to process templates.json: Entry 2 of \"allCategories\" has -4 items, not 0 "
            "to 10000." },
        { "a billion templates",
            kTemplates,
            UserDefaultsManager::kTemplateJson,
            homeWith(category("A", "1000000000")),
            "Failed to process templates.json: Entry 1 of \"allCategories\" has 1000000000 "
            "items, not 0 to 10000." },
        { "a featured entry without its colour",
            kTemplates,
            UserDefaultsManager::kTemplateJson,
            R"({"featuredCategory":[{"name":"F","value":"f","total_item":1,"featuredURL":"u"}]})",
            "Failed to process templates.json: \"featuredCategory\" is not a list of complete "
            "entries." },
        { "a category count as text",
            kTemplates,
            UserDefaultsManager::kTemplateJson,
            homeWith(category("A", "\"15\"")),
            "Failed to process templates.json: \"allCategories\" is not a list of complete "
            "entries." },
        { "categories that are no list",
            kBackground,
            UserDefaultsManager::kBackgroundJson,
            R"({"totalCatCount":1,"allCategories":{"name":"A"}})",
            "Failed to process background.json: \"allCategories\" is not a list of complete "
            "entries." },
        { "501 backgrounds",
            kBackground,
            UserDefaultsManager::kBackgroundJson,
            toolsWith("1", category("A", "501")),
            "Failed to process background.json: Entry 1 of \"allCategories\" has 501 items, not "
            "0 to 500." },
        { "a billion sticker categories",
            kSticker,
            UserDefaultsManager::kStickerJson,
            toolsWith("1000000000", category("A", "1")),
            "Failed to process sticker.json: \"totalCatCount\" is not a count of 0 to 500." },
        { "a negative sticker category count",
            kSticker,
            UserDefaultsManager::kStickerJson,
            toolsWith("-1", ""),
            "Failed to process sticker.json: \"totalCatCount\" is not a count of 0 to 500." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resets only its own key to kKept before the refresh.
        UserDefaultsManager::shared().setString(c.key, kKept);
        server.route("GET", c.route, ScriptedResponse::json(c.body));
        refresh();
        // Exactly one line: the other two files return bodies that are accepted.
        EXPECT_EQ(log.lines(), QStringList { QString::fromUtf8(c.line) });
        EXPECT_EQ(stored(c.key), kKept);
        // Back to "{}", which later cases rely on being accepted, so each case's line stays the
        // only one.
        server.route("GET", c.route, ScriptedResponse::json("{}"));
    }
}

TEST_F(IndexRefreshTest, CataloguesAtTheirBoundsReplaceTheKeptOnes)
{
    // 253 single-byte characters plus one two-byte character make 255 bytes, the longest name
    // accepted.
    const QByteArray name = QByteArray(253, 'n') + "\xC3\xA9"; // 255 bytes
    const QByteArray home =
        R"({"featuredCategory":[{"name":"F","value":"f","text_color":"#000000",)"
        R"("total_item":10000,"featuredURL":"https://x"}],"allCategories":[)"
        + category(name, "0") + "]}";
    // Both counts sit at the 500 maximum and are accepted.
    const QByteArray sticker = toolsWith("500", category("A", "500"));
    server.route("GET", kTemplates, ScriptedResponse::json(home));
    server.route("GET", kSticker, ScriptedResponse::json(sticker));
    // Unknown keys alone are accepted for backgrounds and stored verbatim.
    server.route("GET", kBackground, ScriptedResponse::json(R"({"unknown":[1,2]})"));
    refresh();
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
    EXPECT_EQ(stored(UserDefaultsManager::kTemplateJson), QString::fromUtf8(home));
    EXPECT_EQ(stored(UserDefaultsManager::kStickerJson), QString::fromUtf8(sticker));
    EXPECT_EQ(stored(UserDefaultsManager::kBackgroundJson), QStringLiteral(R"({"unknown":[1,2]})"));
}
} // namespace
