#include "platform/apppaths.h"
#include "platform/appsettings.h"
#include "platform/firebase/firebaseauth.h"
#include "platform/firebase/firebaseendpoints.h"
#include "platform/firebase/remoteconfig.h"
#include "platform/http/httpclient.h"
#include "support/eventloopgap.h"
#include "support/largebodies.h"
#include "support/paramname.h"
#include "support/scriptedhttpserverthread.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {
// Far more than a turn of the event loop takes on a loaded machine, far less than reading a
// largest answer takes when it is done in one go on the interface thread.
constexpr qint64 kAnswerGapMs = 500;
// What the interface thread may work between two turns: a few frames, far more than a slice
// of an answer takes, far less than reading a largest answer in one go.
constexpr qint64 kAnswerBusyMs = 100;

const QByteArray kSignUpPath = "/v1/accounts:signUp";
const QByteArray kTokenPath = "/v1/token";
const QByteArray kInstallationsPath = "/v1/projects/demo-quillory/installations";
const QByteArray kFetchPath = "/v1/projects/123456789012/namespaces/firebase:fetch";
// The cloud clock of every launch.
constexpr std::int64_t kNow = 1'700'000'000'000;

// `head` and as many small numbers as fit `bytes`, in a list the client ignores.
QByteArray answerOfSize(const QByteArray& head, qint64 bytes = FirebaseEndpoints::kMaxAnswerBytes)
{
    return jsonOfSize(
        bytes,
        head + R"(,"padding":[)",
        [](int index) { return QByteArray::number(index % 10); },
        "]}");
}

// `head`, the two values the app reads and as many others of `valueChars` characters as fit
// `bytes`, closing the object of values and the one around it.
QByteArray valuesOfSize(const QByteArray& head, int valueChars, qint64 bytes)
{
    const QString value(valueChars, QLatin1Char('v'));
    return jsonOfSize(
        bytes,
        head + R"({"apikey":"X-Api-Key","apiKeyValue":"secret-value",)",
        [value](
            int index) { return QStringLiteral(R"("key%1":"%2")").arg(index).arg(value).toUtf8(); },
        "}}");
}

// A configuration answer of `bytes`.
QByteArray configurationOfSize(
    int valueChars, qint64 bytes = FirebaseEndpoints::kMaxConfigurationBytes)
{
    return valuesOfSize(R"({"state":"UPDATE","entries":)", valueChars, bytes);
}

const QByteArray kSignUpAnswer = R"({"localId":"new-user","idToken":"id-token",)"
                                 R"("refreshToken":"refresh","expiresIn":"3600")";
const QByteArray kInstallationAnswer = R"({"fid":"cXdServerFid0000000000",)"
                                       R"("refreshToken":"fis-refresh",)"
                                       R"("authToken":{"token":"fis-auth","expiresIn":"604800s"})";

// The cloud clients of one launch, over the scripted server.
struct CloudClients
{
    explicit CloudClients(HttpClient& http)
        : auth(
            http,
            [] { return QStringLiteral("api-key"); },
            AppPaths::dataFolder() + QStringLiteral("/FirebaseUser.json"),
            [] { return kNow; })
        , remoteConfig(
              http,
              [] {
                  FirebaseOptions options;
                  options.apiKey = QStringLiteral("api-key");
                  options.projectId = QStringLiteral("demo-quillory");
                  options.googleAppId = QStringLiteral("1:123456789012:ios:abc");
                  options.gcmSenderId = QStringLiteral("123456789012");
                  return options;
              },
              AppPaths::dataFolder() + QStringLiteral("/RemoteConfig.json"),
              [] { return kNow; })
    { }

    FirebaseAuth auth;
    RemoteConfig remoteConfig;
};

// Nothing while the client works; then whether it came to the right result.
using AnswerOutcome = std::function<std::optional<bool>()>;

struct LargestAnswerCase
{
    const char* title;
    // The answers of the server, by path (every request is a POST).
    std::function<QList<QPair<QByteArray, QByteArray>>()> answers;
    // Written before the clients are made, and read as they are: what an earlier launch kept.
    std::function<void()> kept;
    std::function<AnswerOutcome(CloudClients& clients)> start;
};

void PrintTo(const LargestAnswerCase& c, std::ostream* out)
{
    *out << c.title;
}

// The largest configuration, kept by the last launch a moment ago.
void keepLargestConfiguration()
{
    QFile file(AppPaths::dataFolder() + QStringLiteral("/RemoteConfig.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(valuesOfSize(R"({"fid":"cXdServerFid0000000000","refreshToken":"fis-refresh",)"
                            R"("authToken":"fis-auth","authTokenExpiresAt":1800000000000,)"
                            R"("lastFetchTime":)"
            + QByteArray::number(kNow - 1000) + R"(,"active":)",
        1000,
        FirebaseEndpoints::kMaxConfigurationBytes));
}

void keepUser()
{
    QFile file(AppPaths::dataFolder() + QStringLiteral("/FirebaseUser.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"uid":"kept-user","refreshToken":"kept-refresh"})");
}

// Signs up; right when the new user is `expected` (nothing: no user, and an error).
AnswerOutcome signUp(CloudClients& clients, std::optional<QString> expected)
{
    auto answer = std::make_shared<std::optional<bool>>();
    clients.auth.signInAnonymously(
        [answer, expected](const std::optional<FirebaseUser>& user, const QString& error) {
            *answer = user ? user->uid == expected : !expected && !error.isEmpty();
        });
    return [answer] {
        return *answer;
    };
}

// Within the fetch interval: right when the kept values are active, with no request.
AnswerOutcome useKeptConfiguration(CloudClients& clients)
{
    auto answer = std::make_shared<std::optional<bool>>();
    RemoteConfig* config = &clients.remoteConfig;
    config->fetchAndActivate([answer, config](
                                 RemoteConfigFetchAndActivateStatus status, const QString&) {
        *answer = status == RemoteConfigFetchAndActivateStatus::successUsingPreFetchedData
            && config->stringValue(QStringLiteral("apiKeyValue")) == QLatin1String("secret-value");
    });
    return [answer] {
        return *answer;
    };
}

AnswerOutcome refreshToken(CloudClients& clients)
{
    auto token = std::make_shared<std::optional<Expected<QString>>>();
    clients.auth.fetchIdToken([token](const Expected<QString>& answer) { *token = answer; });
    return [token]() -> std::optional<bool> {
        if (!token->has_value())
            return std::nullopt;
        return **token && ***token == QLatin1String("fresh-id-token");
    };
}

// Fetches the configuration; right when it is active, or when a refused one left nothing active.
AnswerOutcome fetchConfiguration(CloudClients& clients, bool accepted)
{
    auto answer = std::make_shared<std::optional<bool>>();
    RemoteConfig* config = &clients.remoteConfig;
    config->fetchAndActivate([answer, config, accepted](
                                 RemoteConfigFetchAndActivateStatus status, const QString&) {
        const bool fetched = status == RemoteConfigFetchAndActivateStatus::successFetchedFromRemote;
        const QString value = config->stringValue(QStringLiteral("apiKeyValue"));
        *answer = accepted ? fetched && value == QLatin1String("secret-value")
                           : !fetched && value.isEmpty();
    });
    return [answer] {
        return *answer;
    };
}

class LargestAnswerTest : public ::testing::TestWithParam<LargestAnswerCase>
{
protected:
    void SetUp() override
    {
        for (const QString& key : { FirebaseEndpoints::kAuthKey,
                 FirebaseEndpoints::kSecureTokenKey,
                 FirebaseEndpoints::kInstallationsKey,
                 FirebaseEndpoints::kRemoteConfigKey })
            AppSettings::store().setString(key, serving.server().baseUrl());
        AppSettings::store().setInteger(FirebaseEndpoints::kIdleTimeoutKey, 60'000);
        AppSettings::store().setInteger(FirebaseEndpoints::kTotalTimeoutKey, 120'000);
    }

    QNetworkAccessManager network;
    HttpClient http { &network };
    ScriptedHttpServerThread serving;
};

// The largest answer each cloud service may give is read without holding the event loop, and
// the client still takes what it needs from it.
TEST_P(LargestAnswerTest, KeepsTheEventLoopTurningAndGivesTheRightResult)
{
    const LargestAnswerCase& c = GetParam();
    for (const auto& [path, body] : c.answers())
        serving.server().route("POST", path, ScriptedResponse::json(body));
    serving.start();
    if (c.kept)
        c.kept();

    const EventLoopGapMeter gaps;
    CloudClients clients(http);
    const AnswerOutcome outcome = c.start(clients);
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome().has_value(); }, 120'000));
    const qint64 longestGap = gaps.longestGapMs();
    const qint64 longestBusy = gaps.longestBusyMs();
    RecordProperty("longestGapMs", std::to_string(longestGap));
    RecordProperty("longestBusyMs", std::to_string(longestBusy));
    EXPECT_LT(longestGap, kAnswerGapMs) << "the event loop was held";
    EXPECT_LT(longestBusy, kAnswerBusyMs) << "the interface thread read the answer in one go";
    EXPECT_EQ(outcome(), true);
}

INSTANTIATE_TEST_SUITE_P(Services,
    LargestAnswerTest,
    ::testing::Values(LargestAnswerCase { "sign-up answer at its limit",
                          [] {
                              return QList<QPair<QByteArray, QByteArray>> { { kSignUpPath,
                                  answerOfSize(kSignUpAnswer) } };
                          },
                          nullptr,
                          [](CloudClients& clients) {
                              return signUp(clients, QStringLiteral("new-user"));
                          } },
        // The answer is a few tokens: one as large as a configuration is refused.
        LargestAnswerCase { "sign-up answer as large as a configuration",
            [] {
                return QList<QPair<QByteArray, QByteArray>> { { kSignUpPath,
                    answerOfSize(kSignUpAnswer, FirebaseEndpoints::kMaxConfigurationBytes) } };
            },
            nullptr,
            [](CloudClients& clients) {
                return signUp(clients, std::nullopt);
            } },
        LargestAnswerCase { "token answer at its limit",
            [] {
                return QList<QPair<QByteArray, QByteArray>> { { kTokenPath,
                    answerOfSize(R"({"id_token":"fresh-id-token","expires_in":"3600")") } };
            },
            &keepUser,
            &refreshToken },
        LargestAnswerCase { "installation answer at its limit",
            [] {
                return QList<QPair<QByteArray, QByteArray>> {
                    { kInstallationsPath, answerOfSize(kInstallationAnswer) },
                    { kFetchPath, configurationOfSize(0, 1024) }
                };
            },
            nullptr,
            [](CloudClients& clients) {
                return fetchConfiguration(clients, true);
            } },
        LargestAnswerCase { "remote configuration at its limit",
            [] {
                return QList<QPair<QByteArray, QByteArray>> { { kInstallationsPath,
                                                                  kInstallationAnswer + "}" },
                    { kFetchPath, configurationOfSize(1000) } };
            },
            nullptr,
            [](CloudClients& clients) {
                return fetchConfiguration(clients, true);
            } },
        // Read as the client is made, with no request.
        LargestAnswerCase { "kept remote configuration at its limit",
            [] { return QList<QPair<QByteArray, QByteArray>> {}; },
            &keepLargestConfiguration,
            &useKeptConfiguration },
        // Far more values than a project may have, each a few letters: refused.
        LargestAnswerCase { "remote configuration of too many values",
            [] {
                return QList<QPair<QByteArray, QByteArray>> { { kInstallationsPath,
                                                                  kInstallationAnswer + "}" },
                    { kFetchPath, configurationOfSize(5) } };
            },
            nullptr,
            [](CloudClients& clients) {
                return fetchConfiguration(clients, false);
            } }),
    TitleName {});
} // namespace
