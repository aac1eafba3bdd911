/*
 * Tests ImageGenerator::generateImage against a scripted server. It posts a multipart form with
 * the prompt and fixed width, height and step values to "/api-premium" under the endpoint setting.
 * It adds an access header whose name and value come from the remote configuration file, and its
 * completion gets the https "url" string from the JSON answer or nothing. SetUp points the
 * endpoint at the server, sets a two-second timeout and writes a valid header. Each generate call
 * builds a new generator with an injected boundary maker, so the request body can be compared byte
 * for byte. The answer is always expected after generateImage returns.
 */
#include "platform/apppaths.h"
#include "platform/appsettings.h"
#include "platform/firebase/remoteconfig.h"
#include "platform/http/httpclient.h"
#include "services/imagegenerator.h"
#include "services/remoteconfigmanager.h"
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
class ImageGeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppSettings::store().setString(ImageGenerator::kEndpointKey, server.baseUrl());
        AppSettings::store().setInteger(ImageGenerator::kTimeoutKey, 2'000);
        setAccessHeader(QStringLiteral("X-Api-Key"), QStringLiteral("secret-value"));
    }

    // The remote configuration as an earlier launch kept it.
    void setAccessHeader(const QString& name, const QString& value)
    {
        // The file RemoteConfig is built from, written in the shape it reads: a fetch time and an
        // "active" map holding the header name and value.
        const QString path = AppPaths::dataFolder() + QStringLiteral("/RemoteConfig.json");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(
            QJsonObject { { "lastFetchTime", 0.0 },
                { "active", QJsonObject { { "apikey", name }, { "apiKeyValue", value } } } })
                       .toJson());
        file.close();
        // Rebuilt on every call so the generator reads the file just written, not a copy from an
        // earlier case.
        remoteConfig = std::make_unique<RemoteConfig>(
            http, [] { return FirebaseOptions {}; }, path, [] { return std::int64_t(0); });
    }

    // The nested optional tells "not answered yet" (outer empty) from "answered with nothing"
    // (outer set, inner empty). If the wait times out, value_or turns the empty outer into
    // nothing.
    std::optional<QString> generate(const QString& prompt, ImageGenerator::BoundaryMaker boundary)
    {
        // The generator lives only for this call, so waiting for the answer here keeps it alive
        // while the request runs.
        ImageGenerator generator(http, *remoteConfig, std::move(boundary));
        std::optional<std::optional<QString>> result;
        generator.generateImage(prompt, [&](const std::optional<QString>& url) { result = url; });
        EXPECT_FALSE(result.has_value()); // never answers inside the call
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30'000));
        return result.value_or(std::nullopt);
    }

    std::optional<QString> generate(const QString& prompt = QStringLiteral("a red fox"))
    {
        // A fixed boundary, so the expected body can be written out in full.
        return generate(prompt, [] { return QStringLiteral("Boundary-B"); });
    }

    QNetworkAccessManager network;
    HttpClient http { &network };
    ScriptedHttpServer server;
    std::unique_ptr<RemoteConfig> remoteConfig;
    LogCapture log;
};

TEST_F(ImageGeneratorTest, SendsTheMultipartFormByteForByte)
{
    server.route(
        "POST", "/api-premium", ScriptedResponse::json(R"({"url":"https://cdn.example/i.png"})"));
    // CRLF, quotes and non-ASCII text in the prompt are sent as raw UTF-8 inside the part, neither
    // escaped nor folded.
    const QString prompt = QStringLiteral("Line one\r\n\"quoted\" 狐狸 ü");

    EXPECT_EQ(generate(prompt), QStringLiteral("https://cdn.example/i.png"));

    ASSERT_EQ(server.requests().size(), 1);
    const RecordedRequest request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api-premium");
    EXPECT_EQ(request.header("Content-Type"), "multipart/form-data; boundary=Boundary-B");
    EXPECT_EQ(request.header("X-Api-Key"), "secret-value");
    // The parts are prompt, width 1024, height 576 and num_inference_steps 6, in that order, with
    // no blank after "Content-Disposition:". The closing delimiter has a trailing "--".
    const QByteArray expected = "--Boundary-B\r\n"
                                "Content-Disposition:form-data; name=\"prompt\"\r\n"
                                "\r\n"
                                "Line one\r\n\"quoted\" \xE7\x8B\x90\xE7\x8B\xB8 \xC3\xBC\r\n"
                                "--Boundary-B\r\n"
                                "Content-Disposition:form-data; name=\"width\"\r\n"
                                "\r\n"
                                "1024\r\n"
                                "--Boundary-B\r\n"
                                "Content-Disposition:form-data; name=\"height\"\r\n"
                                "\r\n"
                                "576\r\n"
                                "--Boundary-B\r\n"
                                "Content-Disposition:form-data; name=\"num_inference_steps\"\r\n"
                                "\r\n"
                                "6\r\n"
                                "--Boundary-B--\r\n";
    EXPECT_EQ(request.body, expected);
    // The header value must not appear in any log line.
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(QLatin1String("secret-value")));
}

TEST_F(ImageGeneratorTest, EveryRequestHasANewUpperCaseBoundary)
{
    server.route(
        "POST", "/api-premium", ScriptedResponse::json(R"({"url":"https://cdn.example/i.png"})"));
    // Uses the real boundary maker, so the two requests must differ.
    generate(QStringLiteral("one"), &ImageGenerator::newBoundary);
    generate(QStringLiteral("two"), &ImageGenerator::newBoundary);
    ASSERT_EQ(server.requests().size(), 2);
    const QByteArray first = server.requests().at(0).header("Content-Type");
    const QByteArray second = server.requests().at(1).header("Content-Type");
    EXPECT_NE(first, second);
    // The form is "Boundary-" followed by upper-case hex groups of 8-4-4-4-12.
    const QRegularExpression form(QStringLiteral(
        "^multipart/form-data; "
        "boundary=Boundary-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    EXPECT_TRUE(form.match(QString::fromLatin1(first)).hasMatch()) << first.toStdString();
}

TEST_F(ImageGeneratorTest, AnswersWithoutAUsableUrlGiveNothing)
{
    const struct
    {
        const char* name;
        ScriptedResponse response;
        // Answers that parse but lack a string url give nothing silently. A non-https url logs one
        // error, and a body that is not JSON logs a parse failure.
        const char* line; // the console line, or nullptr for none
    } cases[] = {
        { "number url", ScriptedResponse::json(R"({"url": 5})"), nullptr },
        { "no url", ScriptedResponse::json(R"({"error": "quota"})", 429), nullptr },
        { "array", ScriptedResponse::json(R"(["https://cdn.example/i.png"])"), nullptr },
        { "file url",
            ScriptedResponse::json(R"({"url": "file:///etc/passwd"})"),
            "Error: The generated image address is not an https URL" },
        { "data url",
            ScriptedResponse::json(R"({"url": "data:image/png;base64,AAAA"})"),
            "Error: The generated image address is not an https URL" },
        { "html page",
            ScriptedResponse::text("<html>Bad gateway</html>", 502),
            "Failed to parse JSON: " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Replaces the route for each case, and each generate sends one request.
        server.route("POST", "/api-premium", c.response);
        EXPECT_EQ(generate(), std::nullopt);
        if (!c.line) {
            EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
        } else {
            ASSERT_EQ(log.lines().size(), 1);
            EXPECT_TRUE(log.lines().first().startsWith(QString::fromUtf8(c.line)));
        }
    }
}

TEST_F(ImageGeneratorTest, TransportFailuresPrintAnErrorAndGiveNothing)
{
    ScriptedResponse silent;
    // The server accepts the request but never answers, so the 100 ms timeout set below decides
    // the result.
    silent.neverAnswer = true;
    server.route("POST", "/api-premium", silent);
    AppSettings::store().setInteger(ImageGenerator::kTimeoutKey, 100);
    EXPECT_EQ(generate(), std::nullopt);
    EXPECT_EQ(log.lines(), QStringList { QStringLiteral("Error: The request timed out.") });

    log.clear();
    // A port with nothing listening, so the connection is refused rather than timing out.
    AppSettings::store().setString(ImageGenerator::kEndpointKey,
        QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
    EXPECT_EQ(generate(), std::nullopt);
    EXPECT_EQ(
        log.lines(), QStringList { QStringLiteral("Error: Could not connect to the server.") });
}

// The answer is only a small JSON object, but a server may send any amount: one that declares
// more than such an answer needs is refused from its head without waiting for the body.
TEST_F(ImageGeneratorTest, AnAnswerOverItsLimitGivesNothing)
{
    // A long timeout, so only the declared size can end this request.
    AppSettings::store().setInteger(ImageGenerator::kTimeoutKey, 120'000);
    server.route(
        "POST", "/api-premium", ScriptedResponse::headOnly(ImageGenerator::kMaxAnswerBytes + 1));

    EXPECT_EQ(generate(), std::nullopt);
    EXPECT_EQ(
        log.lines(), QStringList { QStringLiteral("Error: The answer is larger than allowed.") });
}

TEST_F(ImageGeneratorTest, AnUnsafeAccessHeaderIsLeftOutWithoutShowingIt)
{
    server.route(
        "POST", "/api-premium", ScriptedResponse::json(R"({"url":"https://cdn.example/i.png"})"));
    // CRLF in the value, a blank in the name and an empty name: in each case the header is left
    // out, the request is still sent and succeeds, and one line is logged without the value.
    const std::pair<QString, QString> headers[] = {
        { QStringLiteral("X-Api-Key"), QStringLiteral("secret\r\nInjected: yes") },
        { QStringLiteral("X Api Key"), QStringLiteral("secret") },
        { QString(), QStringLiteral("secret") },
    };
    for (const auto& [name, value] : headers) {
        SCOPED_TRACE(name.toStdString());
        log.clear();
        server.clearRequests();
        setAccessHeader(name, value);
        EXPECT_TRUE(generate());
        ASSERT_EQ(server.requests().size(), 1);
        EXPECT_FALSE(server.requests().first().hasHeader("Injected"));
        EXPECT_FALSE(server.requests().first().hasHeader("X-Api-Key"));
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_FALSE(log.lines().first().contains(QLatin1String("secret")));
    }
}

// A text-to-image request may come before the launch's fetch: the shared generator must still
// read the one client that the remote-configuration manager has set up.
TEST(ImageGeneratorSharedTest, ReadsTheClientOfTheRemoteConfigurationManager)
{
    (void)ImageGenerator::shared();
    // Calling ImageGenerator::shared() must leave RemoteConfig::shared() set to the manager's
    // minimum fetch interval, and the manager must hold that same object.
    EXPECT_EQ(
        RemoteConfig::shared().minimumFetchInterval(), RemoteConfigManager::kMinimumFetchInterval);
    EXPECT_EQ(&RemoteConfigManager::shared().remoteConfig, &RemoteConfig::shared());
}

TEST_F(ImageGeneratorTest, AnEmptyAccessValueIsSentUnchanged)
{
    server.route(
        "POST", "/api-premium", ScriptedResponse::json(R"({"url":"https://cdn.example/i.png"})"));
    // An empty value is not treated as unsafe: the header is still sent and nothing is logged.
    setAccessHeader(QStringLiteral("X-Api-Key"), QString());
    EXPECT_TRUE(generate());
    EXPECT_TRUE(server.requests().first().hasHeader("X-Api-Key"));
    EXPECT_TRUE(log.lines().isEmpty());
}
} // namespace
