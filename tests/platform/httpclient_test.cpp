#include "platform/http/httpbodybudget.h"
#include "platform/http/httpclient.h"
#include "platform/mainqueue.h"
#include "support/craftedpictures.h"
#include "support/eventloopgap.h"
#include "support/paramname.h"
#include "support/scriptedhttpserver.h"
#include "support/scriptedhttpserverthread.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {
constexpr qint64 kOneMiB = 1024 * 1024;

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

// The quit ends what runs without answering: the event loop that would run the answers is gone.
// What is sent afterwards still ends once, later, as cancelled.
TEST_F(HttpClientTest, TheQuitEndsRunningRequestsSilentlyAndCancelsLaterOnes)
{
    ScriptedResponse silent;
    silent.neverAnswer = true;
    server.route("GET", "/silent", silent);
    int runningCalls = 0;
    client.send(get("/silent"), [&](const HttpResult&) { ++runningCalls; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 30'000));

    client.endTransfersForQuit();
    EXPECT_EQ(client.activeRequestCount(), 0);
    const HttpResult later = run(get("/silent"));

    EXPECT_EQ(runningCalls, 0);
    ASSERT_TRUE(later.isError());
    EXPECT_EQ(later.error().code, HttpTransportError::Cancelled);
    EXPECT_EQ(server.requests().size(), 1);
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

ScriptedResponse encoded(const QByteArray& body, const QByteArray& coding, int status = 200)
{
    ScriptedResponse response = ScriptedResponse::text(body, status);
    response.headers.push_back({ "Content-Encoding", coding });
    return response;
}

// An encoded answer arrives decoded, an error page as much as a success; one that cannot be
// decoded is a failure whatever its status line said, and leaves no file behind.
TEST_F(HttpClientTest, EncodedAnswersArriveDecodedOrFail)
{
    QTemporaryDir folder;
    const QByteArray json = R"({"entries":{"a":"b"}})";
    const QByteArray gzip = CraftedPictures::gzipped(json);
    QByteArray damaged = gzip;
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x5A);
    damaged[damaged.size() / 2 + 1] = char(damaged[damaged.size() / 2 + 1] ^ 0xA5);
    struct Case
    {
        const char* name;
        ScriptedResponse response;
        std::optional<int> status; // none: the request fails as undecodable
    };
    const Case cases[] = {
        { "gzip", encoded(gzip, "gzip"), 200 },
        { "gzip error page", encoded(gzip, "gzip", 500), 500 },
        { "deflate", encoded(qCompress(json).mid(4), "deflate"), 200 }, // a zlib stream
        { "two gzip members",
            encoded(CraftedPictures::gzipped(json.left(5)) + CraftedPictures::gzipped(json.mid(5)),
                "gzip"),
            200 },
        { "damaged gzip", encoded(damaged, "gzip"), std::nullopt },
        { "gzip cut short", encoded(gzip.left(gzip.size() - 6), "gzip"), std::nullopt },
        { "not gzip at all", encoded(json, "gzip"), std::nullopt },
        { "unknown coding", encoded(json, "br"), std::nullopt },
    };
    for (const Case& c : cases) {
        for (const bool toFile : { false, true }) {
            SCOPED_TRACE(std::string(c.name) + (toFile ? " into a file" : " into memory"));
            QFile::remove(folder.filePath(QStringLiteral("encoded.part")));
            server.route("GET", "/encoded", c.response);
            HttpRequest request = get("/encoded");
            if (toFile)
                request.saveToFile = folder.filePath(QStringLiteral("encoded.part"));
            const HttpResult result = run(request);
            if (!c.status) {
                ASSERT_TRUE(result.isError()) << "status " << result.response().status;
                EXPECT_EQ(result.error().code, HttpTransportError::UndecodableBody);
                EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("encoded.part"))));
                continue;
            }
            ASSERT_FALSE(result.isError()) << result.error().text.toStdString();
            EXPECT_EQ(result.response().status, *c.status);
            QFile file(request.saveToFile);
            EXPECT_EQ(toFile ? (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray())
                             : result.response().body,
                json);
        }
    }
}

constexpr qint64 kLimit = 64 * 1024 * 1024;
constexpr qint64 kTwoGigabytes = qint64(2) * 1024 * 1024 * 1024;
// Far more than a turn of the event loop may take, far less than reading a limit's worth of body
// in one go takes.
constexpr qint64 kLongestGapMs = 500;

// A server that streams at full speed from a thread of its own, as a fast server does: the
// client's event loop is its own to measure.
class HttpClientStreamTest : public ::testing::Test
{
protected:
    void serve(const StreamedBody& body, int status = 200)
    {
        ScriptedResponse response;
        response.status = status;
        response.streamed = body;
        serving.server().route("GET", "/stream", response);
        serving.start();
    }

    HttpResult fetch(bool toFile)
    {
        HttpRequest request;
        request.url = serving.server().url("/stream");
        request.idleTimeoutMs = 5'000;
        request.totalTimeoutMs = 60'000;
        request.maxBodyBytes = kLimit;
        if (toFile)
            request.saveToFile = folder.filePath(QStringLiteral("body.part"));
        std::optional<HttpResult> result;
        const EventLoopGapMeter gaps;
        client.send(request, [&](const HttpResult& answer) { result = answer; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 60'000));
        EXPECT_LT(gaps.longestGapMs(), kLongestGapMs) << "the event loop was held";
        return result.value_or(HttpError { HttpTransportError::Other, QStringLiteral("none") });
    }

    QTemporaryDir folder;
    QNetworkAccessManager network;
    HttpClient client { &network };
    ScriptedHttpServerThread serving;
};

struct OverLimitCase
{
    const char* title;
    StreamedBody body;
    bool toFile;
    qint64 mostBytesSent; // what the server may have sent before the client stopped it
};

void PrintTo(const OverLimitCase& c, std::ostream* out)
{
    *out << c.title;
}

class HttpClientOverLimitTest : public HttpClientStreamTest,
                                public ::testing::WithParamInterface<OverLimitCase>
{ };

// A declared length over the limit is refused from the head, before any of the body is read
// (what the sockets buffer meanwhile stays far below the limit); a body of unknown length is
// cut as soon as it passes the limit. Neither holds the event loop while it streams.
TEST_P(HttpClientOverLimitTest, IsRefusedWithoutHoldingTheEventLoop)
{
    const OverLimitCase& c = GetParam();
    serve(c.body);
    const HttpResult result = fetch(c.toFile);
    ASSERT_TRUE(result.isError());
    EXPECT_EQ(result.error().code, HttpTransportError::TooLarge);
    EXPECT_LT(serving.server().streamedBytesSent(), c.mostBytesSent);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("body.part"))));
}

INSTANTIATE_TEST_SUITE_P(Bodies,
    HttpClientOverLimitTest,
    ::testing::Values(OverLimitCase { "declared 2 GB into memory",
                          StreamedBody { kTwoGigabytes, kTwoGigabytes },
                          false,
                          kLimit / 2 },
        OverLimitCase { "declared 2 GB into a file",
            StreamedBody { kTwoGigabytes, kTwoGigabytes },
            true,
            kLimit / 2 },
        OverLimitCase {
            "declared one byte over, then silent", StreamedBody { 0, kLimit + 1 }, false, 1 },
        OverLimitCase { "chunked 2 GB into memory",
            StreamedBody { kTwoGigabytes, std::nullopt },
            false,
            kLimit + kLimit / 2 },
        OverLimitCase { "chunked 2 GB into a file",
            StreamedBody { kTwoGigabytes, std::nullopt },
            true,
            kLimit + kLimit / 2 }),
    TitleName {});

struct WithinLimitCase
{
    const char* title;
    StreamedBody body;
    int status;
};

void PrintTo(const WithinLimitCase& c, std::ostream* out)
{
    *out << c.title;
}

class HttpClientWithinLimitTest : public HttpClientStreamTest,
                                  public ::testing::WithParamInterface<WithinLimitCase>
{ };

// A body just within the limit arrives whole, an error page as much as a picture, and reading
// it leaves the event loop free between its slices.
TEST_P(HttpClientWithinLimitTest, ArrivesWholeWithoutHoldingTheEventLoop)
{
    const WithinLimitCase& c = GetParam();
    serve(c.body, c.status);
    const HttpResult result = fetch(false);
    ASSERT_FALSE(result.isError()) << result.error().text.toStdString();
    EXPECT_EQ(result.response().status, c.status);
    EXPECT_EQ(result.response().body.size(), kLimit);
    EXPECT_EQ(result.response().body.count('x'), kLimit);
}

INSTANTIATE_TEST_SUITE_P(Bodies,
    HttpClientWithinLimitTest,
    ::testing::Values(WithinLimitCase { "declared picture", StreamedBody { kLimit, kLimit }, 200 },
        WithinLimitCase { "declared error page", StreamedBody { kLimit, kLimit }, 500 },
        WithinLimitCase { "chunked picture", StreamedBody { kLimit, std::nullopt }, 200 }),
    TitleName {});

// A gzip member whose header carries a comment of `commentBytes`: input that inflates to nothing.
QByteArray gzippedWithComment(const QByteArray& bytes, qsizetype commentBytes)
{
    constexpr qsizetype kHeaderBytes = 10;
    constexpr char kCommentFlag = 0x10;
    QByteArray gzip = CraftedPictures::gzipped(bytes);
    gzip[3] = char(gzip[3] | kCommentFlag);
    return gzip.insert(kHeaderBytes, QByteArray(commentBytes, 'c') + '\0');
}

// Whole slices of inflated body, then a megabyte of input that inflates to nothing, then the end.
const QByteArray kBeforeSilence(16 * kOneMiB, 'x');
const QByteArray kAfterSilence = R"({"entries":{"a":"b"}})";

struct SilentInputCase
{
    const char* title;
    std::function<QByteArray()> body;
    QByteArray coding;
    bool toFile;
};

void PrintTo(const SilentInputCase& c, std::ostream* out)
{
    *out << c.title;
}

class HttpClientSilentInputTest : public HttpClientStreamTest,
                                  public ::testing::WithParamInterface<SilentInputCase>
{ };

// Encoded input that inflates to nothing is read on, slice by slice, while more of it waits:
// the body comes whole rather than stalling or ending cut.
TEST_P(HttpClientSilentInputTest, ArrivesWhole)
{
    const SilentInputCase& c = GetParam();
    serving.server().route("GET", "/stream", encoded(c.body(), c.coding));
    serving.start();
    const HttpResult result = fetch(c.toFile);
    ASSERT_FALSE(result.isError()) << result.error().text.toStdString();
    QFile file(folder.filePath(QStringLiteral("body.part")));
    const QByteArray body =
        c.toFile ? (file.open(QIODevice::ReadOnly) ? file.readAll() : "") : result.response().body;
    EXPECT_EQ(body.size(), kBeforeSilence.size() + kAfterSilence.size());
    EXPECT_TRUE(body == kBeforeSilence + kAfterSilence);
}

QByteArray gzipWithLongComment()
{
    return CraftedPictures::gzipped(kBeforeSilence) + gzippedWithComment(kAfterSilence, kOneMiB);
}

QByteArray deflateWithManyEmptyBlocks()
{
    return CraftedPictures::deflatedWithEmptyBlocks(kBeforeSilence, kOneMiB / 5, kAfterSilence);
}

INSTANTIATE_TEST_SUITE_P(Bodies,
    HttpClientSilentInputTest,
    ::testing::Values(
        SilentInputCase { "gzip comment into memory", gzipWithLongComment, "gzip", false },
        SilentInputCase { "gzip comment into a file", gzipWithLongComment, "gzip", true },
        SilentInputCase {
            "empty deflate blocks into memory", deflateWithManyEmptyBlocks, "deflate", false },
        SilentInputCase {
            "empty deflate blocks into a file", deflateWithManyEmptyBlocks, "deflate", true }),
    TitleName {});

class HttpClientBombTest : public HttpClientStreamTest, public ::testing::WithParamInterface<bool>
{ };

// A megabyte on the wire that inflates to a gigabyte: its inflated bytes count against the limit
// as they come, so it ends as too large rather than waiting for the idle time-out, and without
// holding the event loop.
TEST_P(HttpClientBombTest, EndsAsTooLargeAsItInflates)
{
    const qint64 gigabyte = qint64(1024) * 1024 * 1024;
    serving.server().route(
        "GET", "/stream", encoded(CraftedPictures::svgzInflatingTo(gigabyte), "gzip"));
    serving.start();
    const HttpResult result = fetch(GetParam());
    ASSERT_TRUE(result.isError());
    EXPECT_EQ(result.error().code, HttpTransportError::TooLarge);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("body.part"))));
}

INSTANTIATE_TEST_SUITE_P(Bodies,
    HttpClientBombTest,
    ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) {
        return std::string(info.param ? "IntoAFile" : "IntoMemory");
    });

// A client with a budget of its own: room for one body of 5 MiB, and 1 MiB kept for small ones.
class HttpClientBudgetTest : public ::testing::Test
{
protected:
    HttpBodyBudget budget { 6 * kOneMiB, 1 * kOneMiB };
    QNetworkAccessManager network;
    HttpClient client { &network, budget };
    ScriptedHttpServer server;
};

// Bodies of unknown length read into memory share one budget: each reads only into room it was
// given, those that find none wait for it (without timing out meanwhile), a small answer passes
// the big ones, and every body arrives whole.
TEST_F(HttpClientBudgetTest, BodiesInFlightShareTheBudgetAndAllArriveWhole)
{
    ScriptedResponse big;
    big.streamed = StreamedBody { 2 * kOneMiB, std::nullopt, 64 * 1024, 50 };
    server.route("GET", "/big", big);
    server.route("GET", "/small", ScriptedResponse::json(R"({"small":true})"));

    qint64 mostHeld = 0;
    QTimer watch;
    QObject::connect(
        &watch, &QTimer::timeout, [&] { mostHeld = std::max(mostHeld, budget.heldBytes()); });
    watch.start(1);
    constexpr int kBigBodies = 5; // within the six connections Qt opens to one server
    std::vector<std::optional<HttpResult>> bigResults(kBigBodies);
    for (int i = 0; i < kBigBodies; ++i) {
        HttpRequest request;
        request.url = server.url("/big?" + QByteArray::number(i));
        request.maxBodyBytes = 4 * kOneMiB;
        request.idleTimeoutMs = 1'000; // less than those that find no room wait
        client.send(
            request, [&bigResults, i](const HttpResult& result) { bigResults[i] = result; });
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestCount("/big") == kBigBodies; }, 30'000));
    std::optional<HttpResult> small;
    HttpRequest smallRequest;
    smallRequest.url = server.url("/small");
    client.send(smallRequest, [&](const HttpResult& result) { small = result; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return small.has_value(); }, 30'000));
    const auto bigDone = [&] {
        return std::count_if(
            bigResults.cbegin(), bigResults.cend(), [](const auto& r) { return r.has_value(); });
    };
    EXPECT_LT(bigDone(), kBigBodies) << "the small answer waited for the big ones";
    ASSERT_FALSE(small->isError()) << small->error().text.toStdString();
    EXPECT_EQ(small->response().body, R"({"small":true})");

    ASSERT_TRUE(QTest::qWaitFor([&] { return bigDone() == kBigBodies; }, 60'000));
    for (const auto& result : bigResults) {
        ASSERT_FALSE(result->isError()) << result->error().text.toStdString();
        EXPECT_EQ(result->response().body.size(), 2 * kOneMiB);
        EXPECT_EQ(result->response().body.count('x'), 2 * kOneMiB);
    }
    EXPECT_LE(mostHeld, 6 * kOneMiB);
    EXPECT_GE(mostHeld, 4 * kOneMiB); // a big body did get all it may need
    EXPECT_EQ(budget.heldBytes(), 0);
}

// A body with no limit of its own read into memory is bounded by the most room one body can
// get; streamed into a file it is not.
TEST_F(HttpClientBudgetTest, AnUnlimitedBodyInMemoryEndsAtTheLargestRoom)
{
    ScriptedResponse chunked;
    chunked.streamed = StreamedBody { 6 * kOneMiB, std::nullopt };
    server.route("GET", "/chunked", chunked);
    server.route("GET", "/declared", ScriptedResponse::text(QByteArray(6 * kOneMiB, 'd')));
    QTemporaryDir folder;
    for (const QByteArray path : { "/chunked", "/declared" }) {
        for (const bool toFile : { false, true }) {
            SCOPED_TRACE(path.toStdString() + (toFile ? " into a file" : " into memory"));
            HttpRequest request;
            request.url = server.url(path);
            if (toFile)
                request.saveToFile = folder.filePath(QStringLiteral("body.part"));
            std::optional<HttpResult> result;
            client.send(request, [&](const HttpResult& answer) { result = answer; });
            ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30'000));
            if (toFile) {
                ASSERT_FALSE(result->isError()) << result->error().text.toStdString();
                EXPECT_EQ(QFileInfo(request.saveToFile).size(), 6 * kOneMiB);
            } else {
                ASSERT_TRUE(result->isError());
                EXPECT_EQ(result->error().code, HttpTransportError::TooLarge);
            }
        }
    }
    EXPECT_EQ(budget.heldBytes(), 0);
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
// Quitting with transfers under way ends them, and Qt's network thread with them, while the
// application is still whole: a network thread left running delivers into an application that
// has gone. Many quits, each a clean exit.
TEST(HttpClientQuitTest, QuittingWithTransfersUnderWayExitsCleanlyEveryTime)
{
    ScriptedHttpServerThread serving;
    ScriptedResponse slow;
    slow.streamed = StreamedBody { kTwoGigabytes, kTwoGigabytes, 64 * 1024, 10 };
    serving.server().route("GET", "/slow", slow);
    serving.start();
    const QStringList arguments { serving.server().url("/slow").toString() };
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        QProcess quitter;
        quitter.start(QStringLiteral(QUILLORY_HTTP_QUIT_FIXTURE), arguments);
        ASSERT_TRUE(quitter.waitForFinished(60'000)) << quitter.errorString().toStdString();
        ASSERT_EQ(quitter.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(quitter.exitCode(), 0) << quitter.readAllStandardError().toStdString();
    }
}
} // namespace
