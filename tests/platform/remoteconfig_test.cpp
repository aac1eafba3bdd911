#include "platform/apppaths.h"
#include "platform/appsettings.h"
#include "platform/firebase/firebaseendpoints.h"
#include "platform/firebase/remoteconfig.h"
#include "platform/http/httpclient.h"
#include "support/scriptedhttpserver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace {
const QByteArray kInstallations = "/v1/projects/demo-quillory/installations";
const QByteArray kFetch = "/v1/projects/123456789012/namespaces/firebase:fetch";

class RemoteConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppSettings::store().setString(FirebaseEndpoints::kInstallationsKey, server.baseUrl());
        AppSettings::store().setString(FirebaseEndpoints::kRemoteConfigKey, server.baseUrl());
        options.apiKey = QStringLiteral("api-key");
        options.projectId = QStringLiteral("demo-quillory");
        options.googleAppId = QStringLiteral("1:123456789012:ios:abc");
        options.gcmSenderId = QStringLiteral("123456789012");
        server.route("POST", kInstallations, ScriptedResponse::json(R"({
            "name": "projects/1/installations/cXd", "fid": "cXdServerFid0000000000",
            "refreshToken": "fis-refresh", "authToken": {"token": "fis-auth", "expiresIn": "604800s"}})"));
        server.route("POST", kFetch, ScriptedResponse::json(R"({
            "entries": {"apikey": "X-Api-Key", "apiKeyValue": "secret-value"}, "state": "UPDATE"})"));
    }

    std::unique_ptr<RemoteConfig> make()
    {
        auto config = std::make_unique<RemoteConfig>(
            http,
            [this] { return options; },
            AppPaths::dataFolder() + QStringLiteral("/RemoteConfig.json"),
            [this] { return now; });
        config->setMinimumFetchInterval(900);
        return config;
    }

    std::pair<RemoteConfigFetchAndActivateStatus, QString> fetch(RemoteConfig& config)
    {
        std::optional<std::pair<RemoteConfigFetchAndActivateStatus, QString>> result;
        config.fetchAndActivate(
            [&](RemoteConfigFetchAndActivateStatus status, const QString& error) {
                result = { status, error };
            });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30'000));
        return result.value_or(std::pair { RemoteConfigFetchAndActivateStatus::error, QString() });
    }

    QNetworkAccessManager network;
    HttpClient http { &network };
    ScriptedHttpServer server;
    FirebaseOptions options;
    std::int64_t now = 1'700'000'000'000;
};

TEST_F(RemoteConfigTest, RegistersAnInstallationThenFetchesAndActivates)
{
    auto config = make();
    EXPECT_EQ(config->stringValue(QStringLiteral("apikey")), QString());
    const auto [status, error] = fetch(*config);
    EXPECT_EQ(status, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote)
        << error.toStdString();
    EXPECT_EQ(config->stringValue(QStringLiteral("apikey")), QStringLiteral("X-Api-Key"));
    EXPECT_EQ(config->stringValue(QStringLiteral("apiKeyValue")), QStringLiteral("secret-value"));
    EXPECT_EQ(config->lastFetchTime(), now);

    const auto install = server.lastRequest(kInstallations);
    ASSERT_TRUE(install);
    EXPECT_EQ(install->header("x-goog-api-key"), "api-key");
    const QJsonObject installBody = QJsonDocument::fromJson(install->body).object();
    EXPECT_EQ(installBody.value("appId").toString(), options.googleAppId);
    EXPECT_EQ(installBody.value("authVersion").toString(), QStringLiteral("FIS_v2"));
    EXPECT_EQ(installBody.value("fid").toString().size(), 22);

    const auto fetched = server.lastRequest(kFetch);
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->query(), "key=api-key");
    const QJsonObject fetchBody = QJsonDocument::fromJson(fetched->body).object();
    EXPECT_EQ(
        fetchBody.value("appInstanceId").toString(), QStringLiteral("cXdServerFid0000000000"));
    EXPECT_EQ(fetchBody.value("appInstanceIdToken").toString(), QStringLiteral("fis-auth"));

    struct stat info = {};
    ASSERT_EQ(
        ::stat(QFile::encodeName(AppPaths::dataFolder() + "/RemoteConfig.json").constData(), &info),
        0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(RemoteConfigTest, WithinTheIntervalANewInstanceUsesTheKeptValues)
{
    ASSERT_EQ(fetch(*make()).first, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    server.clearRequests();
    now += 899'000;
    auto relaunched = make();
    EXPECT_EQ(
        relaunched->stringValue(QStringLiteral("apiKeyValue")), QStringLiteral("secret-value"));
    EXPECT_EQ(
        fetch(*relaunched).first, RemoteConfigFetchAndActivateStatus::successUsingPreFetchedData);
    EXPECT_TRUE(server.requests().isEmpty());

    // After the interval the kept installation fetches again without registering anew.
    now += 1'000;
    server.route("POST",
        kFetch,
        ScriptedResponse::json(R"({"entries": {"apikey": "X-Other"}, "state": "UPDATE"})"));
    EXPECT_EQ(
        fetch(*relaunched).first, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    EXPECT_EQ(server.requestCount(kInstallations), 0);
    EXPECT_EQ(server.requestCount(kFetch), 1);
    EXPECT_EQ(relaunched->stringValue(QStringLiteral("apikey")), QStringLiteral("X-Other"));
    EXPECT_EQ(relaunched->stringValue(QStringLiteral("apiKeyValue")), QString());
}

TEST_F(RemoteConfigTest, NoChangeKeepsValuesAndAFailedFetchKeepsEverything)
{
    ASSERT_EQ(fetch(*make()).first, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    now += 1'000'000;
    auto config = make();
    server.route("POST", kFetch, ScriptedResponse::json(R"({"state": "NO_CHANGE"})"));
    EXPECT_EQ(fetch(*config).first, RemoteConfigFetchAndActivateStatus::successUsingPreFetchedData);
    EXPECT_EQ(server.requestCount(kFetch), 2);
    EXPECT_EQ(config->stringValue(QStringLiteral("apikey")), QStringLiteral("X-Api-Key"));

    now += 1'000'000;
    server.route("POST",
        kFetch,
        ScriptedResponse::json(R"({"error": {"status": "RESOURCE_EXHAUSTED"}})", 429));
    const auto [status, error] = fetch(*config);
    EXPECT_EQ(status, RemoteConfigFetchAndActivateStatus::error);
    EXPECT_EQ(error,
        QStringLiteral("The remote-configuration service refused the request (HTTP status 429, "
                       "RESOURCE_EXHAUSTED)."));
    EXPECT_EQ(config->stringValue(QStringLiteral("apikey")), QStringLiteral("X-Api-Key"));
    EXPECT_EQ(config->lastFetchTime(), now - 1'000'000);
}

// An answer that declares more than a configuration can hold fails from its head, without
// waiting for a body that may never end.
TEST_F(RemoteConfigTest, AnAnswerDeclaredOverTheLimitFailsWithoutBeingRead)
{
    AppSettings::store().setInteger(FirebaseEndpoints::kIdleTimeoutKey, 600'000);
    AppSettings::store().setInteger(FirebaseEndpoints::kTotalTimeoutKey, 600'000);
    server.route(
        "POST", kFetch, ScriptedResponse::headOnly(FirebaseEndpoints::kMaxConfigurationBytes + 1));
    const auto [status, error] = fetch(*make());
    EXPECT_EQ(status, RemoteConfigFetchAndActivateStatus::error);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(server.requestCount(kFetch), 1);
}

TEST_F(RemoteConfigTest, AnExpiredInstallationTokenIsRefreshedFirst)
{
    ASSERT_EQ(fetch(*make()).first, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    now += 8LL * 24 * 3600 * 1000;
    server.route("POST",
        kInstallations + "/cXdServerFid0000000000/authTokens:generate",
        ScriptedResponse::json(R"({"token": "fis-auth-2", "expiresIn": "604800s"})"));
    server.clearRequests();
    EXPECT_EQ(fetch(*make()).first, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    const auto generate =
        server.lastRequest(kInstallations + "/cXdServerFid0000000000/authTokens:generate");
    ASSERT_TRUE(generate);
    EXPECT_EQ(generate->header("Authorization"), "FIS_v2 fis-refresh");
    EXPECT_EQ(QJsonDocument::fromJson(server.lastRequest(kFetch)->body)
                  .object()
                  .value("appInstanceIdToken")
                  .toString(),
        QStringLiteral("fis-auth-2"));
}

const QByteArray kGenerate = kInstallations + "/cXdServerFid0000000000/authTokens:generate";

// A token's lifetime that is no number, out of range or not positive counts as an hour, the
// margin at which a token is renewed: the next fetch after the interval renews it first.
TEST_F(RemoteConfigTest, ATokenLifetimeOutOfRangeCountsAsMalformed)
{
    struct Case
    {
        const char* expiresIn;
        bool renewed;
    };
    const Case cases[] = {
        { "604800s", false },
        { "soon", true },
        { "1e300s", true },
        { "-1e300s", true },
        { "1e16s", true }, // 1e19 ms: past the 64-bit range
        { "9223371000000000s", true }, // in range alone, not added to the clock
        { "infs", true },
        { "nans", true },
        { "-3600s", true },
    };
    server.route("POST",
        kGenerate,
        ScriptedResponse::json(R"({"token": "fis-auth-2", "expiresIn": "604800s"})"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expiresIn);
        QFile::remove(AppPaths::dataFolder() + QStringLiteral("/RemoteConfig.json"));
        server.route("POST",
            kInstallations,
            ScriptedResponse::json(R"({"fid": "cXdServerFid0000000000", "refreshToken": )"
                                   R"("fis-refresh", "authToken": {"token": "fis-auth", )"
                                   R"("expiresIn": ")"
                + QByteArray(c.expiresIn) + R"("}})"));
        auto config = make();
        ASSERT_EQ(
            fetch(*config).first, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
        server.clearRequests();
        now += 1'000'000;
        EXPECT_EQ(
            fetch(*config).first, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
        EXPECT_EQ(server.requestCount(kGenerate), c.renewed ? 1 : 0);
    }
}

// Kept times that no 64-bit count holds, or that are negative, are refused as malformed ones
// are: the configuration counts as never fetched and its token as expired.
TEST_F(RemoteConfigTest, KeptTimesOutOfRangeCountAsMalformed)
{
    server.route("POST",
        kGenerate,
        ScriptedResponse::json(R"({"token": "fis-auth-2", "expiresIn": "604800s"})"));
    for (const double kept : { 1e300, -1e300, 1e19, -9.3e18, -1.0 }) {
        SCOPED_TRACE(kept);
        QJsonObject state;
        state.insert("fid", "cXdServerFid0000000000");
        state.insert("refreshToken", "fis-refresh");
        state.insert("authToken", "fis-auth");
        state.insert("authTokenExpiresAt", kept);
        state.insert("lastFetchTime", kept);
        state.insert("active", QJsonObject { { "apikey", "X-Kept" } });
        QFile file(AppPaths::dataFolder() + QStringLiteral("/RemoteConfig.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(state).toJson());
        file.close();
        server.clearRequests();

        auto config = make();
        EXPECT_EQ(config->stringValue(QStringLiteral("apikey")), QStringLiteral("X-Kept"));
        EXPECT_EQ(config->lastFetchTime(), std::nullopt);
        EXPECT_EQ(
            fetch(*config).first, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
        EXPECT_EQ(server.requestCount(kGenerate), 1);
        EXPECT_EQ(server.requestCount(kInstallations), 0);
    }
}
} // namespace
