#include "platform/http/httpclient.h"
#include "platform/mainqueue.h"
#include "support/scriptedhttpserver.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>
#include <optional>

namespace {
class HttpClientTest : public ::testing::Test
{
protected:
    // Sends the request and waits for its one completion, then lets the event loop run a
    // little longer so that a second completion would be seen.
    HttpResult run(HttpRequest request)
    {
        std::optional<HttpResult> result;
        int calls = 0;
        client.send(std::move(request), [&](const HttpResult& answer) {
            ++calls;
            EXPECT_TRUE(MainQueue::isMainThread());
            result = answer;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 30'000));
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1);
        return result.value_or(HttpError { HttpTransportError::Other, QStringLiteral("none") });
    }

    HttpRequest get(const QByteArray& target)
    {
        HttpRequest request;
        request.url = server.url(target);
        request.idleTimeoutMs = 5'000;
        request.totalTimeoutMs = 10'000;
        return request;
    }

    QNetworkAccessManager network;
    HttpClient client { &network };
    ScriptedHttpServer server;
};

TEST_F(HttpClientTest, GetDeliversStatusHeadersBodyAndRecordsTheRawRequest)
{
    ScriptedResponse scripted = ScriptedResponse::json(R"({"a":1})");
    scripted.headers.push_back({ "X-Answer", "forty-two" });
    server.route("GET", "/v0/b/bucket/o/v1%2Fa%20b.json", scripted);

    HttpRequest request = get("/v0/b/bucket/o/v1%2Fa%20b.json?alt=media&token=U");
    request.headers.push_back({ "Authorization", "Firebase token" });
    const HttpResult result = run(request);

    ASSERT_FALSE(result.isError()) << result.error().text.toStdString();
    EXPECT_EQ(result.response().status, 200);
    EXPECT_EQ(result.response().body, R"({"a":1})");
    EXPECT_EQ(result.response().header("x-answer"), "forty-two");
    ASSERT_EQ(server.requests().size(), 1);
    const RecordedRequest recorded = server.requests().first();
    EXPECT_EQ(recorded.method, "GET");
    EXPECT_EQ(recorded.target, "/v0/b/bucket/o/v1%2Fa%20b.json?alt=media&token=U");
    EXPECT_EQ(recorded.header("authorization"), "Firebase token");
}

TEST_F(HttpClientTest, PostSendsItsBodyAndMethod)
{
    server.route("POST", "/submit", ScriptedResponse::json("{}", 201));
    HttpRequest request = get("/submit");
    request.method = "POST";
    request.headers.push_back({ "Content-Type", "application/json" });
    request.body = QByteArray("{\"x\":\"\xC3\xA9\"}");

    const HttpResult result = run(request);

    ASSERT_FALSE(result.isError());
    EXPECT_EQ(result.response().status, 201);
    const auto recorded = server.lastRequest("/submit");
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->method, "POST");
    EXPECT_EQ(recorded->body, request.body);
    EXPECT_EQ(recorded->header("Content-Type"), "application/json");
}

TEST_F(HttpClientTest, FollowsRedirectsOnlyWithinTheSameServer)
{
    ScriptedResponse moved = ScriptedResponse::text("moved", 301);
    moved.headers.push_back({ "Location", "/target" });
    ScriptedHttpServer elsewhere;
    elsewhere.route("GET", "/steal", ScriptedResponse::text("stolen"));
    ScriptedResponse away = ScriptedResponse::text("moved", 302);
    away.headers.push_back({ "Location", elsewhere.url("/steal").toEncoded() });
    server.route("GET", "/moved", moved);
    server.route("GET", "/away", away);
    server.route("GET", "/target", ScriptedResponse::text("here"));

    const HttpResult followed = run(get("/moved"));
    ASSERT_FALSE(followed.isError());
    EXPECT_EQ(followed.response().status, 200);
    EXPECT_EQ(followed.response().body, "here");

    HttpRequest request = get("/away");
    request.headers.push_back({ "Authorization", "Firebase secret" });
    const HttpResult refused = run(request);
    EXPECT_TRUE(refused.isError());
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

// Qt turns these statuses into reply errors; they must still arrive as HTTP answers.
TEST_F(HttpClientTest, ErrorStatusesArriveAsAnswersWithTheirBody)
{
    for (const int status : { 302, 400, 401, 403, 404, 418, 500, 503 }) {
        SCOPED_TRACE(status);
        server.route(
            "GET", "/status", ScriptedResponse::text("page " + QByteArray::number(status), status));
        const HttpResult result = run(get("/status"));
        ASSERT_FALSE(result.isError()) << result.error().text.toStdString();
        EXPECT_EQ(result.response().status, status);
        if (status != 302) { // Qt keeps no body for a redirect it could not follow
            EXPECT_EQ(result.response().body, "page " + QByteArray::number(status));
        }
    }
}

TEST_F(HttpClientTest, TransportFailuresCarryTheirOwnCodes)
{
    ScriptedResponse silent;
    silent.neverAnswer = true;
    ScriptedResponse cut = ScriptedResponse::text(QByteArray(4000, 'x'));
    cut.cutAfterBytes = 100;
    ScriptedResponse closed;
    closed.closeAtOnce = true;
    server.route("GET", "/silent", silent);
    server.route("GET", "/cut", cut);
    server.route("GET", "/closed", closed);

    struct Case
    {
        const char* name;
        HttpRequest request;
        HttpTransportError expected;
    };
    HttpRequest idle = get("/silent");
    idle.idleTimeoutMs = 100;
    HttpRequest total = get("/silent");
    total.idleTimeoutMs = 0;
    total.totalTimeoutMs = 100;
    HttpRequest refused;
    refused.url =
        QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(ScriptedHttpServer::closedPort()));
    const Case cases[] = {
        { "idle time-out", idle, HttpTransportError::TimedOut },
        { "total time-out", total, HttpTransportError::TimedOut },
        { "cut mid-body", get("/cut"), HttpTransportError::ConnectionLost },
        { "closed at once", get("/closed"), HttpTransportError::ConnectionLost },
        { "closed port", refused, HttpTransportError::ConnectionRefused },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpResult result = run(c.request);
        ASSERT_TRUE(result.isError());
        EXPECT_EQ(result.error().code, c.expected);
        EXPECT_FALSE(result.error().text.isEmpty());
    }
}

TEST_F(HttpClientTest, RefusesUnsafeRequestsWithoutSendingThem)
{
    struct Case
    {
        const char* name;
        QByteArray headerName;
        QByteArray headerValue;
        QString url;
    };
    const QString good = server.baseUrl() + QStringLiteral("/x");
    const Case cases[] = {
        { "CR in value", "X-Key", QByteArray("a\rb"), good },
        { "LF in value", "X-Key", QByteArray("a\nInjected: 1"), good },
        { "NUL in value", "X-Key", QByteArray("a\0b", 3), good },
        { "blank in name", "X Key", "v", good },
        { "colon in name", "X-Key:", "v", good },
        { "empty name", "", "v", good },
        { "file URL", "X-Key", "v", QStringLiteral("file:///etc/passwd") },
        { "data URL", "X-Key", "v", QStringLiteral("data:text/plain,hi") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request;
        request.url = QUrl(c.url);
        request.headers.push_back({ c.headerName, c.headerValue });
        const HttpResult result = run(request);
        ASSERT_TRUE(result.isError());
        EXPECT_EQ(result.error().code, HttpTransportError::InvalidRequest);
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(HttpClientTest, CancelEndsOnceWithCancelledAndNeverSynchronously)
{
    ScriptedResponse silent;
    silent.neverAnswer = true;
    server.route("GET", "/silent", silent);
    int calls = 0;
    std::optional<HttpResult> result;
    const HttpRequestId id = client.send(get("/silent"), [&](const HttpResult& answer) {
        ++calls;
        result = answer;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 30'000));

    client.cancel(id);
    EXPECT_EQ(calls, 0);
    client.cancel(id); // a second cancel changes nothing
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 30'000));
    QCoreApplication::processEvents();

    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(result && result->isError());
    EXPECT_EQ(result->error().code, HttpTransportError::Cancelled);
}

TEST_F(HttpClientTest, RefusalCompletesLaterNotInsideSend)
{
    bool called = false;
    HttpRequest request;
    request.url = QUrl(QStringLiteral("ftp://127.0.0.1/x"));
    client.send(request, [&](const HttpResult&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(QTest::qWaitFor([&] { return called; }, 30'000));
}

TEST_F(HttpClientTest, StreamsTheBodyIntoAFileAndRemovesItWhenTheTransferFails)
{
    QTemporaryDir folder;
    const QByteArray big(200'000, 'q');
    server.route("GET", "/big", ScriptedResponse::text(big));
    ScriptedResponse cut = ScriptedResponse::text(big);
    cut.cutAfterBytes = 1000;
    server.route("GET", "/cut", cut);

    HttpRequest whole = get("/big");
    whole.saveToFile = folder.filePath(QStringLiteral("whole.part"));
    const HttpResult ok = run(whole);
    ASSERT_FALSE(ok.isError());
    EXPECT_TRUE(ok.response().body.isEmpty());
    EXPECT_EQ(ok.response().filePath, whole.saveToFile);
    QFile file(whole.saveToFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), big);

    HttpRequest partial = get("/cut");
    partial.saveToFile = folder.filePath(QStringLiteral("cut.part"));
    const HttpResult failed = run(partial);
    ASSERT_TRUE(failed.isError());
    EXPECT_FALSE(QFile::exists(partial.saveToFile));
}

TEST_F(HttpClientTest, BodiesAboveTheLimitFail)
{
    server.route("GET", "/big", ScriptedResponse::text(QByteArray(5000, 'z')));
    HttpRequest request = get("/big");
    request.maxBodyBytes = 4999;
    const HttpResult result = run(request);
    ASSERT_TRUE(result.isError());
    EXPECT_EQ(result.error().code, HttpTransportError::TooLarge);
}

TEST_F(HttpClientTest, RequestsFromABackgroundThreadCompleteOnTheMainThread)
{
    server.route("GET", "/x", ScriptedResponse::json("{}"));
    const HttpRequest request = get("/x");
    bool onMain = false;
    bool called = false;
    QSemaphore sent;
    MainQueue::background([&] {
        client.send(request, [&](const HttpResult& result) {
            onMain = MainQueue::isMainThread();
            called = !result.isError();
        });
        sent.release();
    });
    ASSERT_TRUE(sent.tryAcquire(1, 5'000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return called; }, 30'000));
    EXPECT_TRUE(onMain);
}
} // namespace
