#include "browse/catalogrows.h"

#include "model/catalogbounds.h"
#include "platform/documentpaths.h"

#include <algorithm>

namespace {
template<typename Entry>
QList<Entry> safeEntries(const QList<Entry>& entries)
{
    QList<Entry> safe;
    for (const Entry& entry : entries) {
        if (DocumentPaths::isSafeName(entry.name))
            safe.append(entry);
    }
    return safe;
}
} // namespace

QList<Category> CatalogRows::categories(const std::optional<ThumbnailData>& catalog)
{
    return catalog ? safeEntries(catalog->allCategories) : QList<Category>();
}

QList<FeaturedCategory> CatalogRows::featured(const std::optional<ThumbnailData>& catalog)
{
    return catalog ? safeEntries(catalog->featuredCategory) : QList<FeaturedCategory>();
}

QList<Category> CatalogRows::visibleCategories(
    const std::optional<ThumbnailData>& catalog, const QStringList& filter)
{
    const QList<Category> all = categories(catalog);
    if (filter.isEmpty())
        return all;
    QList<Category> visible;
    for (const Category& category : all) {
        if (filter.contains(category.name))
            visible.append(category);
    }
    return visible;
}

QStringList CatalogRows::remainingNames(
    const std::optional<ThumbnailData>& catalog, const QStringList& chosen)
{
    QStringList names;
    for (const Category& category : categories(catalog)) {
        if (!chosen.contains(category.name))
            names.append(category.name);
    }
    return names;
}

int CatalogRows::listedTemplateCount(qint64 total)
{
    return static_cast<int>(std::clamp<qint64>(total, 0, CatalogBounds::kMaxTemplates));
}
