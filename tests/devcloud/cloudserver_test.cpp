/*
 * Checks a local cloud server built from a content folder and a configured access header. Each
 * test fills a fresh temporary folder with a few JSON files and mostly hands requests straight to
 * respond(), with no socket. Only the tests that need the server's own address or real HTTP call
 * listen() first. The checks cover storage objects named by escaped paths, 404 for any path that
 * leaves the folder, installation tokens that unlock the remote configuration holding the access
 * header, and prompt-made pictures served only to requests that carry that header.
 */
#include "cloudserver.h"
#include "generatedpicture.h"
#include "platform/http/httpclient.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <ostream>

namespace {
// A fixture whose server is built in SetUp over a content folder inside a temporary root, so every
// test starts from the same files.
class CloudServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every later path lives under this temporary root, so the fixture cannot go on without
        // it.
        ASSERT_TRUE(root.isValid());
        content = root.filePath(QStringLiteral("content"));
        // The space in the folder name lets the escaped-path test check that %20 and %2F decode to
        // a real nested file.
        QDir().mkpath(content + QStringLiteral("/v1/templates/Travel Vlog/jsons"));
        write(content + QStringLiteral("/templates.json"), R"({"templates":[]})");
        // The ${cloudBase} placeholder is what IndexFilesNameTheServersOwnAddress expects to see
        // replaced by the listening address.
        write(content + QStringLiteral("/background.json"), R"({"url":"${cloudBase}/x"})");
        write(content + QStringLiteral("/v1/templates/Travel Vlog/jsons/1.json"), "{}");
        // A file outside the content folder, and a link inside it that points there: the
        // LinkOutside and ParentFolder rows ask for these and expect 404.
        write(root.filePath(QStringLiteral("secret.txt")), "outside");
        QFile::link(
            root.filePath(QStringLiteral("secret.txt")), content + QStringLiteral("/link.json"));
        CloudServerConfig config;
        config.contentFolder = content;
        config.accessHeaderName = "x-test-key";
        config.accessHeaderValue = "open-sesame";
        server = std::make_unique<CloudServer>(config);
    }

    // A failed open records a fatal failure but returns only from this helper, so the caller goes
    // on.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Method and target only, with empty headers and body, answered in-process by respond().
    HttpResponseMessage get(const QByteArray& target)
    {
        return server->respond({ "GET", target, {}, {} });
    }

    // A multipart body with prompt and width parts, each opened by --boundary and closed by
    // --boundary--. An empty key leaves out the access header, which is how the missing-header
    // case is built.
    static HttpRequestMessage generation(const QByteArray& key, const QByteArray& prompt)
    {
        const QByteArray boundary = "Boundary-1234";
        QByteArray body = "--" + boundary
            + "\r\nContent-Disposition:form-data; name=\"prompt\"\r\n\r\n" + prompt + "\r\n--"
            + boundary + "\r\nContent-Disposition:form-data; name=\"width\"\r\n\r\n" + "1024\r\n--"
            + boundary + "--\r\n";
        HttpRequestMessage request { "POST", "/api-premium", {}, body };
        request.headers.append({ "Content-Type", "multipart/form-data; boundary=" + boundary });
        if (!key.isEmpty())
            request.headers.append({ "x-test-key", key });
        return request;
    }

    QTemporaryDir root;
    QString content;
    std::unique_ptr<CloudServer> server;
};

// The storage object prefix. Names after it carry their slashes as %2F, and a request for another
// bucket is refused.
const QByteArray kObjects = "/v0/b/demo-quillory.appspot.com/o/";
} // namespace

// Both a plain name and an escaped nested name map to files, and extra query items such as token
// are ignored.
TEST_F(CloudServerTest, ServesStorageObjectsByTheirEscapedPath)
{
    const HttpResponseMessage index = get(kObjects + "templates.json?alt=media");
    EXPECT_EQ(index.status, 200);
    EXPECT_EQ(index.body, R"({"templates":[]})");
    EXPECT_TRUE(index.contentType.startsWith("application/json"));

    const HttpResponseMessage design =
        get(kObjects + "v1%2Ftemplates%2FTravel%20Vlog%2Fjsons%2F1.json?alt=media&token=U");
    EXPECT_EQ(design.status, 200);
    EXPECT_EQ(design.body, "{}");
}

// One refused request. The name becomes the test's suffix and is what a failing row prints.
struct RefusedObject
{
    const char* name;
    QByteArray target;
};

// A failing row prints as its name.
void PrintTo(const RefusedObject& c, std::ostream* out)
{
    *out << c.name;
}

class RefusedObjects : public CloudServerTest, public ::testing::WithParamInterface<RefusedObject>
{ };

TEST_P(RefusedObjects, AnswerNotFound)
{
    EXPECT_EQ(get(GetParam().target).status, 404);
}

// Each row must answer 404: a missing file, a parent step written plainly, with escaped dots or
// with a backslash, a link leading out of the folder, a folder rather than a file, another bucket,
// and an unknown route.
INSTANTIATE_TEST_SUITE_P(CloudServer,
    RefusedObjects,
    ::testing::Values(RefusedObject { "Missing", kObjects + "v1%2Fnothing.json?alt=media" },
        RefusedObject { "ParentFolder", kObjects + "..%2Fsecret.txt?alt=media" },
        RefusedObject { "EscapedDots", kObjects + "%2E%2E%2Fsecret.txt?alt=media" },
        RefusedObject { "Backslash", kObjects + "..%5Csecret.txt?alt=media" },
        RefusedObject { "LinkOutside", kObjects + "link.json?alt=media" },
        RefusedObject { "AFolder", kObjects + "v1%2Ftemplates?alt=media" },
        RefusedObject { "OtherBucket", "/v0/b/other/o/templates.json?alt=media" },
        RefusedObject { "UnknownRoute", "/v2/anything" }),
    [](const auto& info) { return std::string(info.param.name); });

// listen() has to come first so baseUrl() is known. The served file then holds that address in
// place of the placeholder.
TEST_F(CloudServerTest, IndexFilesNameTheServersOwnAddress)
{
    ASSERT_TRUE(server->listen());
    EXPECT_EQ(get(kObjects + "background.json?alt=media").body,
        R"({"url":")" + server->baseUrl() + R"(/x"})");
}

// The token from an installation unlocks the fetch. An unknown token gets 401, and the real one
// gets the configured header name and value.
TEST_F(CloudServerTest, RemoteConfigurationHandsOutTheAccessHeader)
{
    const QString token = QJsonDocument::fromJson(
        server->respond({ "POST", "/v1/projects/demo/installations", {}, R"({"fid":"F2"})" }).body)
                              .object()
                              .value(QLatin1String("authToken"))
                              .toObject()
                              .value(QLatin1String("token"))
                              .toString();
    const QByteArray fetch = "/v1/projects/000000000000/namespaces/firebase:fetch?key=k";
    EXPECT_EQ(
        server->respond({ "POST", fetch, {}, R"({"appInstanceIdToken":"forged"})" }).status, 401);
    const HttpResponseMessage answer = server->respond({ "POST",
        fetch,
        {},
        QJsonDocument(QJsonObject { { QStringLiteral("appInstanceIdToken"), token } }).toJson() });
    const QJsonObject entries =
        QJsonDocument::fromJson(answer.body).object().value(QLatin1String("entries")).toObject();
    EXPECT_EQ(entries.value(QLatin1String("apikey")).toString(), QStringLiteral("x-test-key"));
    EXPECT_EQ(
        entries.value(QLatin1String("apiKeyValue")).toString(), QStringLiteral("open-sesame"));
}

// Creating an installation echoes the fid and hands out a refresh token and an auth token. A
// refresh with no Authorization header or an unknown token gets 401, and one with "FIS_v2 " plus
// the refresh token gets a new token.
TEST_F(CloudServerTest, InstallationsGiveTokens)
{
    const QJsonObject created = QJsonDocument::fromJson(
        server->respond({ "POST", "/v1/projects/demo/installations", {}, R"({"fid":"F1"})" }).body)
                                    .object();
    EXPECT_EQ(created.value(QLatin1String("fid")).toString(), QStringLiteral("F1"));
    EXPECT_FALSE(created.value(QLatin1String("refreshToken")).toString().isEmpty());
    EXPECT_FALSE(created.value(QLatin1String("authToken"))
                     .toObject()
                     .value(QLatin1String("token"))
                     .toString()
                     .isEmpty());
    const QByteArray refresh = "/v1/projects/demo/installations/F1/authTokens:generate";
    EXPECT_EQ(server->respond({ "POST", refresh, {}, "{}" }).status, 401);
    EXPECT_EQ(
        server->respond({ "POST", refresh, { { "Authorization", "FIS_v2 forged" } }, "{}" }).status,
        401);
    const QByteArray refreshToken =
        created.value(QLatin1String("refreshToken")).toString().toUtf8();
    const QJsonObject refreshed = QJsonDocument::fromJson(
        server->respond(
                  { "POST", refresh, { { "Authorization", "FIS_v2 " + refreshToken } }, "{}" })
            .body)
                                      .object();
    EXPECT_FALSE(refreshed.value(QLatin1String("token")).toString().isEmpty());
}

// A missing header and a wrong value are both refused before the prompt is read.
TEST_F(CloudServerTest, GenerationNeedsTheAccessHeader)
{
    EXPECT_EQ(server->respond(generation({}, "a red fox")).status, 401);
    EXPECT_EQ(server->respond(generation("wrong", "a red fox")).status, 401);
}

// The answer's URL is fetched back from the same server by its path alone. The PNG must equal
// generatedPicture of the prompt and differ for another prompt, so the picture depends only on the
// prompt.
TEST_F(CloudServerTest, GenerationAnswersTheUrlOfAPictureMadeFromThePrompt)
{
    const HttpResponseMessage answer = server->respond(generation("open-sesame", "a red fox"));
    ASSERT_EQ(answer.status, 200);
    const QUrl url(
        QJsonDocument::fromJson(answer.body).object().value(QLatin1String("url")).toString());
    ASSERT_TRUE(url.isValid());
    const HttpResponseMessage picture = get(url.path().toUtf8());
    ASSERT_EQ(picture.status, 200);
    EXPECT_EQ(picture.contentType, "image/png");
    const QImage image = QImage::fromData(picture.body, "PNG");
    EXPECT_EQ(image.size(), QSize(1280, 720));
    EXPECT_EQ(image, generatedPicture(QStringLiteral("a red fox")));
    EXPECT_NE(image, generatedPicture(QStringLiteral("a blue whale")));
}

// The field keeps its inner CRLF and ends at the CRLF before the next boundary. An absent field or
// a non-multipart content type gives nothing.
TEST(MultipartField, ReadsANamedFieldAndRejectsOtherForms)
{
    const QByteArray body =
        "--B\r\nContent-Disposition:form-data; name=\"prompt\"\r\n\r\nline one\r\n"
        "line two\r\n--B--\r\n";
    EXPECT_EQ(multipartField(body, "multipart/form-data; boundary=B", "prompt"),
        QByteArray("line one\r\nline two"));
    EXPECT_FALSE(multipartField(body, "multipart/form-data; boundary=B", "width"));
    EXPECT_FALSE(multipartField(body, "application/json", "prompt"));
}

// A real request through HttpClient over loopback, waited for up to 10 s. Content-Length 16 is the
// byte length of {"templates":[]}.
TEST_F(CloudServerTest, SpeaksHttpOverLoopback)
{
    ASSERT_TRUE(server->listen());
    QNetworkAccessManager network;
    HttpClient http { &network };
    HttpRequest request;
    request.url =
        QUrl(QString::fromUtf8(server->baseUrl() + kObjects + "templates.json?alt=media"));
    std::optional<HttpResult> result;
    http.send(request, [&](const HttpResult& answer) { result = answer; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10'000));
    ASSERT_FALSE(result->isError());
    EXPECT_EQ(result->response().status, 200);
    EXPECT_EQ(result->response().header("Content-Length"), "16");
    EXPECT_EQ(result->response().body, R"({"templates":[]})");
}
