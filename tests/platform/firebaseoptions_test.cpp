#include "platform/appsettings.h"
#include "platform/assets.h"
#include "platform/firebase/firebaseendpoints.h"
#include "platform/firebase/firebaseoptions.h"
#include "support/testenvironment.h"

#include <gtest/gtest.h>

namespace {
QByteArray plist(const QByteArray& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries
        + "</dict></plist>";
}

const QByteArray kRequired = "<key>API_KEY</key><string>k</string>"
                             "<key>PROJECT_ID</key><string>p</string>"
                             "<key>GOOGLE_APP_ID</key><string>1:42:ios:x</string>";

TEST(FirebaseOptionsTest, ReadsTheStandardKeysOfAnOptionsFile)
{
    const auto options =
        FirebaseOptions::fromFile(fixturePath(QStringLiteral("platform/cloud-options.plist")));
    ASSERT_TRUE(options) << options.error().toStdString();
    EXPECT_EQ(options->apiKey, QStringLiteral("AIzaTestKey-123"));
    EXPECT_EQ(options->projectId, QStringLiteral("demo-quillory"));
    EXPECT_EQ(options->googleAppId, QStringLiteral("1:123456789012:ios:abcdef0123456789"));
    EXPECT_EQ(options->storageBucket, QStringLiteral("test-bucket.appspot.com"));
    EXPECT_EQ(options->gcmSenderId, QStringLiteral("123456789012"));
    EXPECT_EQ(options->projectNumberOrId(), QStringLiteral("123456789012"));
}

TEST(FirebaseOptionsTest, TheShippedOptionsAssetReads)
{
    const auto data = Assets::data(QStringLiteral("FBP"));
    ASSERT_TRUE(data);
    const auto options = FirebaseOptions::fromPlist(*data);
    ASSERT_TRUE(options) << options.error().toStdString();
    EXPECT_FALSE(options->storageBucket.isEmpty());
}

TEST(FirebaseOptionsTest, ValuesAfterBooleansAndNestedValuesKeepTheirKeys)
{
    const auto options = FirebaseOptions::fromPlist(
        plist("<key>IS_GCM_ENABLED</key><true/><key>NESTED</key><dict><key>API_KEY</key>"
              "<string>inner</string></dict>"
            + kRequired + "<key>STORAGE_BUCKET</key><string> b </string>"));
    ASSERT_TRUE(options) << options.error().toStdString();
    EXPECT_EQ(options->apiKey, QStringLiteral("k"));
    EXPECT_EQ(options->storageBucket, QStringLiteral("b"));
}

TEST(FirebaseOptionsTest, RefusesFilesThatAreNotUsableOptions)
{
    const struct
    {
        const char* name;
        QByteArray xml;
    } cases[] = {
        { "not XML", "API_KEY=k" },
        { "broken XML", plist(kRequired).chopped(5) },
        { "not a property list", "<html><dict>" + kRequired + "</dict></html>" },
        { "an array", "<plist><array><string>k</string></array></plist>" },
        { "no API key",
            plist("<key>PROJECT_ID</key><string>p</string><key>GOOGLE_APP_ID</key>"
                  "<string>a</string>") },
        { "empty project",
            plist("<key>API_KEY</key><string>k</string><key>PROJECT_ID</key>"
                  "<string></string><key>GOOGLE_APP_ID</key><string>a</string>") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto options = FirebaseOptions::fromPlist(c.xml);
        EXPECT_FALSE(options);
    }
    EXPECT_FALSE(FirebaseOptions::fromFile(QStringLiteral("/nonexistent/options.plist")));
}

TEST(FirebaseEndpointsTest, OnlyHttpsOrLoopbackHttpIsAllowed)
{
    const struct
    {
        const char* url;
        bool allowed;
    } cases[] = {
        { "https://firebasestorage.googleapis.com", true },
        { "https://example.com:8443/prefix", true },
        { "http://127.0.0.1:9099/identitytoolkit.googleapis.com", true },
        { "http://127.8.9.10:80", true },
        { "http://localhost:4000", true },
        { "http://[::1]:9099", true },
        { "http://example.com", false },
        { "http://127.0.0.1.example.com", false },
        { "http://10.0.0.1", false },
        { "ftp://127.0.0.1", false },
        { "file:///etc/passwd", false },
        { "https://user:secret@example.com", false },
        { "https://", false },
        { "https://example.com/?token=1", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        AppSettings::store().setString(FirebaseEndpoints::kStorageKey, QString::fromLatin1(c.url));
        EXPECT_EQ(FirebaseEndpoints::storage().has_value(), c.allowed);
    }
}

TEST(FirebaseEndpointsTest, DefaultsAreTheHttpsServices)
{
    const auto storage = FirebaseEndpoints::storage();
    ASSERT_TRUE(storage);
    EXPECT_EQ(storage->toString(), QStringLiteral("https://firebasestorage.googleapis.com"));
    EXPECT_EQ(
        FirebaseEndpoints::join(*storage, "/v0/b/b/o/a%2Fb%20c.json", "alt=media").toEncoded(),
        "https://firebasestorage.googleapis.com/v0/b/b/o/a%2Fb%20c.json?alt=media");
}
} // namespace
