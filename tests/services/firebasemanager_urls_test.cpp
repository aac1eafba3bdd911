/*
 * Checks that the FirebaseManager storage URL builders give exact percent-encoded download URLs.
 * Each URL is made from a category, a zero-based index, the stored bucket and user id, and the
 * storage host setting. The build helper runs one builder and requires its completion to fire
 * exactly once before the builder returns, so every builder is tested as synchronous.
 * templateAssetURL is checked against the selected template name held by GlobalVariableManager and
 * against the first fill of a RECTANGLE child. That global selection is reset before and after
 * every test so it cannot leak between tests.
 */
#include "model/child.h"
#include "model/globalvariablemanager.h"
#include "model/userdefaultsmanager.h"
#include "platform/appsettings.h"
#include "platform/firebase/firebaseendpoints.h"
#include "services/firebasemanager.h"
#include "support/logcapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Default storage prefix. The bucket is joined straight after "/b/", so an empty stored bucket
// gives "/b//o/…", which the "bucket empty" case expects.
const QString kHost = QStringLiteral("https://firebasestorage.googleapis.com/v0/b/");

// Picks which FirebaseManager builder a case calls. The thumbnail builder is always given
// kTemplatesPrefix, which is why its expected paths start with "v1%2Ftemplates".
enum class Builder { thumbnail, background, stickerThumbnail, categorySticker };

// One row of the table in BuildersGiveTheExactDownloadURL, giving the inputs, the stored keys and
// the whole expected URL text.
struct UrlCase
{
    const char* name;
    Builder builder;
    QString category;
    // Zero-based position. The file name is index + 1, so 2 gives "3.png" and 9 gives "10.png"; -1
    // is expected to give no URL.
    qsizetype index;
    std::optional<QString> bucket; // nothing: never stored
    // nullopt removes the user id key. The expected URL then ends in "token=" with nothing after
    // it.
    std::optional<QString> userID;
    std::optional<QString> expected; // nothing: the completion gets nothing
};

class FirebaseURLTest : public ::testing::Test
{
protected:
    // Clears the template selection so that TemplateAssetURLNeedsASelectedTemplate can see it
    // unset, whatever test ran before.
    void SetUp() override { GlobalVariableManager::resetForTests(); }
    void TearDown() override { GlobalVariableManager::resetForTests(); }

    // Rows run one after another in a single test, so an absent value must remove the key;
    // otherwise the previous row's bucket or user id would still be stored.
    static void storeOrRemove(const QString& key, const std::optional<QString>& value)
    {
        if (value)
            UserDefaultsManager::shared().setString(key, *value);
        else
            UserDefaultsManager::shared().remove(key);
    }

    // Runs a builder and checks that it answered exactly once before returning.
    static std::optional<QUrl> build(Builder builder, const QString& category, qsizetype index)
    {
        // Counts completion calls. It is checked only after the switch, so a builder that answers
        // later, or twice, fails the EXPECT_EQ below.
        int calls = 0;
        std::optional<QUrl> result;
        // Captures calls and result by reference. This is valid only because the completion is
        // expected to run before build returns.
        const FirebaseManager::URLCompletion completion = [&](const std::optional<QUrl>& url) {
            ++calls;
            result = url;
        };
        const FirebaseManager& manager = FirebaseManager::shared();
        switch (builder) {
        case Builder::thumbnail:
            manager.thumbnailURL(FirebaseManager::kTemplatesPrefix, category, index, completion);
            break;
        case Builder::background:
            manager.backgroundURL(category, index, completion);
            break;
        case Builder::stickerThumbnail:
            manager.stickerThumbnailURL(category, completion);
            break;
        case Builder::categorySticker:
            manager.categoryStickerURL(category, index, completion);
            break;
        }
        // Uses EXPECT rather than ASSERT, so the result is still returned and compared even when
        // the call count is wrong.
        EXPECT_EQ(calls, 1);
        return result;
    }

    // Compares the encoded form, so escapes such as %20 and %2F are checked literally instead of
    // being decoded back. A missing URL stays nullopt, so it matches rows whose expected text is
    // nullopt.
    static std::optional<QString> text(const std::optional<QUrl>& url)
    {
        if (!url)
            return std::nullopt;
        return QString::fromUtf8(url->toEncoded());
    }

    // A RECTANGLE child with a single fill whose src is the given text. It is the layer shape
    // templateAssetURL reads a picture from.
    static Child imageChild(const char* src)
    {
        Child child;
        child.type = QStringLiteral("RECTANGLE");
        Fill fill;
        fill.src = QString::fromUtf8(src);
        child.fills = { fill };
        return child;
    }
};

} // namespace

TEST_F(FirebaseURLTest, BuildersGiveTheExactDownloadURL)
{
    // The user id is appended raw as the token value after this query.
    const QString query = QStringLiteral("?alt=media&token=");
    const QString defaultBucket = QStringLiteral("quillory-app.appspot.com");
    // Worked example: "Travel Vlog", index 2, bucket "B" and user "U" give
    // ".../B/o/v1%2Ftemplates%2FTravel%20Vlog%2Fthumbnails%2F3.png?alt=media&token=U". Slashes
    // inside the object path become %2F, a blank becomes %20 and "&" stays as it is. "%" becomes
    // %25, so "a%20b" is escaped once more into "a%2520b". A bucket with a slash, or a user id
    // holding "#" or "&", gives nothing.
    const UrlCase cases[] = {
        { "worked example",
            Builder::thumbnail,
            "Travel Vlog",
            2,
            "B",
            "U",
            kHost + "B/o/v1%2Ftemplates%2FTravel%20Vlog%2Fthumbnails%2F3.png" + query + "U" },
        { "index 0 is 1.png",
            Builder::thumbnail,
            "Food",
            0,
            "B",
            "U",
            kHost + "B/o/v1%2Ftemplates%2FFood%2Fthumbnails%2F1.png" + query + "U" },
        { "index 9 is 10.png",
            Builder::background,
            "Blur Bg",
            9,
            "B",
            "U",
            kHost + "B/o/background%2FBlur%20Bg%2F10.png" + query + "U" },
        { "ampersand kept",
            Builder::thumbnail,
            "Food & Drink",
            0,
            "B",
            "U",
            kHost + "B/o/v1%2Ftemplates%2FFood%20&%20Drink%2Fthumbnails%2F1.png" + query + "U" },
        { "bucket absent",
            Builder::categorySticker,
            "Art",
            1,
            std::nullopt,
            "U",
            kHost + defaultBucket + "/o/stickers%2FCategories%2FArt%2F2.png" + query + "U" },
        { "bucket empty",
            Builder::categorySticker,
            "Art",
            1,
            "",
            "U",
            kHost + "/o/stickers%2FCategories%2FArt%2F2.png" + query + "U" },
        { "user id absent",
            Builder::stickerThumbnail,
            "Animals",
            0,
            "B",
            std::nullopt,
            kHost + "B/o/stickers%2Fthumbnail%2FAnimals.png" + query },
        { "slash in a sticker name",
            Builder::stickerThumbnail,
            "Cats/Dogs",
            0,
            "B",
            "U",
            kHost + "B/o/stickers%2Fthumbnail%2FCats%2FDogs.png" + query + "U" },
        { "percent",
            Builder::thumbnail,
            "50% Off",
            0,
            "B",
            "U",
            kHost + "B/o/v1%2Ftemplates%2F50%25%20Off%2Fthumbnails%2F1.png" + query + "U" },
        { "already escaped text stays literal",
            Builder::background,
            "a%20b",
            0,
            "B",
            "U",
            kHost + "B/o/background%2Fa%2520b%2F1.png" + query + "U" },
        { "question mark",
            Builder::background,
            "What?",
            0,
            "B",
            "U",
            kHost + "B/o/background%2FWhat%3F%2F1.png" + query + "U" },
        { "hash",
            Builder::categorySticker,
            "#1 Hits",
            0,
            "B",
            "U",
            kHost + "B/o/stickers%2FCategories%2F%231%20Hits%2F1.png" + query + "U" },
        { "control character",
            Builder::background,
            "a\nb",
            0,
            "B",
            "U",
            kHost + "B/o/background%2Fa%0Ab%2F1.png" + query + "U" },
        { "non-ASCII letters",
            Builder::background,
            "Café",
            0,
            "B",
            "U",
            kHost + "B/o/background%2FCaf%C3%A9%2F1.png" + query + "U" },
        { "text that is no URL", Builder::background, "{x}", 0, "B", "U", std::nullopt },
        { "negative index", Builder::background, "Art", -1, "B", "U", std::nullopt },
        { "bucket with a slash", Builder::background, "Art", 0, "b/../x", "U", std::nullopt },
        { "user id with a hash", Builder::background, "Art", 0, "B", "U#x", std::nullopt },
        { "user id with an ampersand",
            Builder::background,
            "Art",
            0,
            "B",
            "U&alt=x",
            std::nullopt },
    };
    // Each row first overwrites or removes both keys, so rows do not depend on their order.
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(c.name);
        storeOrRemove(UserDefaultsManager::kBucketIds, c.bucket);
        storeOrRemove(UserDefaultsManager::kUserUID, c.userID);
        // A fresh capture per row; no builder may log anything, because the URLs carry the user
        // id.
        LogCapture log;
        EXPECT_EQ(text(build(c.builder, c.category, c.index)), c.expected);
        EXPECT_TRUE(log.lines().isEmpty()); // URLs carry the user id: never printed
    }
}

// Both the host and the fallback bucket come from AppSettings rather than being fixed.
TEST_F(FirebaseURLTest, HostAndDefaultBucketAreSettings)
{
    UserDefaultsManager::shared().setString(UserDefaultsManager::kUserUID, "U");
    AppSettings::store().setString(FirebaseManager::kDefaultBucketKey, "other-bucket");
    // A host with a port and a trailing slash: "v0/b/" is appended without doubling the slash,
    // giving ".../9199/v0/b/other-bucket/o/...".
    AppSettings::store().setString(FirebaseEndpoints::kStorageKey, "http://127.0.0.1:9199/");
    EXPECT_EQ(text(build(Builder::background, "Art", 0)),
        "http://127.0.0.1:9199/v0/b/other-bucket/o/background%2FArt%2F1.png"
        "?alt=media&token=U");

    // With this second host setting, the completion is expected to receive nullopt instead of a
    // URL.
    AppSettings::store().setString(FirebaseEndpoints::kStorageKey, "http://storage.example");
    EXPECT_EQ(build(Builder::background, "Art", 0), std::nullopt);
}

// Asset URLs go under "v1/templates/<selected name>/assets/". Every "images/" path segment in the
// fill src is dropped, and the rest of the src is escaped as a single object-name part.
TEST_F(FirebaseURLTest, TemplateAssetURLUsesTheFirstFillOfAnImageLayer)
{
    UserDefaultsManager::shared().setString(UserDefaultsManager::kBucketIds, "B");
    UserDefaultsManager::shared().setString(UserDefaultsManager::kUserUID, "U");
    GlobalVariableManager::shared().selectedTemplateName = QStringLiteral("Travel Vlog");
    // A template number must be set, although none of the expected URLs contain it.
    GlobalVariableManager::shared().selectedTemplateNo = 3;
    const FirebaseManager& manager = FirebaseManager::shared();
    const QString assets = kHost + "B/o/v1%2Ftemplates%2FTravel%20Vlog%2Fassets%2F";

    const struct
    {
        const char* src;
        QString expected;
    } cases[] = {
        { "images/photo 1.png", assets + "photo%201.png?alt=media&token=U" },
        { "a/images/b.png", assets + "a%2Fb.png?alt=media&token=U" },
        { "images/images/c.png", assets + "c.png?alt=media&token=U" },
        { "d?.png", assets + "d%3F.png?alt=media&token=U" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.src);
        EXPECT_EQ(
            QString::fromUtf8(manager.templateAssetURL(imageChild(c.src)).toEncoded()), c.expected);
    }

    // Only the first fill is read, so the copied second fill with a different src must not change
    // the URL.
    Child second = imageChild("images/first.png");
    second.fills.append(second.fills.first());
    second.fills[1].src = QStringLiteral("second.png");
    EXPECT_TRUE(
        manager.templateAssetURL(second).toEncoded().endsWith("first.png?alt=media&token=U"));

    // A TEXT layer gives emptyFileURL even though it has an image fill.
    Child text = imageChild("images/x.png");
    text.type = QStringLiteral("TEXT");
    // A default Child has no fills, so there is no src to read.
    Child noFills;
    LogCapture log;
    EXPECT_EQ(manager.templateAssetURL(text), FirebaseManager::emptyFileURL());
    EXPECT_EQ(manager.templateAssetURL(noFills), FirebaseManager::emptyFileURL());
    EXPECT_EQ(manager.templateAssetURL(imageChild("{x}.png")), FirebaseManager::emptyFileURL());
    // A plain rectangle's fill names no picture: no URL of the assets folder itself.
    EXPECT_EQ(manager.templateAssetURL(imageChild("")), FirebaseManager::emptyFileURL());
    // "images/" alone strips down to nothing and must not yield the bare assets folder.
    EXPECT_EQ(manager.templateAssetURL(imageChild("images/")), FirebaseManager::emptyFileURL());
    // These fallbacks are silent; only a missing template selection logs anything.
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(FirebaseURLTest, TemplateAssetURLNeedsASelectedTemplate)
{
    LogCapture log;
    // Both selection values start empty after the reset in SetUp.
    EXPECT_FALSE(GlobalVariableManager::shared().selectedTemplateName);
    EXPECT_FALSE(GlobalVariableManager::shared().selectedTemplateNo);
    EXPECT_EQ(FirebaseManager::shared().templateAssetURL(imageChild("a.png")),
        FirebaseManager::emptyFileURL());
    // Exactly one line is logged, and the fallback URL is still returned.
    EXPECT_EQ(log.lines(), QStringList("Error: Missing template information"));
}
