#include "platform/appsettings.h"
#include "platform/firebase/firebaseendpoints.h"
#include "platform/firebase/firebasestorage.h"
#include "platform/http/httpclient.h"
#include "support/scriptedhttpserver.h"

#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>
#include <optional>

namespace {
class FirebaseStorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppSettings::store().setString(FirebaseEndpoints::kStorageKey, server.baseUrl());
    }

    Expected<QByteArray> get(const QString& name, qint64 maxSize = 1 << 20)
    {
        std::optional<Expected<QByteArray>> result;
        storage.getData(name, maxSize, [&](const Expected<QByteArray>& data) { result = data; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30'000));
        return result.value_or(Expected<QByteArray>::failure(QStringLiteral("no answer")));
    }

    QNetworkAccessManager network;
    HttpClient http { &network };
    ScriptedHttpServer server;
    QString bucket = QStringLiteral("my-bucket.appspot.com");
    FirebaseStorage storage { http, nullptr, [this] {
                                 return bucket;
                             } };
};

TEST_F(FirebaseStorageTest, DownloadsAnObjectByItsEscapedRestUrl)
{
    server.route("GET",
        "/v0/b/my-bucket.appspot.com/o/dir%2Fa%20b.json",
        ScriptedResponse::json(R"({"ok":true})"));
    const Expected<QByteArray> data = get(QStringLiteral("dir/a b.json"));
    ASSERT_TRUE(data) << data.error().toStdString();
    EXPECT_EQ(*data, R"({"ok":true})");
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().target,
        "/v0/b/my-bucket.appspot.com/o/dir%2Fa%20b.json?alt=media");
    EXPECT_FALSE(server.requests().first().hasHeader("Authorization")); // nobody signed in
}

TEST_F(FirebaseStorageTest, FailuresAreDescribedByStatus)
{
    const struct
    {
        int status;
        const char* description;
    } cases[] = {
        { 404, "Object templates.json does not exist." },
        { 403, "User does not have permission to access templates.json." },
        { 401, "User is not authenticated. Authenticate and try again." },
        { 503, "An unknown error occurred (HTTP status 503)." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        server.route("GET",
            "/v0/b/my-bucket.appspot.com/o/templates.json",
            ScriptedResponse::json(R"({"error":{"code":1}})", c.status));
        const Expected<QByteArray> data = get(QStringLiteral("templates.json"));
        ASSERT_FALSE(data);
        EXPECT_EQ(data.error(), QString::fromUtf8(c.description));
    }
}

TEST_F(FirebaseStorageTest, RefusesOversizedObjectsAndMissingBuckets)
{
    server.route(
        "GET", "/v0/b/my-bucket.appspot.com/o/big", ScriptedResponse::text(QByteArray(100, 'x')));
    EXPECT_FALSE(get(QStringLiteral("big"), 99));
    EXPECT_TRUE(get(QStringLiteral("big"), 100));

    // A declared size over the limit is refused from the head: the body is never waited for.
    AppSettings::store().setInteger(FirebaseEndpoints::kIdleTimeoutKey, 600'000);
    server.route("GET", "/v0/b/my-bucket.appspot.com/o/huge", ScriptedResponse::headOnly(100));
    const Expected<QByteArray> huge = get(QStringLiteral("huge"), 99);
    ASSERT_FALSE(huge);
    EXPECT_EQ(huge.error(), QStringLiteral("Object huge is larger than 99 bytes."));

    bucket.clear();
    server.clearRequests();
    EXPECT_FALSE(get(QStringLiteral("big")));
    EXPECT_TRUE(server.requests().isEmpty());
}
} // namespace
