#include "model/catalogdefaults.h"
#include "model/catalogloader.h"
#include "model/userdefaultsmanager.h"
#include "platform/appsettings.h"
#include "support/logcapture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

void store(const QString& key, const char* text)
{
    UserDefaultsManager::shared().setString(key, QString::fromUtf8(text));
}

const char* const kFeatured = R"({"name": "Travel", "value": "travel", "text_color": "#000000",
    "total_item": 15, "featuredURL": "https://example.com/f.png"})";

QByteArray home(const char* featured, const char* categories)
{
    return QByteArray(R"({"featuredCategory": [)") + featured + R"(], "allCategories": [)"
        + categories + "]}";
}

struct Loader
{
    const char* name;
    QString key;
    std::function<bool()> loads; // whether the loader gave a catalogue
};

const Loader kLoaders[] = {
    { "home",
        UserDefaultsManager::kTemplateJson,
        [] {
            return loadHomeCatalog().has_value();
        } },
    { "background",
        UserDefaultsManager::kBackgroundJson,
        [] {
            return loadBackgroundCatalog().has_value();
        } },
    { "sticker",
        UserDefaultsManager::kStickerJson,
        [] {
            return loadStickerCatalog().has_value();
        } },
};

} // namespace

TEST(CatalogLoaderTest, AbsentKeysGiveTheBuiltInCatalogues)
{
    LogCapture log;
    const std::optional<ThumbnailData> home = loadHomeCatalog();
    ASSERT_TRUE(home);
    ASSERT_EQ(home->featuredCategory.size(), 1);
    EXPECT_EQ(home->featuredCategory.first().name, "Travel Thumbnail Cards");
    EXPECT_EQ(home->featuredCategory.first().value, "travel_thumbnail_cards");
    EXPECT_EQ(home->featuredCategory.first().color, "#000000");
    EXPECT_EQ(home->featuredCategory.first().total, 15);
    EXPECT_EQ(home->featuredCategory.first().url, CatalogDefaults::featuredURL());
    ASSERT_EQ(home->allCategories.size(), 13);
    EXPECT_EQ(home->allCategories[0],
        (Category { "Trending Thumbnail Cards", "trending_thumbnail_cards", 15 }));
    EXPECT_EQ(
        home->allCategories[5], (Category { "3d Thumbnail Cards", "_3d_thumbnail_cards", 15 }));
    EXPECT_EQ(home->allCategories[12],
        (Category { "Sport Thumbnail Cards", "sport_thumbnail_cards", 3 }));

    const std::optional<ToolsData> background = loadBackgroundCatalog();
    ASSERT_TRUE(background);
    EXPECT_EQ(background->totalCount, 5);
    ASSERT_EQ(background->allCategory.size(), 5);
    EXPECT_EQ(background->allCategory[3], (Category { "Transparent", "transparent", 2 }));

    const std::optional<ToolsData> sticker = loadStickerCatalog();
    ASSERT_TRUE(sticker);
    EXPECT_EQ(sticker->totalCount, 9);
    ASSERT_EQ(sticker->allCategory.size(), 9);
    EXPECT_EQ(sticker->allCategory[8], (Category { "Celebration", "celebration", 12 }));
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(CatalogLoaderTest, FeaturedImageAddressIsASettingThatMustBeSecure)
{
    const QString builtIn = CatalogDefaults::featuredURL();
    EXPECT_TRUE(builtIn.startsWith("https://"));

    AppSettings::store().setString(CatalogDefaults::kFeaturedURLKey, "https://cdn.example/f.png");
    EXPECT_EQ(loadHomeCatalog()->featuredCategory.first().url, "https://cdn.example/f.png");

    const char* const refused[] = { "http://cdn.example/f.png", "not a url", "" };
    for (const char* value : refused) {
        SCOPED_TRACE(value);
        AppSettings::store().setString(CatalogDefaults::kFeaturedURLKey, value);
        EXPECT_EQ(loadHomeCatalog()->featuredCategory.first().url, builtIn);
    }
}

TEST(CatalogLoaderTest, StoredTextsThatAreNotObjectsFailWithTheLine)
{
    const char* const texts[] = { "", "{\"featuredCategory\": [", "[]", "[{}]", "42" };
    for (const Loader& loader : kLoaders) {
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(loader.name) + ": '" + text + "'");
            store(loader.key, text);
            LogCapture log;
            EXPECT_FALSE(loader.loads());
            ASSERT_EQ(log.lines().size(), 1);
            EXPECT_TRUE(log.lines().first().startsWith("Decoding failed: "));
        }
    }
}

TEST(CatalogLoaderTest, DefectsInsideAListEmptyOnlyThatList)
{
    const struct
    {
        const char* name;
        QByteArray json;
        qsizetype featured;
        qsizetype categories;
    } cases[] = {
        { "empty object", "{}", 0, 0 },
        { "valid", home(kFeatured, R"({"name": "A", "value": "a", "total_item": 2})"), 1, 1 },
        { "total as text",
            home(kFeatured, R"({"name": "A", "value": "a", "total_item": "15"})"),
            1,
            0 },
        { "total not whole",
            home(kFeatured, R"({"name": "A", "value": "a", "total_item": 1.5})"),
            1,
            0 },
        { "total written 2.0",
            home(kFeatured, R"({"name": "A", "value": "a", "total_item": 2.0})"),
            1,
            1 },
        { "one bad among good",
            home(kFeatured, R"({"name": "A", "value": "a", "total_item": 2}, {"name": "B"})"),
            1,
            0 },
        { "extra key ignored",
            home(
                kFeatured, R"({"name": "A", "value": "a", "total_item": 2, "text_color": "#fff"})"),
            1,
            1 },
        { "featured without URL",
            home(R"({"name": "T", "value": "t", "text_color": "#000000", "total_item": 1})",
                R"({"name": "A", "value": "a", "total_item": 2})"),
            0,
            1 },
        { "featured null entry", home("null", ""), 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaultsManager::shared().setString(
            UserDefaultsManager::kTemplateJson, QString::fromUtf8(c.json));
        LogCapture log;
        const std::optional<ThumbnailData> data = loadHomeCatalog();
        ASSERT_TRUE(data);
        EXPECT_EQ(data->featuredCategory.size(), c.featured);
        EXPECT_EQ(data->allCategories.size(), c.categories);
        EXPECT_TRUE(log.lines().isEmpty());
    }
}

TEST(CatalogLoaderTest, ToolCataloguesKeepTheStatedCount)
{
    store(UserDefaultsManager::kBackgroundJson, R"({"totalCatCount": 7, "allCategories": [
        {"name": "A", "value": "a", "total_item": 1}, {"name": "B", "value": "b", "total_item": 2},
        {"name": "C", "value": "c", "total_item": 3}]})");
    std::optional<ToolsData> data = loadBackgroundCatalog();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->totalCount, 7);
    EXPECT_EQ(data->allCategory.size(), 3);

    store(UserDefaultsManager::kStickerJson,
        R"({"allCategories": [{"name": "Art", "value": "art", "total_item": 8}]})");
    data = loadStickerCatalog();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->totalCount, 0);
    EXPECT_EQ(data->allCategory, (QList<Category> { { "Art", "art", 8 } }));

    store(UserDefaultsManager::kStickerJson, R"({"totalCatCount": "9", "allCategories": 5})");
    data = loadStickerCatalog();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->totalCount, 0);
    EXPECT_TRUE(data->allCategory.isEmpty());
}
