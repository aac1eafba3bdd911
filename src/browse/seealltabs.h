#pragma once

#include "model/category.h"
#include "model/featuredcategory.h"

#include <QList>
#include <QString>

// One tab of the see-all screen: a category or a featured entry, by name and item count.
struct SeeAllTab
{
    QString name;
    qint64 total = 0;
};

namespace SeeAllTabs {
[[nodiscard]] QList<SeeAllTab> fromCategories(const QList<Category>& categories);
[[nodiscard]] QList<SeeAllTab> fromFeatured(const QList<FeaturedCategory>& featured);
// The position of the first tab of that name, or -1.
[[nodiscard]] int indexOf(const QList<SeeAllTab>& tabs, const QString& name);
// The item count of the first tab of that name; 0 when there is none.
[[nodiscard]] int templateCount(const QList<SeeAllTab>& tabs, const QString& name);
} // namespace SeeAllTabs
