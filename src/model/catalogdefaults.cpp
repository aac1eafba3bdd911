#include "model/catalogdefaults.h"

#include "platform/appsettings.h"
#include "platform/firebase/firebaseendpoints.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <initializer_list>

namespace {

const char* const kBuiltInFeaturedURL =
    "https://firebasestorage.googleapis.com/v0/b/quillory-app.appspot.com/o/"
    "v1%2Ffeatured%2Ftravel_thumbnail_cards.png"
    "?alt=media&token=6b1f0d52-3e8a-4c7f-9a4d-2e5b8c0f7a13";

struct Entry
{
    const char* name;
    const char* value;
    int total;
};

QJsonArray categories(std::initializer_list<Entry> entries)
{
    QJsonArray array;
    for (const Entry& entry : entries)
        array.append(QJsonObject { { QStringLiteral("name"), QString::fromUtf8(entry.name) },
            { QStringLiteral("value"), QString::fromUtf8(entry.value) },
            { QStringLiteral("total_item"), entry.total } });
    return array;
}

QByteArray pretty(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace

QString CatalogDefaults::featuredURL()
{
    const QString fallback = QString::fromLatin1(kBuiltInFeaturedURL);
    const QString configured = AppSettings::string(kFeaturedURLKey, fallback);
    const QUrl url(configured, QUrl::StrictMode);
    return FirebaseEndpoints::isAllowedUrl(url) ? configured : fallback;
}

QByteArray CatalogDefaults::homeJson()
{
    const QJsonObject featured { { QStringLiteral("name"),
                                     QStringLiteral("Travel Thumbnail Cards") },
        { QStringLiteral("value"), QStringLiteral("travel_thumbnail_cards") },
        { QStringLiteral("text_color"), QStringLiteral("#000000") },
        { QStringLiteral("total_item"), 15 },
        { QStringLiteral("featuredURL"), featuredURL() } };
    return pretty(QJsonObject {
        { QStringLiteral("featuredCategory"), QJsonArray { featured } },
        { QStringLiteral("allCategories"),
            categories({ { "Trending Thumbnail Cards", "trending_thumbnail_cards", 15 },
                { "Youtube Thumbnail Cards", "youtube_thumbnail_cards", 6 },
                { "VLOG Thumbnail Cards", "vlog_thumbnail_cards", 5 },
                { "Food Thumbnail Cards", "food_thumbnail_cards", 20 },
                { "Travel Thumbnail Cards", "travel_thumbnail_cards", 15 },
                { "3d Thumbnail Cards", "_3d_thumbnail_cards", 15 },
                { "Business Thumbnail Cards", "business_thumbnail_cards", 4 },
                { "Education Thumbnail Cards", "education_thumbnail_cards", 18 },
                { "Fashion Thumbnail Cards", "fashion_thumbnail_cards", 15 },
                { "Music Thumbnail Cards", "music_thumbnail_cards", 15 },
                { "Makeup Thumbnail Cards", "makeup_thumbnail_cards", 4 },
                { "Fitness Thumbnail Cards", "fitness_thumbnail_cards", 5 },
                { "Sport Thumbnail Cards", "sport_thumbnail_cards", 3 } }) },
    });
}

QByteArray CatalogDefaults::backgroundJson()
{
    return pretty(QJsonObject {
        { QStringLiteral("totalCatCount"), 5 },
        { QStringLiteral("allCategories"),
            categories({ { "Blur Bg", "blur_bg", 10 },
                { "Gradient", "gradient", 10 },
                { "Texture", "texture", 10 },
                { "Transparent", "transparent", 2 },
                { "Water Color", "water_color", 10 } }) },
    });
}

QByteArray CatalogDefaults::stickerJson()
{
    return pretty(QJsonObject {
        { QStringLiteral("totalCatCount"), 9 },
        { QStringLiteral("allCategories"),
            categories({ { "Accessories", "accessories", 8 },
                { "Animals", "animals", 15 },
                { "Art", "art", 8 },
                { "Baby", "baby", 6 },
                { "Beauty", "beauty", 7 },
                { "Business", "business", 5 },
                { "Christmas", "christmas", 10 },
                { "Cinema", "cinema", 8 },
                { "Celebration", "celebration", 12 } }) },
    });
}
