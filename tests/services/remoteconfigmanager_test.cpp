/*
 * Checks that the remote-configuration manager fetches at most once per fifteen minutes across
 * launches, and that a failed fetch logs one line. Each launch builds a new RemoteConfig client
 * over the same kept file and a test-owned clock, wraps it in a new manager, and waits for one new
 * log line. The scripted server counts requests per path, so the tests can tell a real fetch from
 * a reuse of kept values.
 */
#include "platform/apppaths.h"
#include "platform/appsettings.h"
#include "platform/firebase/firebaseendpoints.h"
#include "platform/firebase/remoteconfig.h"
#include "platform/http/httpclient.h"
#include "services/remoteconfigmanager.h"
#include "support/logcapture.h"
#include "support/scriptedhttpserver.h"

#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {
// The installations path carries the project id set in launchAndFetch, and the fetch path carries
// the 42 found in the app id "1:42:ios:x".
const QByteArray kInstallations = "/v1/projects/demo-quillory/installations";
const QByteArray kFetch = "/v1/projects/42/namespaces/firebase:fetch";

class RemoteConfigManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppSettings::store().setString(FirebaseEndpoints::kInstallationsKey, server.baseUrl());
        AppSettings::store().setString(FirebaseEndpoints::kRemoteConfigKey, server.baseUrl());
        server.route("POST", kInstallations, ScriptedResponse::json(R"({"fid": "f",
            "refreshToken": "r", "authToken": {"token": "t", "expiresIn": "604800s"}})"));
        server.route("POST",
            kFetch,
            ScriptedResponse::json(R"({"entries": {"apikey": "X-Key"}, "state": "UPDATE"})"));
    }

    // A new launch: a fresh client over the kept state, wrapped by a new manager.
    void launchAndFetch()
    {
        FirebaseOptions options;
        options.apiKey = QStringLiteral("k");
        options.projectId = QStringLiteral("demo-quillory");
        options.googleAppId = QStringLiteral("1:42:ios:x");
        // The clock lambda reads `now` through `this`, so raising `now` between launches moves the
        // client's time without touching the kept file.
        client = std::make_unique<RemoteConfig>(
            http,
            [options] { return options; },
            AppPaths::dataFolder() + QStringLiteral("/RemoteConfig.json"),
            [this] { return now; });
        manager = std::make_unique<RemoteConfigManager>(*client);
        // The fetch ends asynchronously and the manager logs one line for each outcome, so a new
        // line past `before` marks the end of this launch's fetch.
        const qsizetype before = log.lines().size();
        manager->fetchRemoteConfig();
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.lines().size() > before; }, 30'000));
    }

    QNetworkAccessManager network;
    HttpClient http { &network };
    ScriptedHttpServer server;
    std::unique_ptr<RemoteConfig> client;
    std::unique_ptr<RemoteConfigManager> manager;
    LogCapture log;
    // Milliseconds, while minimumFetchInterval is in seconds: 900 s is 900,000 ms.
    std::int64_t now = 1'700'000'000'000;
};

TEST_F(RemoteConfigManagerTest, FetchesOnceWithinFifteenMinutesAcrossLaunches)
{
    launchAndFetch();
    EXPECT_EQ(client->minimumFetchInterval(), 900);
    EXPECT_EQ(log.lines().last(), QStringLiteral("✅ Remote Config fetched with status: 0"));
    EXPECT_EQ(client->stringValue(QStringLiteral("apikey")), QStringLiteral("X-Key"));

    // 899,999 ms after the first fetch is one millisecond short of the interval, so the kept
    // values are served and the fetch count stays at 1.
    now += 899'999;
    launchAndFetch();
    EXPECT_EQ(log.lines().last(), QStringLiteral("✅ Remote Config fetched with status: 1"));
    EXPECT_EQ(client->stringValue(QStringLiteral("apikey")), QStringLiteral("X-Key"));
    EXPECT_EQ(server.requestCount(kFetch), 1);

    // The clock is now exactly 900,000 ms on, which is enough for a second fetch. Installations
    // stays at 1 because the kept installation is reused.
    now += 1;
    launchAndFetch();
    EXPECT_EQ(log.lines().last(), QStringLiteral("✅ Remote Config fetched with status: 0"));
    EXPECT_EQ(server.requestCount(kFetch), 2);
    EXPECT_EQ(server.requestCount(kInstallations), 1);
}

TEST_F(RemoteConfigManagerTest, AFailedFetchPrintsItsLine)
{
    // Routed after SetUp, so the fetch path gets this 403 answer instead of the success answer.
    server.route("POST",
        kFetch,
        ScriptedResponse::json(R"({"error": {"status": "PERMISSION_DENIED"}})", 403));
    launchAndFetch();
    EXPECT_EQ(log.lines().last(),
        QStringLiteral("❌ Remote Config fetch failed: The remote-configuration service refused "
                       "the request (HTTP status 403, PERMISSION_DENIED)."));
    // A failed first fetch leaves no value, so the key reads as an empty string.
    EXPECT_EQ(client->stringValue(QStringLiteral("apikey")), QString());
}
} // namespace
