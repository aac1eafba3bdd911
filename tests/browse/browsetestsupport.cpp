/*
 * Turns a ThumbnailData catalogue back into the home index JSON, with a featuredCategory and an
 * allCategories array, and writes it to the user defaults under kTemplateJson. A test can then
 * give the home screen a catalogue without a network refresh. storeCatalogText takes raw bytes, so
 * a test can also store text that is not valid JSON.
 */
#include "browsetestsupport.h"

#include "model/userdefaultsmanager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

void storeCatalog(const ThumbnailData& catalog)
{
    QJsonArray featured;
    for (const FeaturedCategory& entry : catalog.featuredCategory) {
        // Featured entries use five keys and plain categories three, matching what the home screen
        // decodes: total becomes total_item and url becomes featuredURL.
        featured.append(QJsonObject { { "name", entry.name },
            { "value", entry.value },
            { "text_color", entry.color },
            { "total_item", entry.total },
            { "featuredURL", entry.url } });
    }
    QJsonArray categories;
    for (const Category& category : catalog.allCategories) {
        categories.append(QJsonObject { { "name", category.name },
            { "value", category.value },
            { "total_item", category.total } });
    }
    storeCatalogText(QJsonDocument(
        QJsonObject { { "featuredCategory", featured }, { "allCategories", categories } })
                         .toJson());
}

void storeCatalogText(const QByteArray& text)
{
    // The bytes are decoded as UTF-8 into the stored string, so malformed bytes reach the home
    // screen's decoder exactly as that conversion leaves them.
    UserDefaultsManager::shared().setString(
        UserDefaultsManager::kTemplateJson, QString::fromUtf8(text));
}
